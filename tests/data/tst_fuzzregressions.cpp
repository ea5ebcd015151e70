// Every record over the inputs with which the fuzzer found faults, through the
// fuzzer's own driver, and the fixes those inputs led to.

#include "recorddriver.h"

#include "data/tqvsystemdata.h"
#include "data/tqvxml.h"
#include "datetimeoffset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

#include <limits>

namespace {

QString nested(int depth)
{
    return QStringLiteral("<system>") + QStringLiteral("<a>").repeated(depth - 1)
            + QStringLiteral("</a>").repeated(depth - 1) + QStringLiteral("</system>");
}

} // namespace

class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void recordsHoldUp_data();
    void recordsHoldUp();
    void deepNesting_data();
    void deepNesting();
    void monthsCarry_data();
    void monthsCarry();
};

// The regression cases, and the demo documents, on which the driver's checks
// must hold as well.
void TestFuzzRegressions::recordsHoldUp_data()
{
    QTest::addColumn<QString>("path");
    const QStringList folders = { QStringLiteral(MYTARSEL_TEST_DATA_DIR "/fuzz-regressions"),
                                  QStringLiteral(MYTARSEL_SOURCE_DIR "/src/data/demo") };
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QStringList files = dir.entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name);
        for (const QString &file : files)
            QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + file)) << dir.filePath(file);
    }
}

void TestFuzzRegressions::recordsHoldUp()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList faults = RecordDriver::run(file.readAll());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Cleaning the tree walked it recursively, so a document nested some ten
// thousand levels deep overflowed the stack; such a text is refused now.
void TestFuzzRegressions::deepNesting_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("parses");
    QTest::newRow("256 levels") << 256 << true;
    QTest::newRow("257 levels") << 257 << false;
    QTest::newRow("3000 levels") << 3000 << false;
}

void TestFuzzRegressions::deepNesting()
{
    QFETCH(int, depth);
    QFETCH(bool, parses);
    const QString text = nested(depth);
    QCOMPARE(TQVXml::parse(text).has_value(), parses);
    TQVSystemData record(text);
    QCOMPARE(record.hasXml(), parses);
    QCOMPARE(record.rawResult(), text);
    QCOMPARE(record.getZoneName(1), QString());
}

// Months past the year carry into years at once; stepping a year at a time
// took seconds for a count near the int range.
void TestFuzzRegressions::monthsCarry_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month"); // from 0
    QTest::addColumn<QDate>("date");
    QTest::newRow("month -1") << 2000 << -1 << QDate(1999, 12, 1);
    QTest::newRow("month 25") << 2000 << 25 << QDate(2002, 2, 1);
    QTest::newRow("back over the missing year 0") << 1 << -1 << QDate(-1, 12, 1);
    QTest::newRow("the largest month") << 2000 << std::numeric_limits<int>::max()
                                       << QDate(2000 + 178956970, 8, 1);
}

void TestFuzzRegressions::monthsCarry()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QDate, date);
    QElapsedTimer timer;
    timer.start();
    const DateTimeOffset time(year, month, 1, 0, 0, 0, 0, 0, QTimeZone::utc());
    QVERIFY(timer.elapsed() < 100);
    QVERIFY(time.isValid());
    QCOMPARE(time.toLocal().date(), date);
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)

#include "tst_fuzzregressions.moc"
