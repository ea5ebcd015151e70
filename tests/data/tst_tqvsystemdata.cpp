/*
 * Checks the system record, which reads and edits one XML document through getters and setters
 * that each know a path in it. Most tests build a small document or load the demo one, call a
 * setter, and then look at the stored texts through the fixture's own walker, so a getter and a
 * setter that share a wrong path cannot hide it. The larger tables spell out the set-point
 * arithmetic: rounding, limits, the gap kept between heating and cooling, and the Celsius grid.
 * The rest covers missing elements, notifications, copies and the values derived from the
 * installer's settings.
 */
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/xmlvalueparsing.h"
#include "records/systemfixture.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

// The system record: its paths through the document, zones and holds, the
// set-point rule with its limits and deadband, zone activities, copies, and
// the profile, dealer and configuration properties.

using namespace SystemFixture;

namespace {

// Marks "not a number" in the expected columns; the tests have to recognise it with std::isnan,
// since it equals nothing, not even itself.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One row of the property table: where the element lies in the document, and how to read and write
// it through the record. A path step such as zone#1 picks the element with that id. An empty
// function makes the test skip that half of the check.
struct TextProperty
{
    const char *name;
    const char *path;
    std::function<QString(const TQVSystemData &)> get; // empty: no reader
    std::function<void(TQVSystemData &, const QString &)> set; // empty: read only
};

// The property's name serves both as the row's label and as the getter to call, so the label
// cannot drift away from what is tested. The setter's name is given separately.
#define TEXT_RW(name, setter, path)                                                                    \
    { #name, path, [](const TQVSystemData &r) { return r.name(); },                                  \
      [](TQVSystemData &r, const QString &v) { r.setter(v); } }
#define TEXT_RO(name, path) { #name, path, [](const TQVSystemData &r) { return r.name(); }, {} }

const QList<TextProperty> &textProperties()
{
    // Built on first use and then shared, so the index in a test row keeps meaning the same
    // property. The row for the fan of zone 2 points at config/fan: there is one fan setting for
    // the whole system, whichever zone is asked for.
    static const QList<TextProperty> properties = {
        TEXT_RW(name, setName, "profile/name"),
        TEXT_RO(brand, "profile/brand"),
        TEXT_RO(iduType, "profile/idutype"),
        TEXT_RO(iduSource, "profile/idusource"),
        TEXT_RO(oduType, "profile/odutype"),
        TEXT_RO(dealerName, "dealer/name"),
        TEXT_RO(dealerStreet1, "dealer/street1"),
        TEXT_RO(dealerStreet2, "dealer/street2"),
        TEXT_RO(dealerPhone, "dealer/phone"),
        TEXT_RO(dealerURL, "dealer/url"),
        TEXT_RW(cfgem, setCfgem, "dealer_config/cfgem"),
        TEXT_RO(cfgtype, "dealer_config/cfgtype"),
        TEXT_RW(mode, setMode, "config/mode"),
        TEXT_RO(fan, "config/fan"),
        TEXT_RO(autoEnabled, "config/cfgauto"),
        TEXT_RO(timeFormat, "config/timeFormat"),
        TEXT_RW(sound, setSound, "config/sound"),
        TEXT_RW(volume, setVolume, "config/volume"),
        TEXT_RW(soundType, setSoundType, "config/soundType"),
        TEXT_RW(screensaver, setScreensaver, "config/screensaver"),
        TEXT_RW(blight, setBlight, "config/blight"),
        TEXT_RW(filterReminder, setFilterReminder, "config/filtrrmd"),
        TEXT_RW(uvReminder, setUvReminder, "config/uvrmd"),
        TEXT_RW(humidifierReminder, setHumidifierReminder, "config/humrmd"),
        TEXT_RW(ventilatorReminder, setVentilatorReminder, "config/ventrmd"),
        TEXT_RW(humidSetpoint, setHumidSetpoint, "config/humSetpoint"),
        TEXT_RW(dehumidSetpoint, setDehumidSetpoint, "config/dehumSetpoint"),
        TEXT_RW(humidifyHomeMode, setHumidifyHomeMode, "config/humidityHome/humid"),
        TEXT_RW(humidifyAwayMode, setHumidifyAwayMode, "config/humidityAway/humid"),
        { "humidifyVacationMode", "config/humidityVacation/humid", {},
          [](TQVSystemData &r, const QString &v) { r.setHumidifyVacationMode(v); } },
        TEXT_RW(humidifyHomeSetPoint, setHumidifyHomeSetPoint, "config/humidityHome/rhtg"),
        TEXT_RW(humidifyAwaySetPoint, setHumidifyAwaySetPoint, "config/humidityAway/rhtg"),
        TEXT_RW(humidifyVacationSetPoint, setHumidifyVacationSetPoint, "config/humidityVacation/rhtg"),
        TEXT_RW(dehumidifyHomeSetPoint, setDehumidifyHomeSetPoint, "config/humidityHome/rclg"),
        TEXT_RW(dehumidifyAwaySetPoint, setDehumidifyAwaySetPoint, "config/humidityAway/rclg"),
        TEXT_RW(dehumidifyVacationSetPoint, setDehumidifyVacationSetPoint, "config/humidityVacation/rclg"),
        TEXT_RW(dehumidifyOvercoolHome, setDehumidifyOvercoolHome, "config/humidityHome/rclgovercool"),
        TEXT_RW(dehumidifyOvercoolAway, setDehumidifyOvercoolAway, "config/humidityAway/rclgovercool"),
        TEXT_RW(dehumidifyOvercoolVacation, setDehumidifyOvercoolVacation, "config/humidityVacation/rclgovercool"),
        TEXT_RW(humidifyVentilatorHome, setHumidifyVentilatorHome, "config/humidityHome/venthtg"),
        TEXT_RW(humidifyVentilatorAway, setHumidifyVentilatorAway, "config/humidityAway/venthtg"),
        TEXT_RW(humidifyVentilatorVacation, setHumidifyVentilatorVacation, "config/humidityVacation/venthtg"),
        TEXT_RW(humidifyVentilatorSpeedHome, setHumidifyVentilatorSpeedHome, "config/humidityHome/ventspdhtg"),
        TEXT_RW(humidifyVentilatorSpeedAway, setHumidifyVentilatorSpeedAway, "config/humidityAway/ventspdhtg"),
        TEXT_RW(humidifyVentilatorSpeedVacation, setHumidifyVentilatorSpeedVacation,
                "config/humidityVacation/ventspdhtg"),
        TEXT_RW(dehumidifyVentilatorHome, setDehumidifyVentilatorHome, "config/humidityHome/ventclg"),
        TEXT_RW(dehumidifyVentilatorAway, setDehumidifyVentilatorAway, "config/humidityAway/ventclg"),
        TEXT_RW(dehumidifyVentilatorVacation, setDehumidifyVentilatorVacation, "config/humidityVacation/ventclg"),
        TEXT_RW(dehumidifyVentilatorSpeedHome, setDehumidifyVentilatorSpeedHome, "config/humidityHome/ventspdclg"),
        TEXT_RW(dehumidifyVentilatorSpeedAway, setDehumidifyVentilatorSpeedAway, "config/humidityAway/ventspdclg"),
        TEXT_RW(dehumidifyVentilatorSpeedVacation, setDehumidifyVentilatorSpeedVacation,
                "config/humidityVacation/ventspdclg"),
        TEXT_RW(vacat, setVacat, "config/vacat"),
        TEXT_RW(vacstart, setVacstart, "config/vacstart"),
        TEXT_RW(vacend, setVacend, "config/vacend"),
        TEXT_RW(vacfan, setVacfan, "config/vacfan"),
        TEXT_RW(utilityEventPriceResp, setUtilityEventPriceResp, "config/utilityEvent/priceResp"),
        TEXT_RW(utilityEventDemandResp, setUtilityEventDemandResp, "config/utilityEvent/demandResp"),
        TEXT_RW(fueltype, setFueltype, "config/fueltype"),
        TEXT_RW(gasunit, setGasunit, "config/gasunit"),
        TEXT_RW(heatSource, setHeatSource, "config/heatsource"),
        TEXT_RW(wholeHouseHoldActivity, setWholeHouseHoldActivity, "config/wholeHouse/holdActivity"),
        TEXT_RW(wholeHouseHoldTime, setWholeHouseHoldTime, "config/wholeHouse/otmr"),
        { "zone 1 name", "config/zones/zone#1/name", [](const TQVSystemData &r) { return r.getZoneName(1); },
          [](TQVSystemData &r, const QString &v) { r.setZoneName(1, v); } },
        { "zone 2 name", "config/zones/zone#2/name", [](const TQVSystemData &r) { return r.getZoneName(2); },
          [](TQVSystemData &r, const QString &v) { r.setZoneName(2, v); } },
        { "zone 1 hold", "config/zones/zone#1/hold", [](const TQVSystemData &r) { return r.getZoneHold(1); },
          [](TQVSystemData &r, const QString &v) { r.setZoneHold(1, v); } },
        { "zone 1 hold time", "config/zones/zone#1/otmr",
          [](const TQVSystemData &r) { return r.getZoneHoldTime(1); },
          [](TQVSystemData &r, const QString &v) { r.setZoneHoldTime(1, v); } },
        { "zone 1 hold activity", "config/zones/zone#1/holdActivity",
          [](const TQVSystemData &r) { return r.getZoneHoldActivity(1); },
          [](TQVSystemData &r, const QString &v) { r.setZoneHoldActivity(1, v); } },
        { "zone 2 setback", "config/zones/zone#2/setback",
          [](const TQVSystemData &r) { return r.getZoneSmartSetback(2); },
          [](TQVSystemData &r, const QString &v) { r.setZoneSmartSetback(2, v); } },
        { "zone 2 fan", "config/fan", [](const TQVSystemData &r) { return r.getZoneFan(2); },
          [](TQVSystemData &r, const QString &v) { r.setZoneFan(2, v); } },
        { "zone 1 eve activity fan", "config/zones/zone#1/activities/activity#eve/fan",
          [](const TQVSystemData &r) { return r.getZoneActivityFan(1, QStringLiteral("eve")); },
          [](TQVSystemData &r, const QString &v) { r.setZoneActivityFan(1, QStringLiteral("eve"), v); } },
    };
    return properties;
}

#undef TEXT_RW
#undef TEXT_RO

// Sets the text of the element at `path` with the tests' own walker.
void setTextAt(TQVData &record, const QString &path, const QString &text)
{
    // The record's own setters are left out on purpose: this builds the expected document that
    // they are measured against.
    QDomElement e = find(record.xml(), path);
    if (e.isNull())
        qFatal("no element at %s", qPrintable(path));
    // An element may hold several child nodes, so they are all removed before the new text goes
    // in. Appending alone would join the new text to the old.
    while (!e.firstChild().isNull())
        e.removeChild(e.firstChild());
    e.appendChild(e.ownerDocument().createTextNode(text));
}

QString zoneDoc(const QString &dealerConfig, const QString &htsp, const QString &clsp)
{
    // Both texts go into one arg() call, which fills the two places at once. With chained calls, a
    // percent sign and digit inside the first text would be taken for a place to fill.
    return systemDoc(QStringLiteral("<zones><zone id=\"1\"><name>Z</name><htsp>%1</htsp><clsp>%2</clsp></zone></zones>")
                          .arg(htsp, clsp),
                  dealerConfig);
}

QString activityDoc(const QString &dealerConfig, const QString &activity)
{
    // The zone holds an activity "day" with the set points 60 and 80 in front of whatever the
    // caller adds. It is the bystander that must stay unchanged, and the source in the copy tests.
    // The hold follows "eve", which exists only if the caller supplies it.
    return systemDoc(QStringLiteral("<zones><zone id=\"1\"><holdActivity>eve</holdActivity><activities>"
                                 "<activity id=\"day\"><htsp>60</htsp><clsp>80</clsp><fan>low</fan></activity>"
                                 "%1</activities></zone></zones>")
                          .arg(activity),
                  dealerConfig);
}

} // namespace

class TestSystemData : public QObject
{
    Q_OBJECT

private slots:
    // Keeps files that go through the standard paths out of the user's own folders during the
    // tests.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void textPropertiesUseTheirOwnElement_data();
    void textPropertiesUseTheirOwnElement();
    void settersCreateMissingElementsLast_data();
    void settersCreateMissingElementsLast();
    void observableProperties_data();
    void observableProperties();
    void requiredElementsAbsent();
    void demoDocumentShape();
    void demoZonesAndLimits();
    void timeFormat_data();
    void timeFormat();

    void zonesInUse_data();
    void zonesInUse();
    void limits_data();
    void limits();
    void holdSetPointText_data();
    void holdSetPointText();
    void holdSetPointRule_data();
    void holdSetPointRule();
    void celsiusDeadband_data();
    void celsiusDeadband();
    void missingZoneChangesNothing();
    void duplicateZoneIdsFirstWins();

    void activitySetPointRule_data();
    void activitySetPointRule();
    void holdActivitySetPoints();
    void copyZoneActivity_data();
    void copyZoneActivity();
    void copyZoneActivities();
    void localizedActivityFan_data();
    void localizedActivityFan();
    void copyIsIndependent();

    void firmware_data();
    void firmware();
    void installerFlags_data();
    void installerFlags();
    void equipmentRecords();
    void heatSourceCount_data();
    void heatSourceCount();
};

// Every text property reads the element at its path in the demo document,
// whose repeated tag names hold different values, and its setter changes that
// element and nothing else.
void TestSystemData::textPropertiesUseTheirOwnElement_data()
{
    QTest::addColumn<int>("row");
    // The rows carry an index rather than the property itself, because a test column needs a type
    // known to Qt's meta-object system, and a struct of functions is not.
    for (int i = 0; i < textProperties().size(); ++i)
        QTest::newRow(textProperties().at(i).name) << i;
}

void TestSystemData::textPropertiesUseTheirOwnElement()
{
    QFETCH(int, row);
    const TextProperty &property = textProperties().at(row);
    const QString path = QString::fromLatin1(property.path);

    TQVSystemData record(demoSystem());
    const QString stored = textAt(record, path);
    // Guards the table itself: with an empty or absent element in the demo document, a getter that
    // read the wrong place could still match.
    QVERIFY2(!stored.isEmpty() && stored != QLatin1String("(absent)"), "the demo document lacks the element");
    if (property.get)
        QCOMPARE(property.get(record), stored);

    if (property.set) {
        // The expected document starts from a second, separate demo record and is changed by the
        // walker. Comparing the two written documents whole catches a setter that also touches a
        // sibling, adds a second element or changes the order.
        TQVSystemData expected(demoSystem());
        setTextAt(expected, path, QStringLiteral("24"));
        property.set(record, QStringLiteral("24"));
        QCOMPARE(written(record), written(expected));
        if (property.get)
            QCOMPARE(property.get(record), QStringLiteral("24"));
    }
}

void TestSystemData::settersCreateMissingElementsLast_data()
{
    QTest::addColumn<bool>("vacfan"); // else humidifyHomeMode
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    // The column is true for a setter whose element sits directly under config, and false for one
    // that needs the parent humidityHome as well.
    QTest::newRow("leaf after its siblings")
            << true << "<system><config><mode>heat</mode></config></system>"
            << "<system><config><mode>heat</mode><vacfan>X</vacfan></config></system>";
    QTest::newRow("parents too")
            << false << "<system><config><mode>heat</mode></config></system>"
            << "<system><config><mode>heat</mode><humidityHome><humid>X</humid></humidityHome></config></system>";
    // Even config is made when the root is empty. Compare the zones further down: a missing zone
    // is not created by a setter.
    QTest::newRow("from an empty root")
            << false << "<system/>" << "<system><config><humidityHome><humid>X</humid></humidityHome></config></system>";
}

void TestSystemData::settersCreateMissingElementsLast()
{
    QFETCH(bool, vacfan);
    QFETCH(QString, document);
    QFETCH(QString, expected);
    TQVSystemData record(document);
    if (vacfan)
        record.setVacfan(QStringLiteral("X"));
    else
        record.setHumidifyHomeMode(QStringLiteral("X"));
    // The position counts as well as the content, since the texts are compared whole: a new
    // element goes behind the existing mode, not in front of it.
    QCOMPARE(written(record), expected);
}

void TestSystemData::observableProperties_data()
{
    QTest::addColumn<QString>("property");
    for (const char *name : { "name", "mode", "filterReminder", "uvReminder", "humidifierReminder",
                              "ventilatorReminder", "humidifyHomeMode", "humidifyHomeSetPoint",
                              "humidifyAwaySetPoint", "dehumidifyHomeSetPoint", "dehumidifyAwaySetPoint",
                              "dehumidifyOvercoolHome", "dehumidifyOvercoolAway" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

// An equal value stores and raises nothing; a different one raises one
// notification with the old and the new value, after storing.
void TestSystemData::observableProperties()
{
    QFETCH(QString, property);
    TQVSystemData record(demoSystem());
    const QMetaObject *meta = record.metaObject();
    // Going through the meta-object uses the declared reader, writer and notify signal, so a
    // property declared without one of them fails here even if the C++ methods work.
    const int index = meta->indexOfProperty(property.toLatin1().constData());
    QVERIFY(index >= 0);
    const QMetaProperty metaProperty = meta->property(index);
    QVERIFY(metaProperty.hasNotifySignal());
    QSignalSpy spy(&record, metaProperty.notifySignal());

    const QString old = metaProperty.read(&record).toString();
    // An empty old value would make the next step weak, since writing it back could not be told
    // from writing to an absent element.
    QVERIFY(!old.isEmpty());
    metaProperty.write(&record, old);
    QCOMPARE(spy.size(), 0);

    metaProperty.write(&record, QStringLiteral("changed"));
    QCOMPARE(spy.size(), 1);
    // The signal's first argument is the value before the change and the second the value after
    // it, so a listener needs no memory of its own.
    QCOMPARE(spy.at(0).at(0).toString(), old);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("changed"));
    QCOMPARE(metaProperty.read(&record).toString(), QStringLiteral("changed"));
}

// The readers that need their element never fail without it; units read
// Fahrenheit so the screens never mix Celsius texts with Fahrenheit steppers.
void TestSystemData::requiredElementsAbsent()
{
    TQVSystemData record(QStringLiteral("<system><config/><dealer_config/><profile/></system>"));
    QCOMPARE(record.name(), QString());
    // Both an absent and an empty unit element read "f". The set-point readers take a unit text
    // that is not "f" as Celsius, so passing an empty unit on to them would switch the display.
    QCOMPARE(record.cfgem(), QStringLiteral("f"));
    QVERIFY(!record.cfgvent());
    QVERIFY(!record.cfguv());
    QCOMPARE(record.humidSetpoint(), QString());
    QCOMPARE(record.humidifyHomeMode(), QString());
    QCOMPARE(record.dehumidifyVacationSetPoint(), QString());
    // The time format falls back to the 12-hour clock, where most texts in this test read empty.
    QCOMPARE(record.timeFormat(), QStringLiteral("12"));

    TQVSystemData emptyUnits(systemDoc(QString(), QStringLiteral("<cfgem/>")));
    QCOMPARE(emptyUnits.cfgem(), QStringLiteral("f"));

    // No tree at all (a text that did not parse): readers give nothing, writers do nothing.
    TQVSystemData broken(QStringLiteral("<a/><b/>"));
    // Two roots are not a document, so the record has no tree. This differs from an empty system,
    // in which setters create what they need: here there is no root to hang anything on, and the
    // calls must simply return.
    QVERIFY(!broken.hasXml());
    QCOMPARE(broken.getZoneHoldHeatSetPoint(1), QStringLiteral("--"));
    broken.setMode(QStringLiteral("heat"));
    broken.setZoneHoldHeatSetPoint(1, 70);
    broken.setBacklight(QStringLiteral("day"), 40);
    QCOMPARE(broken.mode(), QString());
}

// The demo document has the service's shape: Atom links in their order at
// the root, the installer's settings beside the user's.
void TestSystemData::demoDocumentShape()
{
    TQVSystemData record(demoSystem());
    const QDomElement root = record.root();
    QCOMPARE(root.tagName(), QStringLiteral("system"));
    QCOMPARE(root.attribute("version"), QStringLiteral("1.0"));
    QStringList rels;
    QStringList groups;
    const QString atom = QStringLiteral("http://www.w3.org/2005/Atom");
    // The children are sorted into two lists as they come, so the order within the links and
    // within the groups is checked, but not how the two are mixed.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.namespaceURI() == atom && e.localName() == QLatin1String("link")) {
            const QString rel = e.attribute("rel");
            // Link relations are either a plain word or an address. For an address, the part
            // behind /rels/ is kept, so an address ending in /rels/user is listed as "user", while
            // "self" stays as it is.
            rels.append(rel.startsWith("http") ? rel.section(QStringLiteral("/rels/"), 1) : rel);
        } else {
            groups.append(e.tagName());
        }
    }
    QCOMPARE(rels, QStringList({ "self", "user", "location", "status", "notification", "system_notification_prefs",
                                 "system_dealer", "odu_status", "odu_faults", "idu_status", "history",
                                 "equipment_events", "odu_config", "idu_config", "utility_events" }));
    QCOMPARE(groups, QStringList({ "dealer", "profile", "config", "dealer_config" }));
    QCOMPARE(record.brand(), QStringLiteral("default"));
    QCOMPARE(record.mode(), QStringLiteral("auto"));
    QCOMPARE(record.fan(), QStringLiteral("high"));
    // There is no zone 7 in use, yet the answer is the system's fan setting, because the zone
    // number plays no part in the lookup.
    QCOMPARE(record.getZoneFan(7), QStringLiteral("high"));
    QCOMPARE(record.timeFormat(), QStringLiteral("12"));
    // The written config carries the Atom namespace of its own link.
    const QString config = TQVXml::write(find(record.xml(), "config"));
    // The declaration must be on config itself, because the part is written alone, without the
    // root that first declared the prefix.
    QVERIFY(config.startsWith(QStringLiteral("<config xmlns:atom=\"http://www.w3.org/2005/Atom\">")));
}

void TestSystemData::timeFormat_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("format");
    QTest::newRow("24") << "<timeFormat>24</timeFormat>" << "24";
    QTest::newRow("12") << "<timeFormat>12</timeFormat>" << "12";
    QTest::newRow("empty") << "<timeFormat/>" << "12";
    QTest::newRow("absent") << "" << "12";
    // Just the exact text "24" selects the 24-hour clock. "24h" does not, and neither would a
    // number read from the start of the text.
    QTest::newRow("other") << "<timeFormat>24h</timeFormat>" << "12";
}

void TestSystemData::timeFormat()
{
    QFETCH(QString, config);
    QFETCH(QString, format);
    QCOMPARE(TQVSystemData(systemDoc(config)).timeFormat(), format);
}

void TestSystemData::demoZonesAndLimits()
{
    TQVSystemData record(demoSystem());
    // The count is a double and not an int, because a text that is no number has to come out as
    // NaN.
    QCOMPARE(record.zonesUsed(), 2.0);
    QVERIFY(record.zoningEnabled());
    QCOMPARE(ids(record.enabledZones()), QStringList({ "1", "2" }));
    QCOMPARE(record.deadband(), 3);
    QCOMPARE(record.maxhtsp(), 88.0);
    QCOMPARE(record.minclsp(), 60.0);
    QCOMPARE(record.getZoneHoldHeatSetPoint(1), QStringLiteral("67"));
    QCOMPARE(record.getZoneHoldCoolSetPoint(1), QStringLiteral("74"));
    QCOMPARE(record.getZoneHoldHeatSetPoint(2), QStringLiteral("62"));
    // Zone 2 has a heating set point for its hold but no cooling one, and the empty side is shown
    // as two dashes.
    QCOMPARE(record.getZoneHoldCoolSetPoint(2), QStringLiteral("--"));
    QCOMPARE(record.getZoneHeatSetPoint(1), 71.0); // the "manual" activity the hold follows
    // The set points of an activity are numbers, those of a hold are texts ready to show. The two
    // kinds of reader also differ on a missing value: 0 here, two dashes there.
    QCOMPARE(record.getZoneActivityCoolSetPoint(2, QStringLiteral("sleep")), 79.0);
    QVERIFY(record.cfgauto());                          // dealer_config's, not config's "off"
    QCOMPARE(record.autoEnabled(), QStringLiteral("off"));
}

void TestSystemData::zonesInUse_data()
{
    QTest::addColumn<QString>("zonesused");
    QTest::addColumn<QString>("cfgzoning");
    QTest::addColumn<double>("used");
    QTest::addColumn<bool>("zoning");
    QTest::addColumn<QStringList>("enabled");
    // The first zones in document order are taken, as many as the count says, whatever their ids:
    // with a count of 1 that is the zone with id 2.
    QTest::newRow("two of two") << "2" << "on" << 2.0 << true << QStringList({ "2", "1" });
    // A count above the number of zones in the document is filled up with empty entries, so the
    // list has as many entries as the count.
    QTest::newRow("three of two") << "3" << "on" << 3.0 << true << QStringList({ "2", "1", "(empty)" });
    // Zoning needs more than one zone in use as well as the installer's flag, so a single zone
    // turns it off even though the flag says "on".
    QTest::newRow("one") << "1" << "on" << 1.0 << false << QStringList({ "2" });
    QTest::newRow("zoning off") << "2" << "off" << 2.0 << false << QStringList({ "2", "1" });
    QTest::newRow("zoning ON is not on") << "2" << "ON" << 2.0 << false << QStringList({ "2", "1" });
    // Empty and absent count as 0, while a text that is no number gives NaN. Both lead to an empty
    // list and to zoning off.
    QTest::newRow("empty") << "" << "on" << 0.0 << false << QStringList();
    QTest::newRow("absent") << "(absent)" << "on" << 0.0 << false << QStringList();
    QTest::newRow("not a number") << "two" << "on" << NaN << false << QStringList();
    // The count is reported as stored, but the list stops at eight entries: two real zones and six
    // empty ones. Without that bound this document would ask for a thousand million entries.
    QTest::newRow("huge") << "1e9" << "on" << 1e9 << true
                          << QStringList({ "2", "1", "(empty)", "(empty)", "(empty)", "(empty)", "(empty)",
                                           "(empty)" });
}

// Document order decides, and the profile's zone list is not the configuration's.
void TestSystemData::zonesInUse()
{
    QFETCH(QString, zonesused);
    QFETCH(QString, cfgzoning);
    QFETCH(double, used);
    QFETCH(bool, zoning);
    QFETCH(QStringList, enabled);
    // "(absent)" leaves the element out altogether, which a row could not say with an empty
    // string, because that one stands for an element without text.
    const QString dealerConfig = QStringLiteral("<cfgzoning>%1</cfgzoning>").arg(cfgzoning)
            + (zonesused == QLatin1String("(absent)") ? QString()
                                                       : QStringLiteral("<zonesused>%1</zonesused>").arg(zonesused));
    TQVSystemData record(QStringLiteral("<system><profile><zones><zone id=\"9\"/></zones></profile>"
                                        "<config><zones><zone id=\"2\"/><zone id=\"1\"/></zones></config>"
                                        "<dealer_config>%1</dealer_config></system>")
                                 .arg(dealerConfig));
    if (std::isnan(used))
        QVERIFY(std::isnan(record.zonesUsed()));
    else
        QCOMPARE(record.zonesUsed(), used);
    QCOMPARE(record.zonesused(), record.zonesUsed());
    QCOMPARE(record.zoningEnabled(), zoning);
    QCOMPARE(ids(record.enabledZones()), enabled);
}

void TestSystemData::limits_data()
{
    QTest::addColumn<QString>("dealerConfig");
    QTest::addColumn<int>("deadband");
    QTest::addColumn<double>("maxhtsp");
    QTest::addColumn<double>("minclsp");
    QTest::newRow("plain") << "<cfgdead>3</cfgdead><maxhtsp>85</maxhtsp><minclsp>62</minclsp>" << 3 << 85.0 << 62.0;
    // The deadband is kept between 2 and 6. The limits missing from this row read 0, and the
    // set-point rule takes that 0 as no limit rather than as zero degrees.
    QTest::newRow("deadband above 6") << "<cfgdead>9</cfgdead>" << 6 << 0.0 << 0.0;
    QTest::newRow("deadband below 2") << "<cfgdead>1</cfgdead>" << 2 << 0.0 << 0.0;
    // The fraction is dropped, not rounded: 4.7 gives 4, where rounding would give 5.
    QTest::newRow("fraction cut") << "<cfgdead>4.7</cfgdead>" << 4 << 0.0 << 0.0;
    QTest::newRow("negative") << "<cfgdead>-5</cfgdead>" << 2 << 0.0 << 0.0;
    QTest::newRow("empty") << "<cfgdead/><maxhtsp/><minclsp/>" << 2 << 0.0 << 0.0;
    // The whole text must be a number, so "12abc" is NaN and not 12. The deadband is an int and
    // cannot carry NaN, so it falls back to its lower bound of 2.
    QTest::newRow("not numbers") << "<cfgdead>x</cfgdead><maxhtsp>hot</maxhtsp><minclsp>12abc</minclsp>" << 2 << NaN
                                 << NaN;
    // Blanks, tabs and line breaks around a number are ignored.
    QTest::newRow("blanks around") << "<cfgdead> 5 </cfgdead><maxhtsp>\t80\n</maxhtsp>" << 5 << 80.0 << 0.0;
}

void TestSystemData::limits()
{
    QFETCH(QString, dealerConfig);
    QFETCH(int, deadband);
    QFETCH(double, maxhtsp);
    QFETCH(double, minclsp);
    TQVSystemData record(systemDoc(QString(), dealerConfig));
    QCOMPARE(record.deadband(), deadband);
    // Plain equality would fail on the rows that expect NaN, so two NaN values are treated as
    // equal here.
    auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    QVERIFY2(same(record.maxhtsp(), maxhtsp), qPrintable(QString::number(record.maxhtsp())));
    QVERIFY2(same(record.minclsp(), minclsp), qPrintable(QString::number(record.minclsp())));
    // The outer range is the same in every row, whatever the installer's limits are. In Celsius it
    // ends at 32, although 90 °F is 32.2 °C, because the Celsius side moves in half degrees.
    QCOMPARE(record.tempMin(), 50.0);
    QCOMPARE(record.tempMax(), 90.0);
    QCOMPARE(record.tempMinC(), 10.0);
    QCOMPARE(record.tempMaxC(), 32.0);
}

void TestSystemData::holdSetPointText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << "72" << "f" << "72";
    // Fahrenheit is shown in whole degrees, with halves going up: 71.5 shows 72, and -2.5 shows
    // -2.
    QTest::newRow("half up") << "71.5" << "f" << "72";
    QTest::newRow("sixteenths") << "71.625" << "f" << "72";
    QTest::newRow("below half") << "71.4375" << "f" << "71";
    QTest::newRow("negative half up") << "-2.5" << "f" << "-2";
    // Rounding -0.4 up gives a negative zero, which would print with a minus sign unless the sign
    // is dropped.
    QTest::newRow("never -0") << "-0.4" << "f" << "0";
    QTest::newRow("empty") << "" << "f" << "--";
    QTest::newRow("empty in c") << "" << "c" << "--";
    // A text that is no number is shown as it stands, in either unit, so an unusual value from the
    // document stays visible. Just the empty text becomes two dashes.
    QTest::newRow("not a number") << "warm" << "f" << "warm";
    QTest::newRow("not a number in c") << "warm" << "c" << "warm";
    // The value overflows a double, so it counts as no number and its text is passed through.
    QTest::newRow("too large a number") << "1e400" << "f" << "1e400";
    QTest::newRow("c whole") << "71.625" << "c" << "22.0";
    QTest::newRow("c exact") << "69.8125" << "c" << "21.0";
    // Celsius is shown to the half degree: 72.125 °F is 22.29 °C, twice that is 44.58, which
    // rounds to 45, and so 22.5 is shown. Stored texts lie on sixteenths of a degree Fahrenheit,
    // hence the odd fractions.
    QTest::newRow("c half") << "72.125" << "c" << "22.5";
    QTest::newRow("c top") << "90" << "c" << "32.0";
    QTest::newRow("c pushed") << "87.6875" << "c" << "31.0";
    QTest::newRow("c limit") << "59.875" << "c" << "15.5";
    // 31.9 °F is -0.06 °C. It rounds to zero, and as with Fahrenheit the minus sign must not show.
    QTest::newRow("c near zero") << "31.9" << "c" << "0.0";
    // Fahrenheit is the special case: a unit text other than "f", even an empty or unknown one, is
    // shown in Celsius.
    QTest::newRow("empty units read c") << "71.625" << "" << "22.0";
    QTest::newRow("other units read c") << "71.625" << "k" << "22.0";
}

void TestSystemData::holdSetPointText()
{
    QFETCH(QString, stored);
    QFETCH(QString, units);
    QFETCH(QString, shown);
    // The same text goes into both set points, so the heating and the cooling reader are held to
    // the same rules.
    TQVSystemData record(zoneDoc(dealer(), stored, stored));
    QCOMPARE(record.getZoneHoldHeatSetPoint(1, units), shown);
    QCOMPARE(record.getZoneHoldCoolSetPoint(1, units), shown);
}

// The set-point rule of a hold, checked by the texts it writes.
void TestSystemData::holdSetPointRule_data()
{
    QTest::addColumn<QString>("dealerConfig");
    QTest::addColumn<QString>("htsp");
    QTest::addColumn<QString>("clsp");
    QTest::addColumn<bool>("heat"); // else cool
    QTest::addColumn<double>("temp");
    QTest::addColumn<QString>("newHtsp");
    QTest::addColumn<QString>("newClsp");

    const QString f = dealer();
    // The deadband is the smallest gap allowed between the two set points. Heating at 73 needs
    // cooling at 73 + 3 = 76 or more, so the stored 74 moves up.
    QTest::newRow("heat pushes cool") << f << "68" << "74" << true << 73.0 << "73" << "76";
    // A gap of exactly the deadband is enough: 71 + 3 is 74, and the cooling set point stays.
    QTest::newRow("heat at cool minus deadband") << f << "68" << "74" << true << 71.0 << "71" << "74";
    // The choice is rounded first, and the push works from the rounded value: 71.5 becomes 72, and
    // 72 + 3 gives 75.
    QTest::newRow("heat rounded half up") << f << "68" << "74" << true << 71.5 << "72" << "75";
    // 88.4 rounds to 88, which would push cooling to 91. Cooling stops at 90, and heating gives
    // way to 90 - 3 = 87, so the gap holds even at the end of the range.
    QTest::newRow("heat push capped") << f << "68" << "74" << true << 88.4 << "87" << "90";
    // The lowest set point is 50, whatever the installer has configured.
    QTest::newRow("heat below 50") << f << "68" << "74" << true << 45.0 << "50" << "74";
    // A choice beyond the installer's limit is set to that limit, and the other set point is left
    // where it is. Cooling stays at 74 below heating at 85, so do not expect the gap to hold after
    // this path.
    QTest::newRow("heat above maxhtsp") << dealer("3", "85") << "68" << "74" << true << 86.0 << "85" << "74";
    // An empty or unreadable partner is not pushed. Had it been read as 0, it would lie below 86 +
    // 3 and be overwritten with 89.
    QTest::newRow("empty cool never pushed") << f << "68" << "" << true << 86.0 << "86" << "";
    QTest::newRow("non-number cool never pushed") << f << "68" << "warm" << true << 86.0 << "86" << "warm";
    // The mirror case: cooling at 69 allows heating up to 69 - 3 = 66, so the stored 68 moves
    // down.
    QTest::newRow("cool pushes heat") << f << "68" << "74" << false << 69.0 << "66" << "69";
    // The installer's cooling limit is 50 here, so 52 is allowed. Heating would go to 49 but stops
    // at 50, and cooling moves back up to 50 + 3 = 53.
    QTest::newRow("cool push floored") << dealer("3", "90", "50") << "68" << "74" << false << 52.0 << "50" << "53";
    // Below the installer's cooling limit the value becomes 60 and the push is skipped: heating
    // stays at 68, above cooling.
    QTest::newRow("cool below minclsp") << f << "68" << "74" << false << 55.0 << "68" << "60";
    QTest::newRow("cool above 90") << f << "68" << "74" << false << 95.0 << "68" << "90";
    QTest::newRow("cool rounded half up") << f << "68" << "74" << false << 75.5 << "68" << "76";
    QTest::newRow("non-number deadband is 2") << dealer("x") << "68" << "74" << true << 73.0 << "73" << "75";
    // Limits that are absent, empty or not numbers limit nothing.
    QTest::newRow("no maxhtsp") << "<cfgdead>3</cfgdead><cfgem>f</cfgem>" << "68" << "74" << true << 86.0 << "86"
                                << "89";
    QTest::newRow("non-number maxhtsp") << dealer("3", "hot") << "68" << "74" << true << 80.0 << "80" << "83";
    // Without a limit from the installer, the fixed floor of 50 still applies. As with the other
    // limits, reaching it does not push heating.
    QTest::newRow("no minclsp") << "<cfgdead>3</cfgdead><cfgem>f</cfgem>" << "68" << "74" << false << 45.0
                                << "68" << "50";
    QTest::newRow("empty minclsp") << dealer("3", "90", "") << "60" << "74" << false << 45.0 << "60" << "50";
    // Values that are not finite numbers write nothing.
    QTest::newRow("heat NaN") << f << "68" << "74" << true << NaN << "68" << "74";
    // Infinity is turned away as well, not cut to the nearest limit as an ordinary low value would
    // be.
    QTest::newRow("cool infinite") << f << "68" << "74" << false << -Inf << "68" << "74";

    // Celsius display: the choice comes as Fahrenheit on the 1/16 grid, the
    // deadband and limits go to the half degree Celsius and back.
    const QString c = dealer("2", "90", "60", "c");
    // The gap asks for cooling at 69.8125 + 2.3125 = 72.125 or more, and the stored 71.625 is
    // below that.
    QTest::newRow("c heat pushes cool") << c << "69.8125" << "71.625" << true << 69.8125 << "69.8125" << "72.125";
    // 89.625 plus the gap passes 90, so cooling stops at 90 and heating goes back to 90 - 2.3125 =
    // 87.6875.
    QTest::newRow("c heat 32.0 pushes to the top")
            << c << "69.8125" << "71.625" << true << 89.625 << "87.6875" << "90";
    // The limit of 90 is itself moved: 32.22 °C becomes 32.0 °C, which is 89.6 °F and 89.625 on
    // the grid. Heating stops there, and as in Fahrenheit a limited choice pushes nothing.
    QTest::newRow("c heat above the moved limit") << c << "60" << "80" << true << 90.0 << "89.625" << "80";
    // The moved limit can lie above the one configured: 85 °F is 29.44 °C, goes to 29.5 °C, and
    // comes back as 85.125.
    QTest::newRow("c maxhtsp 85") << dealer("2", "85", "60", "c") << "60" << "80" << true << 86.0 << "85.125"
                                  << "80";
    // It can lie below it too: 60 °F is 15.56 °C, goes to 15.5 °C, and comes back as 59.875.
    QTest::newRow("c maxhtsp 60") << dealer("2", "60", "60", "c") << "55" << "80" << true << 61.0 << "59.875"
                                  << "80";
    // The choice itself is stored as it came. Rounding to whole degrees belongs to the Fahrenheit
    // display, and here it would turn 70.6875 into 71.
    QTest::newRow("c heat not rounded") << c << "60" << "80" << true << 70.6875 << "70.6875" << "80";
    // The cooling limit is moved in the same way, from 60 to 59.875. Heating stays at 60, slightly
    // above cooling, because a limited choice does not push.
    QTest::newRow("c cool below minclsp") << c << "60" << "80" << false << 50.0 << "60" << "59.875";
    // Heating may be at most 71.625 - 2.3125 = 69.3125, so the stored 70 moves down.
    QTest::newRow("c cool pushes heat") << c << "70" << "80" << false << 71.625 << "69.3125" << "71.625";
}

void TestSystemData::holdSetPointRule()
{
    QFETCH(QString, dealerConfig);
    QFETCH(QString, htsp);
    QFETCH(QString, clsp);
    QFETCH(bool, heat);
    QFETCH(double, temp);
    QFETCH(QString, newHtsp);
    QFETCH(QString, newClsp);
    TQVSystemData record(zoneDoc(dealerConfig, htsp, clsp));
    if (heat)
        record.setZoneHoldHeatSetPoint(1, temp);
    else
        record.setZoneHoldCoolSetPoint(1, temp);
    // The stored texts are checked rather than the getters, because the getters round for display
    // and would hide a wrong fraction.
    QCOMPARE(textAt(record, "config/zones/zone#1/htsp"), newHtsp);
    QCOMPARE(textAt(record, "config/zones/zone#1/clsp"), newClsp);
}

// The deadband in Celsius mode counts as a temperature moved to the half
// degree and back: a heat set point of 32.0 °C lands 90 minus that below 90.
void TestSystemData::celsiusDeadband_data()
{
    QTest::addColumn<QString>("cfgdead");
    QTest::addColumn<QString>("newHtsp");
    QTest::newRow("2") << "2" << "87.6875";
    // The moved gap is not a fixed offset from the configured one. For 3 it is 3.1875, from -16.11
    // °C moved to -16.0 °C, and 90 - 3.1875 is 86.8125. For 5 it is exactly 5, since 5 °F is -15
    // °C.
    QTest::newRow("3") << "3" << "86.8125";
    QTest::newRow("4") << "4" << "85.875";
    QTest::newRow("5") << "5" << "85";
    QTest::newRow("6") << "6" << "84.125";
}

void TestSystemData::celsiusDeadband()
{
    QFETCH(QString, cfgdead);
    QFETCH(QString, newHtsp);
    TQVSystemData record(zoneDoc(dealer(cfgdead, "90", "60", "c"), "60", "70"));
    // 89.625 is 32.0 °C on the grid. With each deadband in the table the push passes 90, so
    // heating ends at 90 minus the moved gap and shows that gap directly.
    record.setZoneHoldHeatSetPoint(1, 89.625);
    QCOMPARE(textAt(record, "config/zones/zone#1/htsp"), newHtsp);
    QCOMPARE(textAt(record, "config/zones/zone#1/clsp"), QStringLiteral("90"));
}

// A zone the document lacks reads empty and is never created by a writer.
void TestSystemData::missingZoneChangesNothing()
{
    TQVSystemData record(demoSystem());
    const QString before = written(record);
    QCOMPARE(record.getZoneName(3), QString());
    QCOMPARE(record.getZoneHold(3), QString());
    QCOMPARE(record.getZoneHoldHeatSetPoint(3), QStringLiteral("--"));
    QCOMPARE(record.getZoneHoldCoolSetPoint(3, QStringLiteral("c")), QStringLiteral("--"));
    // A missing zone and a missing activity both read 0 as a number, so a caller cannot tell them
    // from a stored 0.
    QCOMPARE(record.getZoneActivityHeatSetPoint(3, QStringLiteral("day")), 0.0);
    QCOMPARE(record.getZoneActivityHeatSetPoint(1, QStringLiteral("holiday")), 0.0);
    record.setZoneName(3, QStringLiteral("X"));
    record.setZoneHold(3, QStringLiteral("on"));
    record.setZoneHoldTime(3, QStringLiteral("10:00"));
    // Numbers that can be no zone, such as 0 and -1, are handled like a zone that is absent.
    record.setZoneHoldActivity(0, QStringLiteral("manual"));
    record.setZoneSmartSetback(-1, QStringLiteral("on"));
    record.setZoneHoldHeatSetPoint(3, 70);
    record.setZoneHoldCoolSetPoint(3, 70);
    record.setZoneActivityHeatSetPoint(1, QStringLiteral("holiday"), 70);
    record.setZoneActivityCoolSetPoint(3, QStringLiteral("day"), 70);
    record.setZoneActivityFan(1, QStringLiteral("holiday"), QStringLiteral("low"));
    // A copy needs both ends. With the target missing nothing is created, and with the source
    // missing the target is left as it was, not emptied.
    record.copyZoneActivity(1, QStringLiteral("day"), QStringLiteral("holiday"));
    record.copyZoneActivity(1, QStringLiteral("holiday"), QStringLiteral("day"));
    record.copyZoneActivities(1, 3);
    record.copyZoneActivities(3, 1);
    // One comparison after all the calls is enough, because a single write by one of them would
    // show in the document.
    QCOMPARE(written(record), before);

    // A zone is matched by its id as text: "01" is not zone 1.
    TQVSystemData padded(systemDoc(QStringLiteral("<zones><zone id=\"01\"><name>Den</name></zone></zones>")));
    QCOMPARE(padded.getZoneName(1), QString());

    // A missing leaf under an existing zone is created as its last child.
    TQVSystemData sparse(systemDoc(QStringLiteral("<zones><zone id=\"1\"><hold>off</hold></zone></zones>")));
    // The zone exists here and just its name is missing, so the rule for ordinary elements
    // applies, unlike for a missing zone above.
    sparse.setZoneName(1, QStringLiteral("Den"));
    QCOMPARE(written(sparse),
             QStringLiteral("<system><config><zones><zone id=\"1\"><hold>off</hold><name>Den</name></zone></zones>"
                            "</config><dealer_config/></system>"));
}

// Readers and writers have to agree on which of two zones with the same id they mean. If they
// differed, a value just set would not read back.
void TestSystemData::duplicateZoneIdsFirstWins()
{
    TQVSystemData record(systemDoc(QStringLiteral("<zones><zone id=\"1\"><name>first</name><htsp>60</htsp></zone>"
                                               "<zone id=\"1\"><name>second</name><htsp>70</htsp></zone></zones>"),
                                dealer()));
    QCOMPARE(record.getZoneName(1), QStringLiteral("first"));
    record.setZoneHoldHeatSetPoint(1, 65);
    record.setZoneName(1, QStringLiteral("renamed"));
    QCOMPARE(record.getZoneHoldHeatSetPoint(1), QStringLiteral("65"));
    // Reached by position, because a lookup by id would find the first zone again.
    const QDomElement second = find(record.xml(), "config/zones").lastChildElement();
    QCOMPARE(second.firstChildElement("name").text(), QStringLiteral("second"));
    QCOMPARE(second.firstChildElement("htsp").text(), QStringLiteral("70"));
}

// The activity rule: no rounding, no Celsius branch, no installer's limit; an
// absent other set point counts 0.
void TestSystemData::activitySetPointRule_data()
{
    QTest::addColumn<QString>("dealerConfig");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<bool>("heat");
    QTest::addColumn<double>("temp");
    QTest::addColumn<QString>("newHtsp");
    QTest::addColumn<QString>("newClsp");
    const QString both = "<activity id=\"eve\"><htsp>68</htsp><clsp>74</clsp></activity>";
    // The installer's limits are set tight, at 80 for heating and 70 for cooling, so that the rows
    // going beyond them show that this rule takes no notice.
    const QString f = dealer("3", "80", "70");
    QTest::newRow("heat pushes cool") << f << both << true << 73.0 << "73" << "76";
    // A hold would store 72 and 75 for this choice in Fahrenheit. An activity keeps the half
    // degree, and the push carries it along.
    QTest::newRow("heat not rounded") << f << both << true << 71.5 << "71.5" << "74.5";
    QTest::newRow("heat within") << f << both << true << 70.0 << "70" << "74";
    QTest::newRow("heat below 50") << f << both << true << 45.0 << "50" << "74";
    // The outer range still holds: 88 + 3 passes 90, so cooling stops at 90 and heating goes back
    // to 87. Nothing is cut at the installer's 80.
    QTest::newRow("heat push capped, no maxhtsp") << f << both << true << 88.0 << "87" << "90";
    QTest::newRow("cool pushes heat") << f << both << false << 69.0 << "66" << "69";
    // The heating side stops at 50, which lifts cooling to 53, still far below the installer's
    // limit of 70.
    QTest::newRow("cool push floored") << f << both << false << 52.0 << "50" << "53";
    QTest::newRow("cool no minclsp") << f << both << false << 66.0 << "63" << "66";
    QTest::newRow("cool above 90") << f << both << false << 95.0 << "68" << "90";
    QTest::newRow("celsius display changes nothing")
            << dealer("3", "80", "70", "c") << both << true << 71.5 << "71.5" << "74.5";
    // Counted as 0, the absent cooling set point lies below 60 + 3, so the push creates it with
    // 63. In a hold, an empty partner is left alone.
    QTest::newRow("absent cool counts 0")
            << f << "<activity id=\"eve\"><htsp>68</htsp></activity>" << true << 60.0 << "60" << "63";
    // On this side the 0 has the opposite effect: heating at 0 is already below 72 - 3 = 69, so
    // nothing is pushed and the element stays absent.
    QTest::newRow("absent heat counts 0")
            << f << "<activity id=\"eve\"><clsp>74</clsp></activity>" << false << 72.0 << "(absent)" << "72";
    QTest::newRow("NaN writes nothing") << f << both << true << NaN << "68" << "74";
}

void TestSystemData::activitySetPointRule()
{
    QFETCH(QString, dealerConfig);
    QFETCH(QString, activity);
    QFETCH(bool, heat);
    QFETCH(double, temp);
    QFETCH(QString, newHtsp);
    QFETCH(QString, newClsp);
    // The document has two activities, and the tested one stands second, so a lookup that took the
    // first activity would change "day" and fail below.
    TQVSystemData record(activityDoc(dealerConfig, activity));
    if (heat)
        record.setZoneActivityHeatSetPoint(1, QStringLiteral("eve"), temp);
    else
        record.setZoneActivityCoolSetPoint(1, QStringLiteral("eve"), temp);
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#eve/htsp"), newHtsp);
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#eve/clsp"), newClsp);
    // The other activity is not touched.
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#day/htsp"), QStringLiteral("60"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#day/clsp"), QStringLiteral("80"));
}

// The zone's own set points are those of the activity its hold follows.
void TestSystemData::holdActivitySetPoints()
{
    TQVSystemData record(activityDoc(dealer(), "<activity id=\"eve\"><htsp>68</htsp><clsp>74</clsp></activity>"));
    QCOMPARE(record.getZoneHeatSetPoint(1), 68.0);
    QCOMPARE(record.getZoneCoolSetPoint(1), 74.0);
    // The setter goes through the activity rule: cooling at 70 with a deadband of 3 pushes eve's
    // heating from 68 down to 67.
    record.setZoneCoolSetPoint(1, 70);
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#eve/htsp"), QStringLiteral("67"));
    QCOMPARE(textAt(record, "config/zones/zone#1/activities/activity#eve/clsp"), QStringLiteral("70"));
    // Changing the hold's activity moves later reads and writes to "day" and leaves the values
    // already stored in "eve" alone.
    record.setZoneHoldActivity(1, QStringLiteral("day"));
    record.setZoneHeatSetPoint(1, 62);
    QCOMPARE(record.getZoneHeatSetPoint(1), 62.0);
    QCOMPARE(record.getZoneActivityHeatSetPoint(1, QStringLiteral("eve")), 67.0);

    TQVSystemData nonNumber(activityDoc(dealer(), "<activity id=\"eve\"><htsp>warm</htsp></activity>"));
    // An unreadable text gives NaN, unlike an absent set point, which counts as 0 in the activity
    // rule.
    QVERIFY(std::isnan(nonNumber.getZoneHeatSetPoint(1)));
}

void TestSystemData::copyZoneActivity_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("onto manual") << "manual";
    QTest::newRow("onto another activity keeps its id") << "wake";
}

void TestSystemData::copyZoneActivity()
{
    QFETCH(QString, target);
    TQVSystemData record(activityDoc(
            dealer(), "<activity id=\"" + target + "\"><htsp>71</htsp><clsp>77</clsp><fan>off</fan></activity>"));
    // The target starts with values that all differ from day's, so the comparisons below cannot
    // pass without a copy being made.
    record.copyZoneActivity(1, QStringLiteral("day"), target);

    QStringList seen;
    const QDomElement list = find(record.xml(), "config/zones/zone#1/activities");
    for (QDomElement a = list.firstChildElement(); !a.isNull(); a = a.nextSiblingElement())
        seen.append(a.attribute("id"));
    // The copy takes the target's place in the list and its id. Had it kept the source's id, there
    // would be two activities called "day" and none under the target's name.
    QCOMPARE(seen, QStringList({ "day", target }));
    QCOMPARE(record.getZoneActivityHeatSetPoint(1, target), 60.0);
    QCOMPARE(record.getZoneActivityFan(1, target), QStringLiteral("low"));
    // A deep copy: changing it leaves the source alone.
    record.setZoneActivityFan(1, target, QStringLiteral("high"));
    QCOMPARE(record.getZoneActivityFan(1, QStringLiteral("day")), QStringLiteral("low"));
}

void TestSystemData::copyZoneActivities()
{
    TQVSystemData record(demoSystem());
    record.copyZoneActivities(1, 2);
    // The whole lists are compared as written texts, so the ids, the order and fields without a
    // getter of their own are covered too.
    QCOMPARE(TQVXml::write(find(record.xml(), "config/zones/zone#2/activities")),
             TQVXml::write(find(record.xml(), "config/zones/zone#1/activities")));
    QCOMPARE(record.getZoneSmartSetback(2), QStringLiteral("on"));
    // The copy covers the activities but not what identifies the zone: zone 2 keeps its own name.
    QCOMPARE(record.getZoneName(2), QStringLiteral("Bedrooms"));
    QCOMPARE(record.getZoneDayActivityTime(2, "1", "1"), QStringLiteral("06:30")); // program stays
    // Writes to the copied list and reads the source, which would show the change if the two zones
    // shared nodes.
    record.setZoneActivityFan(2, QStringLiteral("wake"), QStringLiteral("med"));
    QCOMPARE(record.getZoneActivityFan(1, QStringLiteral("wake")), QStringLiteral("auto"));
}

void TestSystemData::localizedActivityFan_data()
{
    QTest::addColumn<QString>("fan");
    QTest::addColumn<QString>("text");
    // An activity has no separate text for a fan that is off: "off" and "auto" are both shown as
    // "Auto".
    QTest::newRow("off reads auto") << "off" << "Auto";
    QTest::newRow("auto") << "auto" << "Auto";
    QTest::newRow("a key the bundle lacks reads as itself") << "turbo" << "turbo";
}

// The fan mode is a key of the bundle "content".
void TestSystemData::localizedActivityFan()
{
    QFETCH(QString, fan);
    QFETCH(QString, text);
    // Fixes the language, so the expected English texts do not depend on the machine. The chain is
    // shared state and stays set for the tests that run after this one.
    Model::localeChain = { QStringLiteral("en_US") };
    Model::installTranslators();
    TQVSystemData record(activityDoc(dealer(), QString()));
    record.setZoneActivityFan(1, QStringLiteral("day"), fan);
    QCOMPARE(record.getLocalizedZoneActivityFan(1, QStringLiteral("day")), text);
}

void TestSystemData::copyIsIndependent()
{
    TQVSystemData record(demoSystem());
    // Set so that the check below means something: without a time on the original, an invalid one
    // on the copy would prove nothing.
    record.setResponseTimestamp(QDateTime::currentDateTimeUtc());
    const TQVSystemDataPtr copy = record.copy();
    QVERIFY(copy);
    QCOMPARE(written(*copy), written(record));
    // The copy takes over the tree but not the marks of a server reply. Neither the raw text nor
    // the reply's time comes along.
    QVERIFY(copy->rawResult().isNull());
    QVERIFY(!copy->responseTimestamp().isValid());

    // One change is made on each side and read on the other, so sharing nodes in either direction
    // would show.
    copy->setZoneName(1, QStringLiteral("Copy"));
    record.setZoneHoldHeatSetPoint(2, 70);
    QCOMPARE(record.getZoneName(1), QStringLiteral("Living Room"));
    QCOMPARE(copy->getZoneHoldHeatSetPoint(2), QStringLiteral("62"));

    // The copy's copy outlives the record it came from.
    TQVSystemDataPtr second;
    {
        // The first copy is released at the end of this block. The second must own its document,
        // or the read below would reach into a tree that is gone.
        const TQVSystemDataPtr first = record.copy();
        second = first->copy();
    }
    QCOMPARE(second->getZoneName(2), QStringLiteral("Bedrooms"));
}

void TestSystemData::firmware_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("version");
    // The two readers cut differently. The shown text is what follows the first dash, while the
    // version drops the first four characters and keeps the rest: "ABCD12-4.00" gives "4.00" and
    // "12-4.00".
    QTest::newRow("with prefix") << "ABCD12-4.00" << "4.00" << "12-4.00";
    // Without a dash the whole text is shown, but the version comes out empty, because the text is
    // just four characters long.
    QTest::newRow("no dash") << "4.00" << "4.00" << "";
    QTest::newRow("dash last") << "ABCD12-" << "" << "12-";
    // This row tells the rules apart: the first dash counts for the shown text, which keeps the
    // second one, and the version "D-1" starts at the fifth character, not at a dash.
    QTest::newRow("two dashes") << "AB-CD-1" << "CD-1" << "D-1";
    QTest::newRow("absent") << "(absent)" << "" << "";
}

void TestSystemData::firmware()
{
    QFETCH(QString, firmware);
    QFETCH(QString, shown);
    QFETCH(QString, version);
    const QString element = firmware == QLatin1String("(absent)") ? QString()
                                                                  : "<firmware>" + firmware + "</firmware>";
    TQVSystemData record("<system><profile><model>M1</model><serial>S1</serial>" + element + "</profile></system>");
    QCOMPARE(record.firmware(), shown);
    const TQVSystemData::ModelData wallControl = record.getWallControlModelData();
    // The wall control counts as present even when its firmware is absent, as the last row shows.
    QVERIFY(wallControl.present);
    QCOMPARE(wallControl.model, QStringLiteral("M1"));
    QCOMPARE(wallControl.serial, QStringLiteral("S1"));
    QCOMPARE(wallControl.version, version);
}

// Installer flags count only for exactly "on"; derived installer values.
void TestSystemData::installerFlags_data()
{
    QTest::addColumn<QString>("dealerConfig");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("cfgtype");
    QTest::addColumn<bool>("dehumid");
    QTest::addColumn<bool>("serviceReminder");
    // Dehumidifying depends on the configured type, not on a flag of its own: a system of type
    // "heat" has no cooling to dry the air with, while "cool" and "heatcool" allow it.
    QTest::newRow("on") << "<cfgauto>on</cfgauto><cfgpgm>on</cfgpgm><cfghumid>on</cfghumid>"
                           "<cfgtype>heat</cfgtype><serviceInterval>90</serviceInterval>"
                        << true << "heat" << false << true;
    // "True" and "ON" are refused here, although the general boolean parser takes both. An
    // interval of 0 turns the service reminder off.
    QTest::newRow("upper case is not on") << "<cfgauto>ON</cfgauto><cfgpgm>True</cfgpgm><cfghumid>true</cfghumid>"
                                             "<cfgtype>cool</cfgtype><serviceInterval>0</serviceInterval>"
                                          << false << "cool" << true << false;
    // An absent or empty type reads "heatcool", so a document without it allows dehumidifying.
    QTest::newRow("absent") << "" << false << "heatcool" << true << false;
    QTest::newRow("empty") << "<cfgauto/><cfgtype/><serviceInterval/>" << false << "heatcool" << true << false;
    QTest::newRow("non-number interval") << "<serviceInterval>often</serviceInterval>" << false << "heatcool" << true
                                         << false;
}

void TestSystemData::installerFlags()
{
    QFETCH(QString, dealerConfig);
    QFETCH(bool, on);
    QFETCH(QString, cfgtype);
    QFETCH(bool, dehumid);
    QFETCH(bool, serviceReminder);
    // config carries its own copies, which the installer's readers must not see.
    TQVSystemData record(systemDoc("<cfgauto>on</cfgauto><cfgpgm>on</cfgpgm><cfghumid>on</cfghumid>"
                                "<cfgtype>heat</cfgtype><serviceInterval>30</serviceInterval>",
                                dealerConfig));
    QCOMPARE(record.cfgauto(), on);
    QCOMPARE(record.programmingEnabled(), on);
    QCOMPARE(record.cfghumid(), on);
    QCOMPARE(record.humidEnabled(), on);
    QCOMPARE(record.cfgtype(), cfgtype);
    QCOMPARE(record.dehumidEnabled(), dehumid);
    QCOMPARE(record.serviceReminderEnabled(), serviceReminder);
}

void TestSystemData::equipmentRecords()
{
    TQVSystemData record(demoSystem());
    const auto board1 = record.getZoneBoardModelData(1);
    QVERIFY(board1);
    QCOMPARE(*board1, (TQVSystemData::ModelData { true, "ZB-4000", "ZB10001", "2.03" }));
    const auto board2 = record.getZoneBoardModelData(2);
    QVERIFY(board2);
    // A board that is listed but not present still gives a record, with its flag false. No record
    // at all means that the document has no such board.
    QCOMPARE(*board2, (TQVSystemData::ModelData { false, "ZB-4100", "ZB10002", "2.05" }));
    QVERIFY(!record.getZoneBoardModelData(3));
    QCOMPARE(*record.getSamModelData(), (TQVSystemData::ModelData { true, "SAM-100", "SAM7788", "3.1" }));
    QCOMPARE(*record.getNimModelData(), (TQVSystemData::ModelData { false, "NIM-50", "NIM4455", "1.2" }));

    // A board's presence is a flag ("ON" counts); SAM and NIM need their presence element.
    TQVSystemData sparse(QStringLiteral("<system><profile><zoneboards><board id=\"1\"><present>ON</present></board>"
                                        "</zoneboards><sampresent>off</sampresent><nimmodel>N</nimmodel>"
                                        "</profile></system>"));
    // Presence goes by a looser rule than the installer's flags: upper case is accepted.
    QVERIFY(sparse.getZoneBoardModelData(1)->present);
    // A presence element that says "off" is enough for a record; its other fields are then empty.
    QCOMPARE(*sparse.getSamModelData(), (TQVSystemData::ModelData { false, "", "", "" }));
    // The model alone does not make a record, because the presence element is missing.
    QVERIFY(!sparse.getNimModelData());
}

void TestSystemData::heatSourceCount_data()
{
    QTest::addColumn<QString>("idusource");
    QTest::addColumn<QString>("odutype");
    QTest::addColumn<int>("count");
    // The count adds one for an indoor source that heats and one for an outdoor unit that is a
    // heat pump, so it lies between 0 and 2.
    QTest::newRow("gas and heat pump") << "gas" << "hp2stg" << 2;
    // "none" is a stored word and must not count as a source merely because the text is not empty.
    // An air conditioner outside adds nothing either.
    QTest::newRow("none and air conditioner") << "none" << "ac2stg" << 0;
    QTest::newRow("hydronic only") << "hydronic" << "ac" << 1;
    // Heat pumps come under several type names, with "hp" at the start or at the end, as in
    // hp2stg, varcaphp and multistghp.
    QTest::newRow("variable heat pump only") << "none" << "varcaphp" << 1;
    QTest::newRow("electric and multistage") << "electric" << "multistghp" << 2;
    QTest::newRow("absent") << "" << "" << 0;
}

void TestSystemData::heatSourceCount()
{
    QFETCH(QString, idusource);
    QFETCH(QString, odutype);
    QFETCH(int, count);
    // config/heatsource is another element and must not count.
    TQVSystemData record("<system><config><heatsource>gas</heatsource></config><profile><idusource>" + idusource
                         + "</idusource><odutype>" + odutype + "</odutype></profile></system>");
    QCOMPARE(record.getHeatSourceCount(), count);
}

// A core application is enough, as nothing here opens a window. The generated include below is
// needed because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestSystemData)
#include "tst_tqvsystemdata.moc"
