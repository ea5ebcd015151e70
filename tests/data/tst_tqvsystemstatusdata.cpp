/*
 * Feeds status documents to a status record and checks the text, flags and numbers its readers
 * return. Three sources are used: the demo document for a typical record, a fixture full of decoys
 * for path and zone lookup, and short inline documents for single rules. Those rules cover
 * fallbacks for missing data, temperature rounding, the age limit of a response and writing the
 * timestamp. Each test builds its own record, so no state passes between them. The response time
 * is not part of the XML; a test has to set it on the record before asking whether that has
 * expired.
 */
#include "data/tqvsystemstatusdata.h"
#include "data/tqvxml.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

#include <cmath>

namespace {

// A file that cannot be opened ends the whole run through qFatal, since going on with an empty
// string would look like a record without a document.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

QString demoStatus()
{
    // The macro must expand to a string literal: the compiler joins it with the path beside it
    // inside QStringLiteral.
    return readFile(QStringLiteral(MYTARSEL_SOURCE_DIR "/src/data/demo/status.xml"));
}

QString pathsFixture()
{
    return readFile(QStringLiteral(MYTARSEL_TEST_DATA_DIR "/status/paths.xml"));
}

// Keeps the order and spelling of the ids, so comparisons also check document order. The "(none)"
// marker separates a zone without an id attribute from one whose id is empty.
QStringList zoneIds(const QList<QDomElement> &zones)
{
    QStringList ids;
    for (const QDomElement &zone : zones)
        ids.append(zone.attribute(QStringLiteral("id"), QStringLiteral("(none)")));
    return ids;
}

} // namespace

class TestSystemStatusData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void demoDocument();
    void readsByExactPath();
    void zoneReaders_data();
    void zoneReaders();
    void withoutDocument_data();
    void withoutDocument();
    void temperatureText_data();
    void temperatureText();
    void serviceReminderLevel_data();
    void serviceReminderLevel();
    void day_data();
    void day();
    void expired_data();
    void expired();
    void setTimestamp_data();
    void setTimestamp();
};

void TestSystemStatusData::demoDocument()
{
    TQVSystemStatusData status(demoStatus());
    QVERIFY(!status.root().isNull());
    QCOMPARE(status.zones().size(), 6);
    QCOMPARE(zoneIds(status.zones()), QStringList({ "1", "2", "3", "4", "5", "6" }));
    // The other four zones are present but not enabled, so code looping over enabledZones() does
    // not meet them.
    QCOMPARE(zoneIds(status.enabledZones()), QStringList({ "1", "2" }));
    QCOMPARE(status.timestamp(), QStringLiteral("2014-08-04T14:51:33Z"));
    QCOMPARE(status.getZoneTemp(1), QStringLiteral("70"));
    // Zone temperatures in Celsius come in tenths of a degree, the outdoor one below in halves.
    QCOMPARE(status.getZoneTemp(2, QStringLiteral("c")), QStringLiteral("22.2"));
    QCOMPARE(status.getOat(QStringLiteral("c")), QStringLiteral("20.0"));
    QCOMPARE(status.getHumidity(), QStringLiteral("45"));
    QCOMPARE(status.getZoneHumidity(2), QStringLiteral("43"));
    QCOMPARE(status.getZoneDamper(2), QStringLiteral("35"));
    QCOMPARE(status.getZoneCurrentActivity(6), QStringLiteral("1"));
    QCOMPARE(status.getZoneHold(3), QStringLiteral("off"));
    // No hold end reads as empty text, not as the "--" used for missing measurements.
    QCOMPARE(status.getZoneHoldTime(1), QString());
    QCOMPARE(status.day(), QStringLiteral("1"));
    QCOMPARE(status.mode(), TQVSystemStatusData::STATUS_OFF);
    QCOMPARE(status.humidifierState(), TQVSystemStatusData::HUMIDIFIER_STATUS_OFF);
    QCOMPARE(status.serviceReminderLevel(), 182.0);
    QVERIFY(!status.vacatRunning());
    // The demo record has no response time, so it never counts as stale.
    QVERIFY(!status.responseTimestamp().isValid());
    // Without a response time there is nothing to measure the age against, and the answer is
    // Fresh.
    QCOMPARE(status.expired(), TQVSystemStatusData::Expiry::Fresh);
}

// The fixture repeats every element elsewhere with other values; only the
// element on the exact path may be read.
void TestSystemStatusData::readsByExactPath()
{
    TQVSystemStatusData status(pathsFixture());
    QCOMPARE(status.timestamp(), QStringLiteral("2014-08-04T14:51:33Z"));
    // oat() gives the stored text as it is; getOat() rounds it and converts it to the requested
    // units.
    QCOMPARE(status.oat(), QStringLiteral("31.8"));
    QCOMPARE(status.getHumidity(), QStringLiteral("45"));
    QCOMPARE(status.day(), QStringLiteral("4"));
    QCOMPARE(status.mode(), QStringLiteral("cool"));
    QCOMPARE(status.humidifierState(), QStringLiteral("off"));
    QVERIFY(!status.vacatRunning()); // "ON" is not "on"
    QCOMPARE(status.filterLevel(), QStringLiteral("1250"));
    QCOMPARE(status.serviceReminderLevel(), 182.0);
    QCOMPARE(status.lat(), QStringLiteral("58"));
    QCOMPARE(status.uvLevel(), QStringLiteral("93"));
    QCOMPARE(status.humLevel(), QStringLiteral("88"));
    QCOMPARE(status.ventLevel(), QStringLiteral("71"));
    // Ids come back as written, with "01" not normalised, the zone lacking an id included and the
    // duplicate zone 1 kept.
    QCOMPARE(zoneIds(status.zones()), QStringList({ "01", "2", "(none)", "1" }));
    // The zone with id 2 drops out as not enabled; the order of the rest is unchanged.
    QCOMPARE(zoneIds(status.enabledZones()), QStringList({ "01", "(none)", "1" }));
}

// Each kind of reader has its own fallback for a missing zone: "--" for temperature, damper and
// humidity, "0" for the activity, empty text for hold and hold time, and false for the icons.
void TestSystemStatusData::zoneReaders_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("temp");
    QTest::addColumn<QString>("damper");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<QString>("hold");
    QTest::addColumn<QString>("holdTime");
    QTest::addColumn<QString>("humidity");
    QTest::addColumn<bool>("heat");
    QTest::addColumn<bool>("cool");
    QTest::addColumn<bool>("fan");

    // "01" matches 1 and comes before the later duplicate id "1"; "ON" is no "on".
    QTest::newRow("id 01 is zone 1")
            << 1 << "71" << "100" << "2" << "on" << "10:30" << "41" << true << false << false;
    QTest::newRow("zone without rt, empty texts")
            << 2 << "--" << "--" << "0" << "off" << "" << "--" << false << true << true;
    // Zone 3 stands only outside zones/zone.
    QTest::newRow("zone 3 absent") << 3 << "--" << "--" << "0" << "" << "" << "--" << false
                                   << false << false;
    // The zone without id matches no index, not even 0.
    QTest::newRow("zone 0 absent") << 0 << "--" << "--" << "0" << "" << "" << "--" << false
                                   << false << false;
}

void TestSystemStatusData::zoneReaders()
{
    QFETCH(int, index);
    // The columns are matched by name in QTEST, which fetches the expected value itself, so a
    // renamed column has to be renamed here as well.
    TQVSystemStatusData status(pathsFixture());
    QTEST(status.getZoneTemp(index), "temp");
    QTEST(status.getZoneDamper(index), "damper");
    QTEST(status.getZoneCurrentActivity(index), "activity");
    QTEST(status.getZoneHold(index), "hold");
    QTEST(status.getZoneHoldTime(index), "holdTime");
    QTEST(status.getZoneHumidity(index), "humidity");
    QTEST(status.getZoneHeatIcon(index), "heat");
    QTEST(status.getZoneCoolIcon(index), "cool");
    QTEST(status.getZoneFanIcon(index), "fan");
}

// A record without a tree, or with nothing in it, reads as if every element
// were absent.
void TestSystemStatusData::withoutDocument_data()
{
    QTest::addColumn<QString>("text");
    // The first three texts yield no tree at all. The last two parse, but lack the elements or the
    // values inside the zone; callers get the same answers in all five cases.
    QTest::newRow("no text") << QString();
    QTest::newRow("two roots, no tree") << "<status/><status/>";
    QTest::newRow("plain text") << "status";
    QTest::newRow("empty root") << "<status/>";
    // Zone 1 is found here, so its fallbacks come from missing children and not from a failed
    // lookup. Without an enabled element it does not count as enabled either.
    QTest::newRow("empty zones") << "<status><zones><zone id=\"1\"/></zones></status>";
}

void TestSystemStatusData::withoutDocument()
{
    QFETCH(QString, text);
    TQVSystemStatusData status(text);
    QCOMPARE(status.getZoneTemp(1), QStringLiteral("--"));
    QCOMPARE(status.getZoneTemp(1, QStringLiteral("c")), QStringLiteral("--"));
    // The formatted reader gives "--" for a missing value, while the raw one below gives empty
    // text. Callers that need to detect absence must know which one they use.
    QCOMPARE(status.getOat(), QStringLiteral("--"));
    QCOMPARE(status.oat(), QString());
    QCOMPARE(status.getZoneDamper(1), QStringLiteral("--"));
    QCOMPARE(status.getHumidity(), QStringLiteral("--"));
    QVERIFY(!status.getZoneHeatIcon(1));
    QVERIFY(!status.getZoneCoolIcon(1));
    QVERIFY(!status.getZoneFanIcon(1));
    QCOMPARE(status.day(), QStringLiteral("0"));
    QCOMPARE(status.getZoneCurrentActivity(1), QStringLiteral("0"));
    QCOMPARE(status.filterLevel(), QString());
    QCOMPARE(status.serviceReminderLevel(), 0.0);
    QCOMPARE(status.lat(), QString());
    QCOMPARE(status.timestamp(), QString());
    QCOMPARE(status.getZoneHold(1), QString());
    QCOMPARE(status.getZoneHoldTime(1), QString());
    QCOMPARE(status.getZoneHumidity(1), QStringLiteral("--"));
    QCOMPARE(status.uvLevel(), QString());
    QCOMPARE(status.ventLevel(), QString());
    QCOMPARE(status.humLevel(), QString());
    QVERIFY(!status.vacatRunning());
    QCOMPARE(status.mode(), QString());
    QCOMPARE(status.humidifierState(), QString());
    QVERIFY(status.enabledZones().isEmpty());
    // A valid response time is needed to get as far as the timestamp; without one, expired() would
    // answer Fresh and the missing timestamp would go unnoticed.
    status.setResponseTimestamp(QDateTime::currentDateTimeUtc());
    QCOMPARE(status.expired(), TQVSystemStatusData::Expiry::UnreadableTimestamp);
}

// One input is read through two readers that differ in Celsius step. 71 converts to 21.67, which
// gives 21.7 in tenths and 21.5 in halves. Fahrenheit is rounded to whole degrees by both.
void TestSystemStatusData::temperatureText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("zoneTemp"); // step 0.1
    QTest::addColumn<QString>("oat");      // step 0.5

    QTest::newRow("70 f") << "70" << "f" << "70" << "70";
    QTest::newRow("70 c") << "70" << "c" << "21.1" << "21.0";
    QTest::newRow("72 c") << "72" << "c" << "22.2" << "22.0";
    QTest::newRow("68 c") << "68" << "c" << "20.0" << "20.0";
    QTest::newRow("71 c") << "71" << "c" << "21.7" << "21.5";
    // 31.8 converts to -0.11. The nearest half degree is zero, which must print without the minus
    // sign a negative zero would carry.
    QTest::newRow("31.8 c, no minus zero") << "31.8" << "c" << "-0.1" << "0.0";
    QTest::newRow("-4 c") << "-4" << "c" << "-20.0" << "-20.0";
    // -1.25 degrees Celsius: the halves -12.5 and -2.5 round up.
    QTest::newRow("29.75 c, halves up") << "29.75" << "c" << "-1.2" << "-1.0";
    QTest::newRow("70.5 f") << "70.5" << "f" << "71" << "71";
    QTest::newRow("-2.5 f, half up") << "-2.5" << "f" << "-2" << "-2";
    QTest::newRow("-0.4 f, no minus zero") << "-0.4" << "f" << "0" << "0";
    // The largest double below 0.5. Adding 0.5 to it gives exactly 1.0 in floating point, so
    // rounding by floor(x + 0.5) would return 1 instead of 0.
    QTest::newRow("just below a half f") << "0.49999999999999994" << "f" << "0" << "0";
    // Units are compared exactly: lower-case "f" selects Fahrenheit and anything else is treated
    // as Celsius.
    QTest::newRow("upper-case F is Celsius") << "70" << "F" << "21.1" << "21.0";
    QTest::newRow("other units are Celsius") << "70" << "" << "21.1" << "21.0";
    QTest::newRow("not a number f") << "n/a" << "f" << "n/a" << "n/a";
    QTest::newRow("not a number c") << "n/a" << "c" << "n/a" << "n/a";
    // The whole text must be a number; a leading 70 is not picked out, and the text is shown
    // unchanged.
    QTest::newRow("leading number is no number") << "70F" << "f" << "70F" << "70F";
    QTest::newRow("nan text is no number") << "nan" << "c" << "nan" << "nan";
    QTest::newRow("empty") << "" << "c" << "--" << "--";
}

void TestSystemStatusData::temperatureText()
{
    QFETCH(QString, text);
    QFETCH(QString, units);
    // A single arg() call replaces both %1 markers, giving the outdoor and the zone temperature
    // the same text.
    TQVSystemStatusData status(QStringLiteral("<status><oat>%1</oat><zones><zone id=\"1\"><rt>%1</rt>"
                                              "</zone></zones></status>")
                                       .arg(text));
    QTEST(status.getZoneTemp(1, units), "zoneTemp");
    QTEST(status.getOat(units), "oat");
}

void TestSystemStatusData::serviceReminderLevel_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<double>("level"); // NaN: not a number

    const double nan = std::nan("");
    QTest::newRow("182") << "<status><servicelvl>182</servicelvl></status>" << 182.0;
    QTest::newRow("decimal") << "<status><servicelvl>12.5</servicelvl></status>" << 12.5;
    // Absent and empty both count as 0, whereas text that is not a number gives NaN. A caller
    // comparing the level with a limit must expect that NaN, for which such comparisons are false.
    QTest::newRow("absent") << "<status/>" << 0.0;
    QTest::newRow("empty") << "<status><servicelvl/></status>" << 0.0;
    QTest::newRow("no number") << "<status><servicelvl>soon</servicelvl></status>" << nan;
    QTest::newRow("leading number") << "<status><servicelvl>18 days</servicelvl></status>" << nan;
}

void TestSystemStatusData::serviceReminderLevel()
{
    QFETCH(QString, document);
    QFETCH(double, level);
    const double read = TQVSystemStatusData(document).serviceReminderLevel();
    // NaN is not equal even to itself, so this case asks isnan() instead of comparing values.
    if (std::isnan(level))
        QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
    else
        QCOMPARE(read, level);
}

void TestSystemStatusData::day_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("day");
    QTest::newRow("7") << "<status><day>7</day></status>" << "7";
    // A missing day reads as "0", which lies outside the day numbers 1 to 7, so it cannot be
    // mistaken for a weekday.
    QTest::newRow("empty") << "<status><day></day></status>" << "0";
    QTest::newRow("absent") << "<status/>" << "0";
}

void TestSystemStatusData::day()
{
    QFETCH(QString, document);
    QTEST(TQVSystemStatusData(document).day(), "day");
}

// The age is the response time minus the document's timestamp, and a record expires once that
// exceeds 120 seconds. From 14:51:33 the last fresh response is at 14:53:33.
void TestSystemStatusData::expired_data()
{
    using Expiry = TQVSystemStatusData::Expiry;
    QTest::addColumn<QDateTime>("response");
    QTest::addColumn<QString>("timestamp");
    QTest::addColumn<Expiry>("expected");

    const QDate day(2014, 8, 4);
    const QString written = QStringLiteral("2014-08-04T14:51:33Z");
    QTest::newRow("121 s") << QDateTime(day, QTime(14, 53, 34), QTimeZone::utc()) << written
                           << Expiry::Expired;
    QTest::newRow("exactly 120 s") << QDateTime(day, QTime(14, 53, 33), QTimeZone::utc())
                                   << written << Expiry::Fresh;
    // The comparison works in milliseconds. Cutting the age down to whole seconds would give 120
    // and call this record fresh.
    QTest::newRow("120.001 s") << QDateTime(day, QTime(14, 53, 33, 1), QTimeZone::utc())
                               << written << Expiry::Expired;
    // 16:53:34 at two hours ahead of UTC is 14:53:34 UTC, 121 seconds after the timestamp.
    // Comparing clock times without their offsets would add two hours.
    QTest::newRow("response in another zone")
            << QDateTime(day, QTime(16, 53, 34), QTimeZone(7200)) << written << Expiry::Expired;
    // 09:51:33 at five hours behind UTC is 14:51:33 UTC, so the age is exactly 120 seconds.
    QTest::newRow("timestamp with an offset")
            << QDateTime(day, QTime(14, 53, 33), QTimeZone::utc())
            << QStringLiteral("2014-08-04T09:51:33-05:00") << Expiry::Fresh;
    // The age is negative here, about minus 51 minutes, and its size does not matter: a timestamp
    // ahead of the response is not stale.
    QTest::newRow("response before the status")
            << QDateTime(day, QTime(14, 0), QTimeZone::utc()) << written << Expiry::Fresh;
    QTest::newRow("no response time") << QDateTime() << written << Expiry::Fresh;
    // The missing response time is decided first, so a bad timestamp is not reported.
    QTest::newRow("no response time, bad timestamp") << QDateTime() << "soon" << Expiry::Fresh;
    QTest::newRow("unreadable timestamp")
            << QDateTime(day, QTime(14, 53, 34), QTimeZone::utc()) << "yesterday"
            << Expiry::UnreadableTimestamp;
    QTest::newRow("empty timestamp") << QDateTime(day, QTime(14, 53, 34), QTimeZone::utc())
                                     << "" << Expiry::UnreadableTimestamp;
}

void TestSystemStatusData::expired()
{
    QFETCH(QDateTime, response);
    QFETCH(QString, timestamp);
    TQVSystemStatusData status(
            QStringLiteral("<status><timestamp>%1</timestamp></status>").arg(timestamp));
    // An invalid QDateTime, as in the rows without a response time, is passed on like any other
    // and leaves the record without one.
    status.setResponseTimestamp(response);
    QTEST(status.expired(), "expected");
}

void TestSystemStatusData::setTimestamp_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("timestamp");
    QTest::addColumn<QString>("written");

    QTest::newRow("replaces the text")
            << "<status><timestamp>2014-08-04T14:51:33Z</timestamp><day>1</day></status>"
            << "2014-08-05T08:00:00Z"
            << "<status><timestamp>2014-08-05T08:00:00Z</timestamp><day>1</day></status>";
    // The timestamp inside the zone must not be taken for the record's own. It keeps its x, and a
    // new element is added as the root's last child.
    QTest::newRow("adds the element last")
            << "<status><day>1</day><zones><zone id=\"1\"><timestamp>x</timestamp></zone></zones></status>"
            << "2014-08-05T08:00:00Z"
            << "<status><day>1</day><zones><zone id=\"1\"><timestamp>x</timestamp></zone></zones>"
               "<timestamp>2014-08-05T08:00:00Z</timestamp></status>";
    // Empty text clears the value but keeps the element, so the document's structure does not
    // change.
    QTest::newRow("empties the text")
            << "<status><timestamp>2014-08-04T14:51:33Z</timestamp></status>"
            << "" << "<status><timestamp/></status>";
    // Two roots give no tree, so there is nowhere to put the element; the call does not create a
    // root, and writing the null root gives empty text.
    QTest::newRow("no tree: nothing") << "<a/><b/>" << "2014-08-05T08:00:00Z" << "";
}

void TestSystemStatusData::setTimestamp()
{
    QFETCH(QString, document);
    QFETCH(QString, timestamp);
    TQVSystemStatusData status(document);
    status.setTimestamp(timestamp);
    // Compares the complete serialised root, which also shows that siblings such as day are
    // untouched and that no second timestamp appears.
    QTEST(TQVXml::write(status.root()), "written");
    // Without a tree the timestamp cannot be read back, so the round trip is checked just for
    // documents that parsed.
    if (!status.root().isNull())
        QCOMPARE(status.timestamp(), timestamp);
}

QTEST_GUILESS_MAIN(TestSystemStatusData)
#include "tst_tqvsystemstatusdata.moc"
