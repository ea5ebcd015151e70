/*
 * Checks how DateTimeOffset turns a text, a date with an offset, or separate components into a
 * point in time, and how it reads that point back in the device zone, the written zone and UTC.
 * The _data functions fill tables, and the test functions they belong to build one value per row.
 * Points are compared in milliseconds since the epoch, so the zone a QDateTime is expressed in
 * plays no part; wall clocks are compared as QTime. Offsets are minutes with the sign turned
 * round: UTC-05:00 is 300 and UTC+05:30 is -330.
 */
#include "datetimeoffset.h"

#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

namespace {

const QTimeZone utc = QTimeZone::utc();

// Fixes the day to 4 August 2014, when summer time applies in both New York (-04:00) and Paris
// (+02:00). Rows that need winter offsets or another day build their QDateTime themselves.
QDateTime utcTime(int hours, int minutes, int seconds, int msecs = 0)
{
    return QDateTime(QDate(2014, 8, 4), QTime(hours, minutes, seconds, msecs), utc);
}

// The device zones the readings are checked in: fixed, and two with
// daylight-saving time (summer offsets in August).
QList<QTimeZone> deviceZones()
{
    // For 14:51:33 UTC on the August day these zones read, in order, 14:51:33, 16:51:33, 10:51:33,
    // 16:51:33 and 20:21:33.
    return { QTimeZone::utc(), QTimeZone(7200), QTimeZone("America/New_York"),
             QTimeZone("Europe/Paris"), QTimeZone("Asia/Kolkata") };
}

} // namespace

class TestDateTimeOffset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fromText_data();
    void fromText();
    void fromTextRefuses_data();
    void fromTextRefuses();
    void readings_data();
    void readings();
    void systemZoneByDefault();
    void fromDate_data();
    void fromDate();
    void fromComponents_data();
    void fromComponents();
    void invalidDate();
};

void TestDateTimeOffset::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A QTimeZone made from a name is invalid where the system lacks the zone database. A failure
    // here stops the run before the first test, so missing data doesn't show up as wrong readings.
    for (const QTimeZone &zone : deviceZones())
        QVERIFY2(zone.isValid(), "time zone data missing");
}

void TestDateTimeOffset::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("point");
    QTest::addColumn<int>("offset");

    QTest::newRow("Z") << "2014-08-04T14:51:33Z" << utcTime(14, 51, 33) << 0;
    // The offset is what must be added to the written clock to reach UTC: 09:51:33 plus 300
    // minutes is 14:51:33.
    QTest::newRow("minus five hours") << "2014-08-04T09:51:33-05:00" << utcTime(14, 51, 33) << 300;
    QTest::newRow("plus five and a half hours")
            << "2014-08-04T20:21:33+05:30" << utcTime(14, 51, 33) << -330;
    // The sign covers the minutes as well as the hours: -03:30 is 180 + 30 = 210, not 180 - 30 =
    // 150.
    QTest::newRow("minus three and a half hours")
            << "2014-08-04T11:21:33-03:30" << utcTime(14, 51, 33) << 210;
    QTest::newRow("plus one hour") << "2014-08-04T15:51:33+01:00" << utcTime(14, 51, 33) << -60;
    QTest::newRow("minus zero") << "2014-08-04T14:51:33-00:00" << utcTime(14, 51, 33) << 0;
    QTest::newRow("250 ms") << "2014-08-04T14:51:33.250Z" << utcTime(14, 51, 33, 250) << 0;
    // The digits are a decimal fraction, not a count of milliseconds: .25 is 250 ms, not 25.
    QTest::newRow("short fraction") << "2014-08-04T14:51:33.25Z" << utcTime(14, 51, 33, 250) << 0;
    // .2509 is 250.9 ms; rounding would give 251, so this row tells cutting from rounding.
    QTest::newRow("long fraction cut to ms")
            << "2014-08-04T14:51:33.2509Z" << utcTime(14, 51, 33, 250) << 0;
    QTest::newRow("no seconds") << "2014-08-04T14:51Z" << utcTime(14, 51, 0) << 0;
    // 01:00 less five hours is 20:00 on 3 August, so the date has to move along with the time.
    QTest::newRow("into the day before")
            << "2014-08-04T01:00:00+05:00"
            << QDateTime(QDate(2014, 8, 3), QTime(20, 0), utc) << -300;
}

void TestDateTimeOffset::fromText()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, point);
    // The device zone, UTC+02:00, is none of the zones written in the rows. An offset wrongly
    // taken from the device would come out as -120 and match no row.
    const std::optional<DateTimeOffset> time = DateTimeOffset::fromText(text, QTimeZone(7200));
    QVERIFY(time);
    QVERIFY(time->isValid());
    QCOMPARE(time->toLocal().toMSecsSinceEpoch(), point.toMSecsSinceEpoch());
    QCOMPARE(time->date(), time->toLocal());
    // QTEST compares with the named column of the current row, so that column needs no QFETCH.
    QTEST(time->timezoneOffset(), "offset");
}

// The accepted form is strict: a date, an upper-case T, a time and either Z or a signed hh:mm
// designator, with nothing before or after it. Values outside the calendar or the clock are
// refused, not carried over as the component constructor does.
void TestDateTimeOffset::fromTextRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("no date") << "yesterday";
    QTest::newRow("date alone") << "2014-08-04";
    // A text without a designator isn't quietly read in the device zone; it is refused, since its
    // point in time is unknown.
    QTest::newRow("no designator") << "2014-08-04T14:51:33";
    QTest::newRow("lower-case") << "2014-08-04t14:51:33z";
    QTest::newRow("designator without colon") << "2014-08-04T14:51:33+0500";
    QTest::newRow("designator without minutes") << "2014-08-04T14:51:33+05";
    QTest::newRow("designator of 24 hours") << "2014-08-04T14:51:33+24:00";
    QTest::newRow("month 13") << "2014-13-04T14:51:33Z";
    QTest::newRow("30 February") << "2014-02-30T14:51:33Z";
    QTest::newRow("hour 24") << "2014-08-04T24:00:00Z";
    QTest::newRow("second 60") << "2014-08-04T14:51:60Z";
    QTest::newRow("trailing newline") << "2014-08-04T14:51:33Z\n";
    QTest::newRow("leading blank") << " 2014-08-04T14:51:33Z";
    QTest::newRow("empty fraction") << "2014-08-04T14:51:33.Z";
    // The first character is the Arabic-Indic digit two. It counts as a digit in Unicode, yet only
    // 0 to 9 are accepted.
    QTest::newRow("other digits") << QString::fromUtf8("\u0662014-08-04T14:51:33Z");
}

void TestDateTimeOffset::fromTextRefuses()
{
    QFETCH(QString, text);
    // Refusal is an empty optional, not a DateTimeOffset whose isValid() is false.
    QVERIFY(!DateTimeOffset::fromText(text, utc));
}

// The wall-clock readings in the device zone, for each device zone.
void TestDateTimeOffset::readings_data()
{
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("local");
    QTest::addColumn<QTime>("original");
    QTest::addColumn<QTime>("inUtc");

    for (const QTimeZone &zone : deviceZones()) {
        const QByteArray name = zone.id();
        // Qt's own conversion gives the expected device reading. One value serves the three rows
        // below, because their texts name the same point.
        const QTime local = utcTime(14, 51, 33).toTimeZone(zone).time();
        QTest::addRow("%s, Z", name.constData())
                << zone << "2014-08-04T14:51:33Z" << local << QTime(14, 51, 33)
                << QTime(14, 51, 33);
        QTest::addRow("%s, -05:00", name.constData()) << zone << "2014-08-04T09:51:33-05:00"
                                                      << local << QTime(9, 51, 33)
                                                      << QTime(14, 51, 33);
        QTest::addRow("%s, +05:30", name.constData()) << zone << "2014-08-04T20:21:33+05:30"
                                                      << local << QTime(20, 21, 33)
                                                      << QTime(14, 51, 33);
    }
    // Here the expected reading is written out, 14:51:33 plus two hours, so this row doesn't lean
    // on Qt's conversion as the loop's rows do.
    QTest::newRow("UTC+02:00 device") << QTimeZone(7200) << "2014-08-04T14:51:33Z"
                                      << QTime(16, 51, 33) << QTime(14, 51, 33)
                                      << QTime(14, 51, 33);
    // In January New York is at -05:00, in August at -04:00.
    QTest::newRow("New York in winter") << QTimeZone("America/New_York")
                                        << "2014-01-15T12:00:00Z" << QTime(7, 0) << QTime(12, 0)
                                        << QTime(12, 0);
}

void TestDateTimeOffset::readings()
{
    QFETCH(QTimeZone, zone);
    QFETCH(QString, text);
    QFETCH(QTime, local);
    QFETCH(QTime, original);
    const std::optional<DateTimeOffset> time = DateTimeOffset::fromText(text, zone);
    QVERIFY(time);
    QCOMPARE(time->toLocal().time(), local);
    QCOMPARE(time->toOriginal().time(), original);
    QTEST(time->toUtc().time(), "inUtc");
    // toOffset() takes the same turned sign: -60 reads an hour ahead of UTC, 15:51:33 for
    // 14:51:33, and 300 reads five hours behind, 09:51:33.
    QCOMPARE(time->toOffset(-60).time(), time->toUtc().time().addSecs(3600));
    QCOMPARE(time->toOffset(300).time(), time->toUtc().time().addSecs(-5 * 3600));
}

// Without a zone given, the device zone is the system's: the readings
// relative to the written zone are the same whatever TZ the tests run in.
void TestDateTimeOffset::systemZoneByDefault()
{
    const std::optional<DateTimeOffset> time =
            DateTimeOffset::fromText(QStringLiteral("2014-08-04T09:51:33-05:00"));
    QVERIFY(time);
    QCOMPARE(time->deviceZone(), QTimeZone::systemTimeZone());
    QCOMPARE(time->toLocal().toMSecsSinceEpoch(), utcTime(14, 51, 33).toMSecsSinceEpoch());
    // The expected clock time also comes from the system zone, so the check holds on a machine in
    // any zone.
    QCOMPARE(time->toLocal().time(), utcTime(14, 51, 33).toLocalTime().time());
    QCOMPARE(time->toOriginal().time(), QTime(9, 51, 33));
    QCOMPARE(time->toUtc().time(), QTime(14, 51, 33));
}

// A non-zero offset keeps the clock reading and moves the point; offset 0 keeps the point. The
// last two columns hold the resulting point and the offset that is recorded, which differs from
// the one passed when that was 0.
void TestDateTimeOffset::fromDate_data()
{
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QDateTime>("point");
    QTest::addColumn<int>("timezoneOffset");

    const QTimeZone plusTwo(7200);
    const QDateTime date(QDate(2014, 8, 4), QTime(16, 51, 33), plusTwo);
    // 16:51:33 on the device's clock, taken as 16:51:33 at UTC-05:00.
    QTest::newRow("offset 300") << plusTwo << date << 300 << utcTime(21, 51, 33) << 300;
    // 16:51:33 taken at UTC+05:30 is 330 minutes earlier in UTC, 11:21:33.
    QTest::newRow("offset -330") << plusTwo << date << -330 << utcTime(11, 21, 33) << -330;
    // No offset: the point stays and the device zone's offset is recorded.
    QTest::newRow("offset 0 keeps the point") << plusTwo << date << 0 << utcTime(14, 51, 33) << -120;
    const QTimeZone newYork("America/New_York");
    // 12:00 UTC is 07:00 in New York in January, so 300 is recorded. The summer offset would give
    // 240, which shows that the offset is looked up for the date itself.
    QTest::newRow("offset 0 in New York, winter")
            << newYork << QDateTime(QDate(2014, 1, 15), QTime(12, 0), utc) << 0
            << QDateTime(QDate(2014, 1, 15), QTime(12, 0), utc) << 300;
    // The date's reading on the device's clock counts, not the zone it is expressed in.
    QTest::newRow("date given in UTC") << plusTwo << utcTime(14, 51, 33) << 300
                                       << utcTime(21, 51, 33) << 300;
}

void TestDateTimeOffset::fromDate()
{
    QFETCH(QTimeZone, zone);
    QFETCH(QDateTime, date);
    QFETCH(int, offset);
    QFETCH(QDateTime, point);
    // The date is first read on the clock of the given zone: 14:51:33 UTC becomes 16:51:33 at
    // UTC+02:00, and offset 300 then puts the point at 21:51:33 UTC.
    const DateTimeOffset time(date, offset, zone);
    QCOMPARE(time.toLocal().toMSecsSinceEpoch(), point.toMSecsSinceEpoch());
    QTEST(time.timezoneOffset(), "timezoneOffset");
    // Read as written: the date's wall clock on the device.
    QCOMPARE(time.toOriginal().time(), date.toTimeZone(zone).time());
}

void TestDateTimeOffset::fromComponents_data()
{
    QTest::addColumn<QTimeZone>("zone");
    // Months count from 0 but days from 1, so { 2014, 7, 4 } is 4 August.
    QTest::addColumn<QList<int>>("components"); // year, month from 0, day, h, m, s, ms, offset
    QTest::addColumn<QDateTime>("point");
    QTest::addColumn<int>("timezoneOffset");

    const QTimeZone paris("Europe/Paris");
    QTest::newRow("at -05:00") << paris << QList<int>{ 2014, 7, 4, 9, 51, 33, 0, 300 }
                               << utcTime(14, 51, 33) << 300;
    QTest::newRow("at +05:30") << paris << QList<int>{ 2014, 7, 4, 20, 21, 33, 250, -330 }
                               << utcTime(14, 51, 33, 250) << -330;
    // Offset 0 means the device's local time, not UTC: 16:51:33 in Paris in summer is 14:51:33
    // UTC, and -120 is recorded.
    QTest::newRow("local time") << paris << QList<int>{ 2014, 7, 4, 16, 51, 33, 0, 0 }
                                << utcTime(14, 51, 33) << -120;
    // In January Paris is an hour ahead, so 13:00 is 12:00 UTC and -60 is recorded.
    QTest::newRow("local time in winter")
            << paris << QList<int>{ 2014, 0, 15, 13, 0, 0, 0, 0 }
            << QDateTime(QDate(2014, 1, 15), QTime(12, 0), utc) << -60;
    QTest::newRow("month 12 carries into the next year")
            << utc << QList<int>{ 2014, 12, 1, 0, 0, 0, 0, 0 }
            << QDateTime(QDate(2015, 1, 1), QTime(0, 0), utc) << 0;
    QTest::newRow("hour 25 carries into the next day")
            << utc << QList<int>{ 2014, 7, 4, 25, 0, 0, 0, 0 }
            << QDateTime(QDate(2014, 8, 5), QTime(1, 0), utc) << 0;
    // Month 2 is March, and its day 0 is the day before 1 March: 28 February, as 2014 is no leap
    // year.
    QTest::newRow("day 0 is the last of the month before")
            << utc << QList<int>{ 2014, 2, 0, 12, 0, 0, 0, 0 }
            << QDateTime(QDate(2014, 2, 28), QTime(12, 0), utc) << 0;
}

void TestDateTimeOffset::fromComponents()
{
    QFETCH(QTimeZone, zone);
    QFETCH(QList<int>, components);
    QFETCH(QDateTime, point);
    const auto &c = components;
    // The constructor takes eight components by position, so a row's list must hold all eight;
    // operator[] on a shorter list would read past its end.
    const DateTimeOffset time(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], zone);
    QVERIFY(time.isValid());
    QCOMPARE(time.toLocal().toMSecsSinceEpoch(), point.toMSecsSinceEpoch());
    QTEST(time.timezoneOffset(), "timezoneOffset");
}

void TestDateTimeOffset::invalidDate()
{
    // A null date stays invalid even with a non-zero offset: no reading may make up a time from
    // the offset alone.
    const DateTimeOffset time(QDateTime(), 300, utc);
    QVERIFY(!time.isValid());
    QVERIFY(!time.toLocal().isValid());
    QVERIFY(!time.toOriginal().isValid());
}

// The main function creates a QCoreApplication, so no display is needed. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDateTimeOffset)
#include "tst_datetimeoffset.moc"
