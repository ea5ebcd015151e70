#include "data/model.h"

#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

class TestModelConversions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void convertFToC_data();
    void convertFToC();
    void convertCToF_data();
    void convertCToF();
    void roundTime_data();
    void roundTime();
    void getMilitaryTime_data();
    void getMilitaryTime();
    void getDateFromMilitaryTime_data();
    void getDateFromMilitaryTime();
    void getDateFromMilitaryTimeWithoutTime_data();
    void getDateFromMilitaryTimeWithoutTime();
};

void TestModelConversions::convertFToC_data()
{
    QTest::addColumn<double>("fahrenheit");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("celsius");
    QTest::newRow("72 by 0.5") << 72.0 << 0.5 << 22.0;
    QTest::newRow("71 by 0.5") << 71.0 << 0.5 << 21.5;
    QTest::newRow("73 by 0.1") << 73.0 << 0.1 << 22.8;
    QTest::newRow("72 by 1") << 72.0 << 1.0 << 22.0;
    QTest::newRow("32 by 1") << 32.0 << 1.0 << 0.0;
    // -1.25 degrees: the half -2.5 rounds up to -2, where std::round gives -3.
    QTest::newRow("29.75 by 0.5, half up") << 29.75 << 0.5 << -1.0;
    // 1.25 degrees: the half 2.5 rounds up to 3.
    QTest::newRow("34.25 by 0.5, half up") << 34.25 << 0.5 << 1.5;
    QTest::newRow("-40 by 1") << -40.0 << 1.0 << -40.0;
}

void TestModelConversions::convertFToC()
{
    QFETCH(double, fahrenheit);
    QFETCH(double, step);
    QTEST(Model::convertFToC(fahrenheit, step), "celsius");
}

void TestModelConversions::convertCToF_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("fahrenheit");
    QTest::newRow("22.5 by 1") << 22.5 << 1.0 << 73.0;
    QTest::newRow("21 by 0.0625") << 21.0 << 0.0625 << 69.8125;
    QTest::newRow("22.5 by 0.0625") << 22.5 << 0.0625 << 72.5;
    QTest::newRow("-40 by 1") << -40.0 << 1.0 << -40.0;
    // -18.75 degrees gives -1.75; by 0.5 the half -3.5 rounds up to -3.
    QTest::newRow("-18.75 by 0.5, half up") << -18.75 << 0.5 << -1.5;
}

void TestModelConversions::convertCToF()
{
    QFETCH(double, celsius);
    QFETCH(double, step);
    QTEST(Model::convertCToF(celsius, step), "fahrenheit");
}

void TestModelConversions::roundTime_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QDateTime>("rounded");
    const QDate day(2014, 8, 4);
    const QTimeZone utc = QTimeZone::utc();
    QTest::newRow("10:07:30") << QDateTime(day, QTime(10, 7, 30), utc)
                              << QDateTime(day, QTime(10, 15), utc);
    QTest::newRow("10:15:00 stays") << QDateTime(day, QTime(10, 15), utc)
                                    << QDateTime(day, QTime(10, 15), utc);
    QTest::newRow("one millisecond past") << QDateTime(day, QTime(10, 15, 0, 1), utc)
                                          << QDateTime(day, QTime(10, 30), utc);
    QTest::newRow("into the next day") << QDateTime(day, QTime(23, 50), utc)
                                       << QDateTime(day.addDays(1), QTime(0, 0), utc);
    QTest::newRow("before the epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 50), utc)
                                      << QDateTime(QDate(1970, 1, 1), QTime(0, 0), utc);
    QTest::newRow("local time") << QDateTime(day, QTime(10, 7, 30), Qt::LocalTime)
                                << QDateTime(day, QTime(10, 15), Qt::LocalTime);
    QTest::newRow("invalid") << QDateTime() << QDateTime();
}

void TestModelConversions::roundTime()
{
    QFETCH(QDateTime, time);
    QTEST(Model::roundTime(time), "rounded");
}

void TestModelConversions::getMilitaryTime_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    const QDate today = QDate::currentDate();
    QTest::newRow("7:15 in the morning") << QDateTime(today, QTime(7, 15), Qt::LocalTime) << "07:15";
    QTest::newRow("23:05") << QDateTime(today, QTime(23, 5, 59), Qt::LocalTime) << "23:05";
    QTest::newRow("midnight") << QDateTime(today, QTime(0, 0), Qt::LocalTime) << "00:00";
    QTest::newRow("in UTC, read locally")
            << QDateTime(today, QTime(7, 15), Qt::LocalTime).toUTC() << "07:15";
    QTest::newRow("invalid") << QDateTime() << "";
}

void TestModelConversions::getMilitaryTime()
{
    QFETCH(QDateTime, time);
    QTEST(Model::getMilitaryTime(time), "text");
}

void TestModelConversions::getDateFromMilitaryTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("daysFromToday");
    QTest::addColumn<QTime>("time");
    QTest::newRow("07:15") << "07:15" << 0 << QTime(7, 15);
    QTest::newRow("single digits") << "7:5" << 0 << QTime(7, 5);
    QTest::newRow("23:59") << "23:59" << 0 << QTime(23, 59);
    QTest::newRow("minutes carry") << "10:75" << 0 << QTime(11, 15);
    QTest::newRow("hours carry") << "24:30" << 1 << QTime(0, 30);
}

void TestModelConversions::getDateFromMilitaryTime()
{
    QFETCH(QString, text);
    QFETCH(int, daysFromToday);
    QFETCH(QTime, time);
    const QDateTime date = Model::getDateFromMilitaryTime(text);
    QVERIFY(date.isValid());
    QCOMPARE(date, QDateTime(QDate::currentDate().addDays(daysFromToday), time, Qt::LocalTime));
    QCOMPARE(date.time().msec(), 0);
}

void TestModelConversions::getDateFromMilitaryTimeWithoutTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("null"); // no text at all, rather than one that does not read
    QTest::newRow("no text") << QString() << true;
    QTest::newRow("empty text") << "" << false;
    QTest::newRow("letters") << "ab:cd" << false;
    QTest::newRow("no colon") << "0715" << false;
    QTest::newRow("empty minutes") << "07:" << false;
    QTest::newRow("seconds") << "07:15:30" << false;
    QTest::newRow("fraction") << "07.5:15" << false;
}

void TestModelConversions::getDateFromMilitaryTimeWithoutTime()
{
    QFETCH(QString, text);
    QFETCH(bool, null);
    const QDateTime date = Model::getDateFromMilitaryTime(text);
    QVERIFY(!date.isValid());
    QCOMPARE(date.isNull(), null);
}

QTEST_GUILESS_MAIN(TestModelConversions)
#include "tst_modelconversions.moc"
