/*
 * Checks what the four equipment records, configuration and status for the indoor and the outdoor
 * unit, read from an XML text. Each record is built straight from the text and then asked for its
 * type, state or airflow. The demo documents and a test document give the expected values for
 * ordinary input, while short inline texts cover absent, empty and malformed input. Such input
 * must not pass for a known type, and the airflow falls back to 0.
 */
#include "data/tqviduconfigdata.h"
#include "data/tqvidustatusdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvodustatusdata.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <limits>

namespace {

// Ends the whole run if the file can't be opened. The QVERIFY macros return without a value, so
// they can't be used in a function that returns a string.
QString readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

QString demo(const char *name)
{
    // The directory macro must expand to a string literal: it is joined with the path at compile
    // time.
    return readFile(QStringLiteral(MYTARSEL_SOURCE_DIR "/src/data/demo/") + QLatin1String(name));
}

// The placeholder TYPE_UNKNOWN counts as a code here, as TYPE_NONE does in the outdoor list. A
// text without a type must therefore not be reported as either of them.
const QStringList indoorCodes = {
    TQVIduConfigData::TYPE_UNKNOWN,         TQVIduConfigData::TYPE_FURNACEMODULATING,
    TQVIduConfigData::TYPE_FURNACE1STG,     TQVIduConfigData::TYPE_FURNACE2STG,
    TQVIduConfigData::TYPE_FANCOILELECTRIC, TQVIduConfigData::TYPE_FANCOILNOHEATER,
    TQVIduConfigData::TYPE_FANCOILNONCOMMNOHEATER,
};

const QStringList outdoorCodes = {
    TQVOduStatusData::TYPE_NONE,          TQVOduStatusData::TYPE_AC1STGNONCOMM,
    TQVOduStatusData::TYPE_AC1STGKESTRIN, TQVOduStatusData::TYPE_AC2STGNONCOMM,
    TQVOduStatusData::TYPE_AC2STGKESTRIN, TQVOduStatusData::TYPE_AC2STGTRELK,
    TQVOduStatusData::TYPE_VERDALUNEAC,   TQVOduStatusData::TYPE_VALDORAC,
    TQVOduStatusData::TYPE_HP1STGNONCOMM, TQVOduStatusData::TYPE_HP1STGKESTRIN,
    TQVOduStatusData::TYPE_HP2STGNONCOMM, TQVOduStatusData::TYPE_HP2STGKESTRIN,
    TQVOduStatusData::TYPE_HP2STGTRELK,   TQVOduStatusData::TYPE_VERDALUNEHP,
    TQVOduStatusData::TYPE_VALDORHP,
};

} // namespace

class TestEquipmentData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void demoDocuments();
    void readsDirectlyUnderRoot();
    void types_data();
    void types();
    void iduCfm_data();
    void iduCfm();
};

void TestEquipmentData::demoDocuments()
{
    const TQVIduConfigData iduConfig(demo("idu_config.xml"));
    QCOMPARE(iduConfig.iduType(), TQVIduConfigData::TYPE_FANCOILELECTRIC);
    const TQVOduConfigData oduConfig(demo("odu_config.xml"));
    QCOMPARE(oduConfig.oduType(), TQVOduConfigData::TYPE_HP1STGNONCOMM);
    const TQVIduStatusData iduStatus(demo("idu_status.xml"));
    QCOMPARE(iduStatus.iduType(), TQVIduStatusData::TYPE_FANCOILELECTRIC);
    QCOMPARE(iduStatus.opStat(), TQVIduStatusData::STATUS_OFF);
    // A value that isn't a number reads as 0, so callers can't tell "na" from a true airflow of 0.
    QCOMPARE(iduStatus.iduCfm(), 0); // "na"
    const TQVOduStatusData oduStatus(demo("odu_status.xml"));
    QCOMPARE(oduStatus.oduType(), TQVOduStatusData::TYPE_HP1STGNONCOMM);
    QCOMPARE(oduStatus.opStat(), TQVOduStatusData::STATUS_OFF);
    QCOMPARE(oduStatus.opMode(), TQVOduStatusData::MODE_OFF);
}

void TestEquipmentData::readsDirectlyUnderRoot()
{
    // All four records are built from this one text, so each must find its own values among those
    // of the others.
    const QString text = readFile(QStringLiteral(MYTARSEL_TEST_DATA_DIR "/status/equipment_paths.xml"));
    QCOMPARE(TQVIduConfigData(text).iduType(), TQVIduConfigData::TYPE_FURNACEMODULATING);
    QCOMPARE(TQVOduConfigData(text).oduType(), TQVOduConfigData::TYPE_VALDORHP);
    const TQVIduStatusData iduStatus(text);
    QCOMPARE(iduStatus.iduType(), TQVIduStatusData::TYPE_FURNACEMODULATING);
    QCOMPARE(iduStatus.opStat(), QStringLiteral("stage 2"));
    QCOMPARE(iduStatus.iduCfm(), 350);
    const TQVOduStatusData oduStatus(text);
    QCOMPARE(oduStatus.oduType(), TQVOduStatusData::TYPE_VALDORHP);
    QCOMPARE(oduStatus.opStat(), TQVOduStatusData::STATUS_STAGE2);
    QCOMPARE(oduStatus.opMode(), TQVOduStatusData::MODE_HEATING);
}

// The type a document gives, and whether it is one of the codes (compared exactly).
void TestEquipmentData::types_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isCode");

    // One flag serves both units, so the indoor and the outdoor type of a row must either both be
    // codes or both not be.
    QTest::newRow("code") << "<u><idutype>furnace2stg</idutype><odutype>hp2stgnoncomm</odutype></u>"
                          << true;
    QTest::newRow("absent") << "<u/>" << false;
    QTest::newRow("empty") << "<u><idutype/><odutype/></u>" << false;
    // The right codes in the wrong case: they would pass if the types were folded to lower case.
    QTest::newRow("upper case")
            << "<u><idutype>FANCOILELECTRIC</idutype><odutype>HP1STGNONCOMM</odutype></u>" << false;
    // Two root elements aren't well-formed XML, so there is no tree to read; the records must
    // still be usable.
    QTest::newRow("no tree") << "<u/><u/>" << false;
    QTest::newRow("no text") << QString() << false;
}

void TestEquipmentData::types()
{
    QFETCH(QString, text);
    QFETCH(bool, isCode);

    const QString indoor = TQVIduConfigData(text).iduType();
    // The configuration and the status record must give the same type for the same text, so the
    // code list of either class can serve for both.
    QCOMPARE(TQVIduStatusData(text).iduType(), indoor);
    QCOMPARE(indoorCodes.contains(indoor), isCode);

    const QString outdoor = TQVOduConfigData(text).oduType();
    QCOMPARE(TQVOduStatusData(text).oduType(), outdoor);
    QCOMPARE(outdoorCodes.contains(outdoor), isCode);
    if (!isCode) {
        // These are the types the demo documents carry; a text without a usable type must not
        // yield them as defaults. The outdoor constant comes from the configuration class, while
        // outdoorCodes is built from the status class.
        QVERIFY(indoor != TQVIduConfigData::TYPE_FANCOILELECTRIC);
        QVERIFY(outdoor != TQVOduConfigData::TYPE_HP1STGNONCOMM);
    }
}

// The number is read from the start of the text: an optional sign, then digits up to the first
// other character. "42cfm" gives 42 and "12.9" gives 12, cut and not rounded. With no digit
// directly after the sign or at the start, the result is 0.
void TestEquipmentData::iduCfm_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("cfm");
    const auto with = [](const char *value) {
        return QStringLiteral("<idu_status><iducfm>%1</iducfm></idu_status>").arg(QLatin1String(value));
    };
    QTest::newRow("350") << with("350") << 350;
    QTest::newRow("42cfm") << with("42cfm") << 42;
    QTest::newRow("-5") << with("-5") << -5;
    QTest::newRow("+8") << with("+8") << 8;
    QTest::newRow("decimal") << with("12.9") << 12;
    QTest::newRow("na") << with("na") << 0;
    QTest::newRow("empty") << with("") << 0;
    QTest::newRow("sign alone") << with("-") << 0;
    QTest::newRow("blank after the sign") << with("- 5") << 0;
    QTest::newRow("absent") << "<idu_status/>" << 0;
    // Values beyond int stop at its limits. Wrapping round at 32 bits would turn 99999999999 into
    // 1215752191, which looks like an ordinary number.
    QTest::newRow("above 32 bits") << with("99999999999") << std::numeric_limits<int>::max();
    QTest::newRow("below 32 bits") << with("-99999999999") << std::numeric_limits<int>::min();
    QTest::newRow("no tree") << "<a/><b/>" << 0;
}

void TestEquipmentData::iduCfm()
{
    QFETCH(QString, document);
    QTEST(TQVIduStatusData(document).iduCfm(), "cfm");
}

// Runs the class under a QCoreApplication, without a GUI; the class is declared here, so its moc
// output is included below.
QTEST_GUILESS_MAIN(TestEquipmentData)
#include "tst_equipmentdata.moc"
