/*
 * Checks TQVSystemData by driving its getters and setters over small XML documents and comparing
 * the resulting text with what is expected. A test builds a record from the fixture's demo
 * document or from a hand-written config fragment, calls the method under test, then reads one
 * element with textAt or the whole document with written. Two static tables pair flags and numbers
 * with their element paths, so one test body covers a whole family of accessors, and the _data
 * slots hand out indexes into those tables. Records are local to a test or loop pass, so no test
 * depends on what another one wrote.
 */
#include "data/tqvsystemdata.h"
#include "records/systemfixture.h"

#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

// The system record's remaining groups of config: flags, numbers by their
// several reading rules, vacation, utility events, unit conversion, whole
// house brightness and the fan-mode steps.

using namespace SystemFixture;

namespace {

// Doubles as an input that setters must ignore and as the expected reading of text that is no
// number.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// NaN compares unequal to itself, so a plain == would fail in the rows that expect NaN. Other
// values must match exactly, while QCOMPARE on doubles allows a small relative difference.
bool same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// One on/off setting: its accessors, the path of the element behind them and the exact words its
// setter must write. The words are kept per flag because they differ: utilityEventEnabled is
// written as true or false, the others as on or off.
struct FlagProperty
{
    const char *name;
    const char *path;
    std::function<bool(const TQVSystemData &)> get;
    std::function<void(TQVSystemData &, bool)> set;
    const char *trueText;
    const char *falseText;
};

// The getter's name serves twice, as the call inside the first lambda and, through #name, as the
// test row's label, so a failing row names the accessor. The macro is undefined after the table.
#define FLAG(name, setter, path, on, off)                                                               \
    { #name, path, [](const TQVSystemData &r) { return r.name(); },                                   \
      [](TQVSystemData &r, bool v) { r.setter(v); }, on, off }

// The list is built on the first call and stays unchanged, so an index handed out by
// flagsUseTheirOwnElement_data still means the same flag when the test body looks it up. A new
// flag added here is covered by both flag tests without further code.
const QList<FlagProperty> &flagProperties()
{
    static const QList<FlagProperty> properties = {
        FLAG(humidifyHomeHumidifier, setHumidifyHomeHumidifier, "config/humidityHome/humidifier", "on", "off"),
        FLAG(humidifyAwayHumidifier, setHumidifyAwayHumidifier, "config/humidityAway/humidifier", "on", "off"),
        FLAG(humidifyVacationHumidifier, setHumidifyVacationHumidifier, "config/humidityVacation/humidifier", "on",
             "off"),
        FLAG(windowProtectEnabled, setWindowProtectEnabled, "config/windowprotect/enabled", "on", "off"),
        FLAG(windowProtectVentilator, setWindowProtectVentilator, "config/windowprotect/ventprotect", "on", "off"),
        FLAG(utilityEventEnabled, setUtilityEventEnabled, "config/utilityEvent/enabled", "true", "false"),
        FLAG(utilityEventRestoreDefaults, setUtilityEventRestoreDefaults, "config/utilityEvent/restoreDefaults",
             "on", "off"),
        FLAG(wholeHouseHold, setWholeHouseHold, "config/wholeHouse/hold", "on", "off"),
    };
    return properties;
}

#undef FLAG

// Number accepts the text only when all of it is a number, Leading takes the number at its start,
// and LeadingWhole takes the whole number at its start. For "12abc" they give NaN, 12 and 12; for
// "1e2" they give 100, 100 and 1.
enum class Rule { Number, Leading, LeadingWhole };

// The numeric counterpart of FlagProperty. Accessors are held as double whatever the record's own
// type, which lets one test body handle whole and fractional settings alike.
struct NumberProperty
{
    const char *name;
    const char *path;
    Rule rule;
    std::function<double(const TQVSystemData &)> get;
    std::function<void(TQVSystemData &, double)> set;
};

// Fits accessors that are named like the setting and take a double. Settings with an int setter,
// or with an extra argument such as the activity of a backlight, are spelled out in the table so
// that the cast to int is explicit.
#define NUMBER(name, setter, path, rule)                                                                \
    { #name, path, Rule::rule, [](const TQVSystemData &r) { return double(r.name()); },               \
      [](TQVSystemData &r, double v) { r.setter(v); } }

const QList<NumberProperty> &numberProperties()
{
    static const QList<NumberProperty> properties = {
        NUMBER(vacmint, setVacmint, "config/vacmint", Number),
        NUMBER(vacmaxt, setVacmaxt, "config/vacmaxt", Number),
        NUMBER(erate, setErate, "config/erate", Number),
        NUMBER(grate, setGrate, "config/grate", Number),
        NUMBER(utilityEventPriceOffset, setUtilityEventPriceOffset, "config/utilityEvent/priceOffset", Leading),
        NUMBER(utilityEventDemandOffset, setUtilityEventDemandOffset, "config/utilityEvent/demandOffset", Leading),
        NUMBER(utilityEventPriceHtAbs, setUtilityEventPriceHtAbs, "config/utilityEvent/priceHtAbs", Leading),
        NUMBER(utilityEventPriceClAbs, setUtilityEventPriceClAbs, "config/utilityEvent/priceClAbs", Leading),
        NUMBER(utilityEventDemandHtAbs, setUtilityEventDemandHtAbs, "config/utilityEvent/demandHtAbs", Leading),
        NUMBER(utilityEventDemandClAbs, setUtilityEventDemandClAbs, "config/utilityEvent/demandClAbs", Leading),
        NUMBER(utilityEventMinLimit, setUtilityEventMinLimit, "config/utilityEvent/minLimit", Leading),
        NUMBER(utilityEventMaxLimit, setUtilityEventMaxLimit, "config/utilityEvent/maxLimit", Leading),
        { "utilityEventPriceLimit", "config/utilityEvent/priceLimit", Rule::LeadingWhole,
          [](const TQVSystemData &r) { return double(r.utilityEventPriceLimit()); },
          [](TQVSystemData &r, double v) { r.setUtilityEventPriceLimit(int(v)); } },
        { "windowProtectHumidificationTarget", "config/windowprotect/rhtg", Rule::LeadingWhole,
          [](const TQVSystemData &r) { return double(r.windowProtectHumidificationTarget()); },
          [](TQVSystemData &r, double v) { r.setWindowProtectHumidificationTarget(int(v)); } },
        { "backlight of wake", "config/wholeHouse/activities/activity#wake/blight", Rule::LeadingWhole,
          [](const TQVSystemData &r) { return double(r.getBacklight("wake")); },
          [](TQVSystemData &r, double v) { r.setBacklight("wake", int(v)); } },
    };
    return properties;
}

#undef NUMBER

// Edits the document behind the record directly and so bypasses the setters, which makes it usable
// for building the expected result of a setter. A QDomElement is a handle on the shared node, so
// changes to it show in the record. A path that finds nothing ends the program, since a mistyped
// path would otherwise make a comparison meaningless.
void setTextAt(TQVData &record, const QString &path, const QString &text)
{
    QDomElement e = find(record.xml(), path);
    if (e.isNull())
        qFatal("no element at %s", qPrintable(path));
    // Each removal makes the next child the first one, so the loop ends when the element is empty.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    // Empty text leaves the element without children instead of adding an empty text node.
    if (!text.isEmpty())
        e.appendChild(e.ownerDocument().createTextNode(text));
}

// The texts go in unchecked so that rows can store an empty or non-numeric set point. The default
// cfgdead of 3 is the gap between heat and cool that the expected values in vacationRule_data are
// worked out with.
QString vacationDoc(const QString &vacmint, const QString &vacmaxt, const QString &cfgdead = QStringLiteral("3"))
{
    return systemDoc(QStringLiteral("<vacmint>%1</vacmint><vacmaxt>%2</vacmaxt>").arg(vacmint, vacmaxt),
                  QStringLiteral("<cfgdead>%1</cfgdead>").arg(cfgdead));
}

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs each test with the slot
// of the same name plus _data. A test that uses QFETCH fails without that partner, so the two must
// be renamed together.
class TestSystemDataGroups : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots, so that any standard path looked up later points to Qt's test
    // locations and not to the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void flagsUseTheirOwnElement_data();
    void flagsUseTheirOwnElement();
    void flagReading_data();
    void flagReading();
    void numbersUseTheirOwnElement_data();
    void numbersUseTheirOwnElement();
    void numberRules_data();
    void numberRules();
    void numbersWrittenShortest_data();
    void numbersWrittenShortest();

    void vacationRule_data();
    void vacationRule();
    void vacationZonesAndClear();
    void copyZoneVacationActivity();
    void utilityEventTemperatures_data();
    void utilityEventTemperatures();
    void convertTemperatures();
    void convertTemperaturesNothingToDo_data();
    void convertTemperaturesNothingToDo();
    void backlight();
    void fanModes_data();
    void fanModes();
};

// Passes an index and not the entry itself, because a struct of std::function members would first
// have to be registered as a meta type to serve as a column.
void TestSystemDataGroups::flagsUseTheirOwnElement_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < flagProperties().size(); ++i)
        QTest::newRow(flagProperties().at(i).name) << i;
}

// A flag reads its own element of the demo document and its setter writes
// only that element, in the document's spelling.
void TestSystemDataGroups::flagsUseTheirOwnElement()
{
    QFETCH(int, row);
    const FlagProperty &p = flagProperties().at(row);
    for (bool value : { true, false }) {
        // Both records are made anew for each value, so what was written for true cannot hide a
        // setter that fails for false. One record is changed by the setter and the other by
        // setTextAt; comparing the full documents also catches a setter that touches a
        // neighbouring element.
        TQVSystemData record(demoSystem());
        TQVSystemData expected(demoSystem());
        setTextAt(expected, p.path, QString::fromLatin1(value ? p.trueText : p.falseText));
        p.set(record, value);
        QCOMPARE(written(record), written(expected));
        QCOMPARE(p.get(record), value);
    }
}

// Reading is more lenient than writing: on and true both count, in any mix of case shown here, and
// other text is false, even "1". The rows are applied to all flags, so a flag written as on must
// also accept "True" and the one written as true must accept "on".
void TestSystemDataGroups::flagReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("on") << "on" << true;
    QTest::newRow("ON") << "ON" << true;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("off") << "off" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSystemDataGroups::flagReading()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    for (const FlagProperty &p : flagProperties()) {
        TQVSystemData record(demoSystem());
        setTextAt(record, p.path, text);
        // The loop runs inside one data row, so the row's label does not tell which flag failed;
        // the message supplies the name.
        QVERIFY2(p.get(record) == value, p.name);
    }
    // An absent group reads false.
    TQVSystemData empty(systemDoc(QString()));
    for (const FlagProperty &p : flagProperties())
        QVERIFY2(!p.get(empty), p.name);
}

void TestSystemDataGroups::numbersUseTheirOwnElement_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < numberProperties().size(); ++i)
        QTest::newRow(numberProperties().at(i).name) << i;
}

// Each number reads its own element of the demo document, whose values all
// differ, and its setter writes only that element.
void TestSystemDataGroups::numbersUseTheirOwnElement()
{
    QFETCH(int, row);
    const NumberProperty &p = numberProperties().at(row);
    TQVSystemData record(demoSystem());
    const QString stored = textAt(record, p.path);
    QVERIFY(!stored.isEmpty() && stored != QLatin1String("(absent)"));
    QCOMPARE(p.get(record), stored.toDouble());

    // 66 keeps the vacation pair apart, so the vacation rule writes it alone.
    TQVSystemData expected(demoSystem());
    setTextAt(expected, p.path, QStringLiteral("66"));
    p.set(record, 66);
    QCOMPARE(written(record), written(expected));
}

// The three reading rules, each with its empty and not-a-number result.
void TestSystemDataGroups::numberRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("leading");
    QTest::addColumn<double>("leadingWhole");
    QTest::newRow("whole") << "72" << 72.0 << 72.0 << 72.0;
    QTest::newRow("decimal") << "87.6875" << 87.6875 << 87.6875 << 87.0;
    QTest::newRow("negative") << "-4.5" << -4.5 << -4.5 << -4.0;
    QTest::newRow("trailing text") << "12abc" << NaN << 12.0 << 12.0;
    QTest::newRow("unit") << "4.5F" << NaN << 4.5 << 4.0;
    QTest::newRow("exponent") << "1e2" << 100.0 << 100.0 << 1.0;
    QTest::newRow("leading point") << ".5" << 0.5 << 0.5 << 0.0;
    QTest::newRow("word") << "abc" << NaN << NaN << 0.0;
    QTest::newRow("empty") << "" << 0.0 << NaN << 0.0;
    QTest::newRow("absent") << "(absent)" << 0.0 << NaN << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << NaN << 0.0 << 0.0;
    QTest::newRow("infinity") << "Infinity" << NaN << NaN << 0.0;
    QTest::newRow("too large") << "1e400" << NaN << NaN << 1.0;
    QTest::newRow("whole too large") << "99999999999" << 99999999999.0 << 99999999999.0
                                     << double(std::numeric_limits<int>::max());
}

void TestSystemDataGroups::numberRules()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(double, leading);
    QFETCH(double, leadingWhole);
    const bool absent = text == QLatin1String("(absent)");
    // Returns nothing for the "(absent)" row, which tests a missing element separately from an
    // empty one.
    auto doc = [&](const QString &element) {
        return absent ? QString() : QStringLiteral("<%1>%2</%1>").arg(element, text);
    };
    // One record holds the same text in three elements, each read by a different rule: erate by
    // Number, priceOffset by Leading and priceLimit by LeadingWhole.
    TQVSystemData record(systemDoc(doc("erate") + "<utilityEvent>" + doc("priceOffset") + doc("priceLimit")
                                + "</utilityEvent>"));
    QVERIFY2(same(record.erate(), number), qPrintable(QString::number(record.erate())));
    QVERIFY2(same(record.utilityEventPriceOffset(), leading),
             qPrintable(QString::number(record.utilityEventPriceOffset())));
    QCOMPARE(double(record.utilityEventPriceLimit()), leadingWhole);
}

// A number is written with the fewest digits that read back as the same double, and without an
// exponent: 0.1 stays "0.1", while 0.1 + 0.2 needs all of "0.30000000000000004", and 1e-7 becomes
// "0.0000001". Negative zero loses its sign. NaN and infinity leave the stored 0.12 as it was.
void TestSystemDataGroups::numbersWrittenShortest_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 72.0 << "72";
    QTest::newRow("sixteenths") << 87.6875 << "87.6875";
    QTest::newRow("tenths") << 0.1 << "0.1";
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("large") << 1e21 << "1000000000000000000000";
    QTest::newRow("small") << 1e-7 << "0.0000001";
    QTest::newRow("NaN writes nothing") << NaN << "0.12";
    QTest::newRow("infinity writes nothing") << Inf << "0.12";
}

void TestSystemDataGroups::numbersWrittenShortest()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    TQVSystemData record(systemDoc("<erate>0.12</erate>"));
    record.setErate(value);
    QCOMPARE(textAt(record, "config/erate"), text);
    // For NaN and infinity the record still holds 0.12, so there is no round trip to check.
    // Negative zero passes because it equals the 0 that is read back.
    if (std::isfinite(value))
        QCOMPARE(record.erate(), value);
}

// Heat is kept at 50 or more, cool at 90 or less, and the two at least 3 apart; the value not
// being set gives way. Setting heat to 78 needs cool at 81, so 80 is pushed up. Setting heat to 89
// would need 92, so cool stops at 90 and heat falls back to 87. Cool mirrors this: 51 would need
// heat at 48, which stops at 50 and lifts cool to 53. Heat at 77 with cool at 80 is exactly 3
// apart and pushes nothing.
void TestSystemDataGroups::vacationRule_data()
{
    QTest::addColumn<QString>("vacmint");
    QTest::addColumn<QString>("vacmaxt");
    QTest::addColumn<bool>("heat");
    QTest::addColumn<double>("temp");
    QTest::addColumn<QString>("newMin");
    QTest::addColumn<QString>("newMax");
    QTest::newRow("heat pushes cool") << "65" << "80" << true << 78.0 << "78" << "81";
    QTest::newRow("heat push capped") << "65" << "80" << true << 89.0 << "87" << "90";
    QTest::newRow("heat below 50") << "65" << "80" << true << 45.0 << "50" << "80";
    QTest::newRow("heat within") << "65" << "80" << true << 77.0 << "77" << "80";
    QTest::newRow("heat not rounded") << "65" << "80" << true << 77.5 << "77.5" << "80.5";
    QTest::newRow("cool pushes heat") << "65" << "80" << false << 66.0 << "63" << "66";
    QTest::newRow("cool push floored") << "52" << "80" << false << 51.0 << "50" << "53";
    QTest::newRow("cool above 90") << "65" << "80" << false << 95.0 << "65" << "90";
    QTest::newRow("cool within") << "65" << "80" << false << 70.0 << "65" << "70";
    // An empty partner reads as 0 and is therefore too close, so it is pushed to 70 + 3 = 73. The
    // text "cold" reads as NaN, for which no comparison holds, so it is left alone.
    QTest::newRow("empty cool counts 0") << "65" << "" << true << 70.0 << "70" << "73";
    QTest::newRow("non-number cool never pushed") << "65" << "cold" << true << 70.0 << "70" << "cold";
    QTest::newRow("NaN writes nothing") << "65" << "80" << true << NaN << "65" << "80";
}

void TestSystemDataGroups::vacationRule()
{
    QFETCH(QString, vacmint);
    QFETCH(QString, vacmaxt);
    QFETCH(bool, heat);
    QFETCH(double, temp);
    QFETCH(QString, newMin);
    QFETCH(QString, newMax);
    TQVSystemData record(vacationDoc(vacmint, vacmaxt));
    if (heat)
        record.setVacmint(temp);
    else
        record.setVacmaxt(temp);
    // Both elements are checked in every row, because either setter may also move the other set
    // point.
    QCOMPARE(textAt(record, "config/vacmint"), newMin);
    QCOMPARE(textAt(record, "config/vacmaxt"), newMax);
}

// Odd zones are held for vacation and even ones manually, so the test shows both what
// clearVacation resets and what it must leave alone. The nine zones reach one past the range it
// covers.
void TestSystemDataGroups::vacationZonesAndClear()
{
    QString zones;
    for (int id = 1; id <= 9; ++id)
        zones += QStringLiteral("<zone id=\"%1\"><hold>on</hold><otmr>10:00</otmr><holdActivity>%2</holdActivity>"
                                "</zone>")
                         .arg(id)
                         .arg(id % 2 ? "vacation" : "manual");
    TQVSystemData record(systemDoc("<vacat>on</vacat><vacstart>2014-03-10</vacstart><vacend>2014-03-17</vacend>"
                                "<zones>" + zones + "</zones>"));
    QCOMPARE(ids(record.vacationZones()), QStringList({ "1", "3", "5", "7", "9" }));

    record.clearVacation();
    QCOMPARE(record.vacat(), QStringLiteral("off"));
    // An empty string here means the element is still there without text; a removed one would give
    // "(absent)".
    QCOMPARE(textAt(record, "config/vacstart"), QString());
    QCOMPARE(textAt(record, "config/vacend"), QString());
    for (int id : { 1, 3, 5, 7 }) {
        QCOMPARE(record.getZoneHoldActivity(id), QString());
        QCOMPARE(record.getZoneHold(id), QStringLiteral("off"));
        QCOMPARE(record.getZoneHoldTime(id), QString());
    }
    QCOMPARE(record.getZoneHold(2), QStringLiteral("on")); // not on vacation
    QCOMPARE(record.getZoneHoldActivity(2), QStringLiteral("manual"));
    QCOMPARE(record.getZoneHoldActivity(9), QStringLiteral("vacation")); // beyond the ids swept
    // Zone 9 still counts as a vacation zone after clearing, since the list is made from the
    // stored hold activities and not from the vacat flag.
    QCOMPARE(ids(record.vacationZones()), QStringList({ "9" }));
}

// Copies the vacation heat, cool and fan settings into one activity of one zone. The wake activity
// is checked as well, to show that its neighbours keep their values.
void TestSystemDataGroups::copyZoneVacationActivity()
{
    TQVSystemData record(demoSystem());
    record.copyZoneVacationActivity(1, "sleep");
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#sleep/htsp"), QStringLiteral("57"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#sleep/clsp"), QStringLiteral("87"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#sleep/fan"), QStringLiteral("low"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#wake/htsp"), QStringLiteral("69"));

    // A missing activity is not created.
    const QString before = written(record);
    record.copyZoneVacationActivity(2, "manual");
    record.copyZoneVacationActivity(3, "day");
    QCOMPARE(written(record), before);

    // Vacation set points that are absent or not numbers are not copied as 0 or "NaN".
    TQVSystemData sparse(systemDoc("<vacmaxt>warm</vacmaxt><vacfan>auto</vacfan><zones><zone id=\"1\"><activities>"
                                "<activity id=\"eve\"><htsp>68</htsp><clsp>74</clsp></activity>"
                                "</activities></zone></zones>"));
    sparse.copyZoneVacationActivity(1, "eve");
    QCOMPARE(sparse.getZoneActivityHeatSetPoint(1, "eve"), 68.0);
    QCOMPARE(sparse.getZoneActivityCoolSetPoint(1, "eve"), 74.0);
    QCOMPARE(sparse.getZoneActivityFan(1, "eve"), QStringLiteral("auto"));
}

// In offset mode heat goes down and cool goes up by the offset, then the limits apply: 62 - 4 = 58
// is raised to minLimit 60, and 83 + 4 = 87 is lowered to maxLimit 85. In absolute mode the stored
// pair is returned as it is, whatever heat and cool are passed in, and the limits do not apply: 55
// and 89 lie outside 60 to 85. Where some is false, the two zeros are placeholders that are not
// compared.
void TestSystemDataGroups::utilityEventTemperatures_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("heat");
    QTest::addColumn<double>("cool");
    QTest::addColumn<bool>("some");
    QTest::addColumn<double>("heatSetPoint");
    QTest::addColumn<double>("coolSetPoint");
    const QString offset = "<priceResp>offset</priceResp><priceOffset>4</priceOffset><minLimit>60</minLimit>"
                           "<maxLimit>85</maxLimit><priceHtAbs>58</priceHtAbs><priceClAbs>88</priceClAbs>"
                           "<demandResp>absolute</demandResp><demandOffset>2</demandOffset>"
                           "<demandHtAbs>55</demandHtAbs><demandClAbs>89</demandClAbs>";
    QTest::newRow("offset held at the limits") << offset << "price" << 62.0 << 83.0 << true << 60.0 << 85.0;
    QTest::newRow("offset within the limits") << offset << "price" << 70.0 << 76.0 << true << 66.0 << 80.0;
    QTest::newRow("absolute") << offset << "demand" << 70.0 << 76.0 << true << 55.0 << 89.0;
    QTest::newRow("absolute ignores heat and cool") << offset << "demand" << 10.0 << 99.0 << true << 55.0 << 89.0;
    QTest::newRow("message") << offset << "message" << 70.0 << 76.0 << false << 0.0 << 0.0;
    QTest::newRow("empty type") << offset << "" << 70.0 << 76.0 << false << 0.0 << 0.0;
    // A missing priceResp is treated as absolute, so the result is the stored 58 and 88 and not an
    // offset from 70 and 76.
    QTest::newRow("no response is absolute") << "<priceHtAbs>58</priceHtAbs><priceClAbs>88</priceClAbs>"
                                             << "price" << 70.0 << 76.0 << true << 58.0 << 88.0;
    QTest::newRow("no utilityEvent") << "(absent)" << "price" << 70.0 << 76.0 << false << 0.0 << 0.0;
    // A limit that is missing, empty or no number bounds nothing on its side.
    const QString noLimits = "<priceResp>offset</priceResp><priceOffset>4</priceOffset>";
    QTest::newRow("offset without limits") << noLimits << "price" << 62.0 << 83.0 << true << 58.0 << 87.0;
    QTest::newRow("offset with an empty minLimit and no maxLimit")
            << noLimits + "<minLimit/>" << "price" << 62.0 << 83.0 << true << 58.0 << 87.0;
    QTest::newRow("offset with a minLimit alone")
            << noLimits + "<minLimit>60</minLimit>" << "price" << 62.0 << 83.0 << true << 60.0 << 87.0;
    QTest::newRow("offset with a maxLimit that is no number")
            << noLimits + "<minLimit>60</minLimit><maxLimit>n/a</maxLimit>" << "price" << 62.0 << 83.0 << true
            << 60.0 << 87.0;
}

void TestSystemDataGroups::utilityEventTemperatures()
{
    QFETCH(QString, event);
    QFETCH(QString, type);
    QFETCH(double, heat);
    QFETCH(double, cool);
    QFETCH(bool, some);
    QFETCH(double, heatSetPoint);
    QFETCH(double, coolSetPoint);
    TQVSystemData record(systemDoc(event == QLatin1String("(absent)") ? QString()
                                                                   : "<utilityEvent>" + event + "</utilityEvent>"));
    const auto result = record.getUtilityEventTemperatures(type, heat, cool);
    QCOMPARE(bool(result), some);
    // The set points may be read only when a result exists; event types other than price and
    // demand, or a record without utilityEvent, give none.
    if (result) {
        QCOMPARE(result->heatSetPoint, heatSetPoint);
        QCOMPARE(result->coolSetPoint, coolSetPoint);
    }
}

// Comfort temperatures change units; holds, schedule and units stay.
void TestSystemDataGroups::convertTemperatures()
{
    // The zone has set points at three levels: directly in the zone, in its activities and in its
    // program. Just those of the activities are to be converted. A non-number, an empty element
    // and a missing maxLimit are mixed in to show that they are neither changed nor filled in.
    const QString config =
            "<vacmint>65</vacmint><vacmaxt>80.4</vacmaxt>"
            "<utilityEvent><priceOffset>9</priceOffset><demandOffset>11</demandOffset>"
            "<priceHtAbs>61</priceHtAbs><priceClAbs>85</priceClAbs><demandHtAbs>58</demandHtAbs>"
            "<demandClAbs>warm</demandClAbs><minLimit>60</minLimit></utilityEvent>"
            "<zones><zone id=\"1\"><htsp>68</htsp><clsp>74</clsp><activities>"
            "<activity id=\"day\"><htsp>64</htsp><clsp>80</clsp></activity>"
            "<activity id=\"eve\"><htsp>70</htsp><clsp/></activity></activities>"
            "<program><day id=\"1\"><period id=\"1\"><htsp>68</htsp></period></day></program></zone>"
            "<zone id=\"2\"><activities><activity id=\"day\"><htsp>50</htsp><clsp>90</clsp></activity>"
            "</activities></zone></zones>";
    TQVSystemData record(systemDoc(config, "<cfgem>f</cfgem>"));
    record.convertTemperatures("c");
    // Temperatures are rounded to the nearest whole degree: (65 - 32) * 5 / 9 = 18.33 gives 18,
    // and 80.4 gives 26.89 and so 27.
    QCOMPARE(textAt(record, "config/vacmint"), QStringLiteral("18"));
    QCOMPARE(textAt(record, "config/vacmaxt"), QStringLiteral("27"));
    // An offset is a difference, so the 32 degree shift does not apply. The expected values match
    // halving with the fraction dropped: 9 gives 4 and 11 gives 5.
    QCOMPARE(textAt(record, "config/utilityEvent/priceOffset"), QStringLiteral("4"));
    QCOMPARE(textAt(record, "config/utilityEvent/demandOffset"), QStringLiteral("5"));
    QCOMPARE(textAt(record, "config/utilityEvent/priceHtAbs"), QStringLiteral("16"));
    QCOMPARE(textAt(record, "config/utilityEvent/priceClAbs"), QStringLiteral("29"));
    QCOMPARE(textAt(record, "config/utilityEvent/demandHtAbs"), QStringLiteral("14"));
    QCOMPARE(textAt(record, "config/utilityEvent/demandClAbs"), QStringLiteral("warm"));
    QCOMPARE(textAt(record, "config/utilityEvent/minLimit"), QStringLiteral("16"));
    QCOMPARE(textAt(record, "config/utilityEvent/maxLimit"), QStringLiteral("(absent)"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#day/htsp"), QStringLiteral("18"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#day/clsp"), QStringLiteral("27"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#eve/htsp"), QStringLiteral("21"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#eve/clsp"), QString());
    QCOMPARE(textAt(record, "config/zones/zone#2/activities/activity#day/htsp"), QStringLiteral("10"));
    QCOMPARE(textAt(record, "config/zones/zone#2/activities/activity#day/clsp"), QStringLiteral("32"));
    QCOMPARE(textAt(record, "config/zones/zone#1/htsp"), QStringLiteral("68"));
    QCOMPARE(textAt(record, "config/zones/zone#1/program/day#1/period#1/htsp"), QStringLiteral("68"));
    // The conversion leaves the stored unit alone, so a caller that switches units has to set
    // cfgem as well.
    QCOMPARE(record.cfgem(), QStringLiteral("f"));

    // Back towards Fahrenheit an offset stays, capped at 9, and never goes below 0.
    TQVSystemData celsius(systemDoc("<vacmint>18</vacmint><utilityEvent><priceOffset>12</priceOffset>"
                                 "<demandOffset>-3</demandOffset></utilityEvent>",
                                 "<cfgem>c</cfgem>"));
    celsius.convertTemperatures("f");
    // 18 * 9 / 5 + 32 = 64.4, rounded to 64. The 65 that became 18 above does not come back, so
    // converting there and back can lose a degree.
    QCOMPARE(textAt(celsius, "config/vacmint"), QStringLiteral("64"));
    QCOMPARE(textAt(celsius, "config/utilityEvent/priceOffset"), QStringLiteral("9"));
    QCOMPARE(textAt(celsius, "config/utilityEvent/demandOffset"), QStringLiteral("0"));
}

// The target is compared with the stored unit, and a missing cfgem counts as f. A target other
// than f or c is ignored.
void TestSystemDataGroups::convertTemperaturesNothingToDo_data()
{
    QTest::addColumn<QString>("cfgem");
    QTest::addColumn<QString>("units");
    QTest::newRow("already f") << "f" << "f";
    QTest::newRow("already c") << "c" << "c";
    QTest::newRow("absent units are f") << "(absent)" << "f";
    QTest::newRow("unknown target") << "f" << "k";
}

void TestSystemDataGroups::convertTemperaturesNothingToDo()
{
    QFETCH(QString, cfgem);
    QFETCH(QString, units);
    // Both values would change if a conversion ran, 65 to 18 and 9 to 4, so an unchanged document
    // shows that it was skipped.
    TQVSystemData record(systemDoc("<vacmint>65</vacmint><utilityEvent><priceOffset>9</priceOffset></utilityEvent>",
                                cfgem == QLatin1String("(absent)") ? QString() : "<cfgem>" + cfgem + "</cfgem>"));
    const QString before = written(record);
    record.convertTemperatures(units);
    QCOMPARE(written(record), before);
}

void TestSystemDataGroups::backlight()
{
    // A wholeHouse without children gets the five activities at the plain brightness first.
    TQVSystemData record(systemDoc("<blight>70</blight><wholeHouse/>"));
    record.setBacklight("day", 40);
    QCOMPARE(record.getBacklight("wake"), 70);
    QCOMPARE(record.getBacklight("day"), 40);
    // The whole document is compared because the order matters here: holdActivity, hold and otmr
    // come before activities, and the five activities have a fixed sequence. Day alone has 40, as
    // the plain 70 was filled in before the requested value was written.
    QCOMPARE(written(record),
             QStringLiteral("<system><config><blight>70</blight><wholeHouse><holdActivity/><hold/><otmr/><activities>"
                            "<activity id=\"wake\"><blight>70</blight></activity>"
                            "<activity id=\"eve\"><blight>70</blight></activity>"
                            "<activity id=\"day\"><blight>40</blight></activity>"
                            "<activity id=\"sleep\"><blight>70</blight></activity>"
                            "<activity id=\"manual\"><blight>70</blight></activity>"
                            "</activities></wholeHouse></config><dealer_config/></system>"));

    // Without wholeHouse it is created first.
    TQVSystemData without(systemDoc("<blight>55</blight>"));
    without.setBacklight("sleep", 10);
    QCOMPARE(without.getBacklight("sleep"), 10);
    QCOMPARE(without.getBacklight("manual"), 55);

    // An activity without blight reads 0, whatever config/blight says; an
    // unknown activity is not created.
    TQVSystemData sparse(systemDoc("<blight>70</blight><wholeHouse><hold>off</hold><activities>"
                                "<activity id=\"day\"/></activities></wholeHouse>"));
    QCOMPARE(sparse.getBacklight("day"), 0);
    QCOMPARE(sparse.getBacklight("eve"), 0);
    const QString before = written(sparse);
    sparse.setBacklight("eve", 30);
    QCOMPARE(written(sparse), before);
    // The activity exists, so its missing blight element is added.
    sparse.setBacklight("day", 30);
    QCOMPARE(sparse.getBacklight("day"), 30);
}

// The steps form a ring, auto, low, med, high and back to auto, and previous walks it the other
// way. A mode outside the ring enters it at an end: next gives the first entry, auto, and previous
// the last, high.
void TestSystemDataGroups::fanModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    QTest::newRow("auto") << "auto" << "low" << "high";
    QTest::newRow("low") << "low" << "med" << "auto";
    QTest::newRow("med") << "med" << "high" << "low";
    QTest::newRow("high") << "high" << "auto" << "med";
    QTest::newRow("cont is not listed") << "cont" << "auto" << "high";
    QTest::newRow("empty") << "" << "auto" << "high";
}

void TestSystemDataGroups::fanModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    // Both steps are static and work on the text alone, so no record is needed.
    QCOMPARE(TQVSystemData::getNextFanMode(mode), next);
    QCOMPARE(TQVSystemData::getPreviousFanMode(mode), previous);
}

// Supplies a main with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because a Q_OBJECT class defined in a source file needs its generated code in
// the same translation unit.
QTEST_GUILESS_MAIN(TestSystemDataGroups)
#include "tst_tqvsystemdata_groups.moc"
