/*
 * Presents the settings of one system as typed properties over the text of an XML tree, addressed
 * by tag paths such as config/vacmint. Getters look up and parse that text when called and setters
 * write it back, so this code keeps no second copy that could go stale. Most simple pairs come
 * from macros, and the observable ones also emit a signal when the text changed. Larger methods
 * build on these accessors: the vacation setters keep two limits a deadband apart, and
 * clearVacation resets the zones that are on vacation. convertTemperatures rewrites stored values
 * in place and has to run while cfgem still holds the old units.
 */
#include "tqvsystemdata.h"

#include "data/model.h"
#include "data/mysolvaneutilityeventsdata.h"
#include "data/xmlvalueparsing.h"

#include <algorithm>
#include <cmath>

// Profile, dealer and configuration properties, and the remaining groups of
// config: humidity, window protection, vacation, utility events, energy and
// whole house.

// Observable text property: store, then notify with the old and the new value
// when the text changed.
#define TQV_OBSERVABLE_SETTER(setter, signal, ...)                         \
    void TQVSystemData::setter(const QString &value)                       \
    {                                                                      \
        if (const std::optional<QString> old = exchangeText({ __VA_ARGS__ }, value)) \
            emit signal(*old, value);                                      \
    }

// --- Profile ------------------------------------------------------------------

QString TQVSystemData::name() const
{
    return textAt({ "profile", "name" });
}

// The path passed here must match the one in name(), since nothing else ties the getter to the
// setter.
TQV_OBSERVABLE_SETTER(setName, nameChanged, "profile", "name")

QString TQVSystemData::brand() const
{
    return textAt({ "profile", "brand" });
}

// Cuts at the first dash only: "AB-1.2" gives "1.2" and "AB-1-2" gives "1-2". Text without a dash
// comes back whole, and absent text comes back empty.
QString TQVSystemData::firmware() const
{
    const QString text = textAt({ "profile", "firmware" });
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? text : text.mid(dash + 1);
}

QString TQVSystemData::iduType() const
{
    return textAt({ "profile", "idutype" });
}

QString TQVSystemData::iduSource() const
{
    return textAt({ "profile", "idusource" });
}

QString TQVSystemData::oduType() const
{
    return textAt({ "profile", "odutype" });
}

// Adds at most one for the indoor unit and one for the outdoor unit, so the result is 0, 1 or 2. A
// gas indoor unit with a two-stage heat pump gives 2. A type that is not listed here adds nothing,
// so a new heat pump type has to be added to this comparison to be counted.
int TQVSystemData::getHeatSourceCount() const
{
    int count = 0;
    const QString source = iduSource();
    if (source == IDU_SOURCE_GAS || source == IDU_SOURCE_ELECTRIC || source == IDU_SOURCE_HYDRONIC)
        ++count;
    const QString outdoor = oduType();
    if (outdoor == ODU_TYPE_HP1STG || outdoor == ODU_TYPE_HP2STG || outdoor == ODU_TYPE_VARCAPHP
        || outdoor == ODU_TYPE_MULTISTGHP || outdoor == ODU_TYPE_HP)
        ++count;
    return count;
}

// Fills the same structure as the other model data getters, but with present fixed to true and no
// empty result, because the profile is not asked whether this device exists.
TQVSystemData::ModelData TQVSystemData::getWallControlModelData() const
{
    ModelData data;
    data.present = true;
    data.model = textAt({ "profile", "model" });
    data.serial = textAt({ "profile", "serial" });
    // Drops the first four characters whatever they are, while firmware() cuts at a dash.
    // "ABC-1.2" gives "1.2" both ways, but "AB-1.2" would give ".2" here. Text of four characters
    // or fewer gives an empty version.
    data.version = textAt({ "profile", "firmware" }).mid(4);
    return data;
}

// Finds the board by comparing its id with the index written as decimal text. No matching element
// gives nullopt, while a board that is listed but marked not present still gives data, with
// present set to false. Callers therefore have to check both.
std::optional<TQVSystemData::ModelData> TQVSystemData::getZoneBoardModelData(int index) const
{
    const QDomElement board = childById(at({ "profile", "zoneboards" }), "board", QString::number(index));
    if (board.isNull())
        return std::nullopt;
    ModelData data;
    data.present = XmlValueParsing::getBoolean(TQVXml::childText(board, "present"));
    data.model = TQVXml::childText(board, "model");
    data.serial = TQVXml::childText(board, "serial");
    data.version = TQVXml::childText(board, "version");
    return data;
}

// Shared lookup behind getSamModelData and getNimModelData; the arguments are tag names directly
// under profile. The presence tag decides the outcome: empty or absent text means nothing is known
// and gives nullopt, while text that reads as false still gives a filled structure with present
// set to false.
std::optional<TQVSystemData::ModelData> TQVSystemData::profileModelData(const char *present, const char *model,
                                                                        const char *serial,
                                                                        const char *version) const
{
    const QString presentText = textAt({ "profile", present });
    if (presentText.isEmpty())
        return std::nullopt;
    ModelData data;
    data.present = XmlValueParsing::getBoolean(presentText);
    data.model = textAt({ "profile", model });
    data.serial = textAt({ "profile", serial });
    data.version = textAt({ "profile", version });
    return data;
}

std::optional<TQVSystemData::ModelData> TQVSystemData::getSamModelData() const
{
    return profileModelData("sampresent", "sammodel", "samserial", "samversion");
}

std::optional<TQVSystemData::ModelData> TQVSystemData::getNimModelData() const
{
    return profileModelData("nimpresent", "nimmodel", "nimserial", "nimversion");
}

// --- Dealer -------------------------------------------------------------------

QString TQVSystemData::dealerName() const
{
    return textAt({ "dealer", "name" });
}

QString TQVSystemData::dealerStreet1() const
{
    return textAt({ "dealer", "street1" });
}

QString TQVSystemData::dealerStreet2() const
{
    return textAt({ "dealer", "street2" });
}

QString TQVSystemData::dealerPhone() const
{
    return textAt({ "dealer", "phone" });
}

QString TQVSystemData::dealerURL() const
{
    return textAt({ "dealer", "url" });
}

// --- Installer's settings -----------------------------------------------------

bool TQVSystemData::cfgauto() const
{
    return textAt({ "dealer_config", "cfgauto" }) == ON;
}

// An absent or empty type counts as TYPE_HEAT_COOL, so dehumidEnabled() is true on a system where
// the type was never set.
QString TQVSystemData::cfgtype() const
{
    const QString type = textAt({ "dealer_config", "cfgtype" });
    return type.isEmpty() ? TYPE_HEAT_COOL : type;
}

bool TQVSystemData::programmingEnabled() const
{
    return textAt({ "dealer_config", "cfgpgm" }) == ON;
}

bool TQVSystemData::cfghumid() const
{
    return textAt({ "dealer_config", "cfghumid" }) == ON;
}

bool TQVSystemData::humidEnabled() const
{
    return cfghumid();
}

// Depends on the system type being able to cool, not on a switch of its own, unlike
// humidEnabled(), which follows cfghumid.
bool TQVSystemData::dehumidEnabled() const
{
    const QString type = cfgtype();
    return type == TYPE_COOL || type == TYPE_HEAT_COOL;
}

double TQVSystemData::serviceReminderInterval() const
{
    return XmlValueParsing::readNumber(textAt({ "dealer_config", "serviceInterval" }));
}

// Zero and negative intervals mean off. An interval that reads as NaN also means off, since NaN >
// 0 is false.
bool TQVSystemData::serviceReminderEnabled() const
{
    return serviceReminderInterval() > 0;
}

// --- User's plain settings ----------------------------------------------------

QString TQVSystemData::mode() const
{
    return textAt({ "config", "mode" });
}

TQV_OBSERVABLE_SETTER(setMode, modeChanged, "config", "mode")

QString TQVSystemData::fan() const
{
    return textAt({ "config", "fan" });
}

// Returns the raw text of config/cfgauto. The bool cfgauto() reads a tag of the same name under
// dealer_config, so the two can differ.
QString TQVSystemData::autoEnabled() const
{
    return textAt({ "config", "cfgauto" });
}

bool TQVSystemData::cfgvent() const
{
    return textAt({ "config", "cfgvent" }) == ON;
}

bool TQVSystemData::cfguv() const
{
    return textAt({ "config", "cfguv" }) == ON;
}

// Any text other than TIME_FORMAT_24, including none at all, reads as the 12-hour format, so
// callers have just two values to handle.
QString TQVSystemData::timeFormat() const
{
    return textAt({ "config", "timeFormat" }) == TIME_FORMAT_24 ? TIME_FORMAT_24 : TIME_FORMAT_12;
}

// Defines a getter and a setter over one path, given as the trailing arguments, so both are sure
// to use the same element. The setter emits no signal of its own; use TQV_OBSERVABLE_PROPERTY
// where listeners need to hear of a change.
#define TQV_TEXT_PROPERTY(getter, setter, ...)                             \
    QString TQVSystemData::getter() const { return textAt({ __VA_ARGS__ }); } \
    void TQVSystemData::setter(const QString &value) { writeText({ __VA_ARGS__ }, value); }

// Same pair as above, but the setter goes through exchangeText and emits the signal with the old
// and the new text. Writing the text already stored emits nothing, which keeps a listener that
// writes the value back from looping.
#define TQV_OBSERVABLE_PROPERTY(getter, setter, signal, ...)               \
    QString TQVSystemData::getter() const { return textAt({ __VA_ARGS__ }); } \
    TQV_OBSERVABLE_SETTER(setter, signal, __VA_ARGS__)

// Reads through getBoolean and writes through writeFlag, so the spelling of a stored flag is
// decided by those two helpers and not at each use.
#define TQV_FLAG_PROPERTY(getter, setter, ...)                             \
    bool TQVSystemData::getter() const { return XmlValueParsing::getBoolean(textAt({ __VA_ARGS__ })); } \
    void TQVSystemData::setter(bool value) { writeFlag({ __VA_ARGS__ }, value); }

// Reads with readLeadingDecimal, whereas vacmint, erate and similar getters use readNumber. Keep
// the reader when moving a property, because convertTemperatures reads these utility event tags by
// the same rule.
#define TQV_LEADING_NUMBER_PROPERTY(getter, setter, ...)                   \
    double TQVSystemData::getter() const { return XmlValueParsing::readLeadingDecimal(textAt({ __VA_ARGS__ })); } \
    void TQVSystemData::setter(double value) { writeNumber({ __VA_ARGS__ }, value); }

// In this run only the four reminders notify listeners.
TQV_TEXT_PROPERTY(sound, setSound, "config", "sound")
TQV_TEXT_PROPERTY(volume, setVolume, "config", "volume")
TQV_TEXT_PROPERTY(soundType, setSoundType, "config", "soundType")
TQV_TEXT_PROPERTY(screensaver, setScreensaver, "config", "screensaver")
TQV_TEXT_PROPERTY(blight, setBlight, "config", "blight")
TQV_OBSERVABLE_PROPERTY(filterReminder, setFilterReminder, filterReminderChanged, "config", "filtrrmd")
TQV_OBSERVABLE_PROPERTY(uvReminder, setUvReminder, uvReminderChanged, "config", "uvrmd")
TQV_OBSERVABLE_PROPERTY(humidifierReminder, setHumidifierReminder, humidifierReminderChanged, "config", "humrmd")
TQV_OBSERVABLE_PROPERTY(ventilatorReminder, setVentilatorReminder, ventilatorReminderChanged, "config", "ventrmd")
TQV_TEXT_PROPERTY(humidSetpoint, setHumidSetpoint, "config", "humSetpoint")
TQV_TEXT_PROPERTY(dehumidSetpoint, setDehumidSetpoint, "config", "dehumSetpoint")

// --- Humidity groups ----------------------------------------------------------

TQV_OBSERVABLE_PROPERTY(humidifyHomeMode, setHumidifyHomeMode, humidifyHomeModeChanged, "config", "humidityHome", "humid")
TQV_TEXT_PROPERTY(humidifyAwayMode, setHumidifyAwayMode, "config", "humidityAway", "humid")

void TQVSystemData::setHumidifyVacationMode(const QString &value)
{
    // Written out by hand because TQV_TEXT_PROPERTY would define a getter as well.
    writeText({ "config", "humidityVacation", "humid" }, value);
}

// The home, away and vacation groups hold the same child tags, so only the middle path element
// tells them apart, and a wrong one would still compile and touch another group's value. For the
// set points and the overcool setting, the home and away setters notify while the vacation ones do
// not.
TQV_OBSERVABLE_PROPERTY(humidifyHomeSetPoint, setHumidifyHomeSetPoint, humidifyHomeSetPointChanged, "config", "humidityHome", "rhtg")
TQV_OBSERVABLE_PROPERTY(humidifyAwaySetPoint, setHumidifyAwaySetPoint, humidifyAwaySetPointChanged, "config", "humidityAway", "rhtg")
TQV_TEXT_PROPERTY(humidifyVacationSetPoint, setHumidifyVacationSetPoint, "config", "humidityVacation", "rhtg")
TQV_OBSERVABLE_PROPERTY(dehumidifyHomeSetPoint, setDehumidifyHomeSetPoint, dehumidifyHomeSetPointChanged, "config", "humidityHome", "rclg")
TQV_OBSERVABLE_PROPERTY(dehumidifyAwaySetPoint, setDehumidifyAwaySetPoint, dehumidifyAwaySetPointChanged, "config", "humidityAway", "rclg")
TQV_TEXT_PROPERTY(dehumidifyVacationSetPoint, setDehumidifyVacationSetPoint, "config", "humidityVacation", "rclg")
TQV_OBSERVABLE_PROPERTY(dehumidifyOvercoolHome, setDehumidifyOvercoolHome, dehumidifyOvercoolHomeChanged, "config", "humidityHome", "rclgovercool")
TQV_OBSERVABLE_PROPERTY(dehumidifyOvercoolAway, setDehumidifyOvercoolAway, dehumidifyOvercoolAwayChanged, "config", "humidityAway", "rclgovercool")
TQV_TEXT_PROPERTY(dehumidifyOvercoolVacation, setDehumidifyOvercoolVacation, "config", "humidityVacation", "rclgovercool")
TQV_FLAG_PROPERTY(humidifyHomeHumidifier, setHumidifyHomeHumidifier, "config", "humidityHome", "humidifier")
TQV_FLAG_PROPERTY(humidifyAwayHumidifier, setHumidifyAwayHumidifier, "config", "humidityAway", "humidifier")
TQV_FLAG_PROPERTY(humidifyVacationHumidifier, setHumidifyVacationHumidifier, "config", "humidityVacation", "humidifier")
TQV_TEXT_PROPERTY(humidifyVentilatorHome, setHumidifyVentilatorHome, "config", "humidityHome", "venthtg")
TQV_TEXT_PROPERTY(humidifyVentilatorAway, setHumidifyVentilatorAway, "config", "humidityAway", "venthtg")
TQV_TEXT_PROPERTY(humidifyVentilatorVacation, setHumidifyVentilatorVacation, "config", "humidityVacation", "venthtg")
TQV_TEXT_PROPERTY(humidifyVentilatorSpeedHome, setHumidifyVentilatorSpeedHome, "config", "humidityHome", "ventspdhtg")
TQV_TEXT_PROPERTY(humidifyVentilatorSpeedAway, setHumidifyVentilatorSpeedAway, "config", "humidityAway", "ventspdhtg")
TQV_TEXT_PROPERTY(humidifyVentilatorSpeedVacation, setHumidifyVentilatorSpeedVacation, "config", "humidityVacation", "ventspdhtg")
TQV_TEXT_PROPERTY(dehumidifyVentilatorHome, setDehumidifyVentilatorHome, "config", "humidityHome", "ventclg")
TQV_TEXT_PROPERTY(dehumidifyVentilatorAway, setDehumidifyVentilatorAway, "config", "humidityAway", "ventclg")
TQV_TEXT_PROPERTY(dehumidifyVentilatorVacation, setDehumidifyVentilatorVacation, "config", "humidityVacation", "ventclg")
TQV_TEXT_PROPERTY(dehumidifyVentilatorSpeedHome, setDehumidifyVentilatorSpeedHome, "config", "humidityHome", "ventspdclg")
TQV_TEXT_PROPERTY(dehumidifyVentilatorSpeedAway, setDehumidifyVentilatorSpeedAway, "config", "humidityAway", "ventspdclg")
TQV_TEXT_PROPERTY(dehumidifyVentilatorSpeedVacation, setDehumidifyVentilatorSpeedVacation, "config", "humidityVacation", "ventspdclg")

// --- Window protection --------------------------------------------------------

TQV_FLAG_PROPERTY(windowProtectEnabled, setWindowProtectEnabled, "config", "windowprotect", "enabled")
TQV_FLAG_PROPERTY(windowProtectVentilator, setWindowProtectVentilator, "config", "windowprotect", "ventprotect")

int TQVSystemData::windowProtectHumidificationTarget() const
{
    return XmlValueParsing::readLeadingInteger(textAt({ "config", "windowprotect", "rhtg" }));
}

void TQVSystemData::setWindowProtectHumidificationTarget(int value)
{
    // Writes plain decimal digits, which the integer reader in the getter takes back unchanged.
    writeText({ "config", "windowprotect", "rhtg" }, QString::number(value));
}

// --- Vacation -----------------------------------------------------------------

TQV_TEXT_PROPERTY(vacat, setVacat, "config", "vacat")
TQV_TEXT_PROPERTY(vacstart, setVacstart, "config", "vacstart")
TQV_TEXT_PROPERTY(vacend, setVacend, "config", "vacend")
TQV_TEXT_PROPERTY(vacfan, setVacfan, "config", "vacfan")

double TQVSystemData::vacmint() const
{
    return XmlValueParsing::readNumber(textAt({ "config", "vacmint" }));
}

double TQVSystemData::vacmaxt() const
{
    return XmlValueParsing::readNumber(textAt({ "config", "vacmaxt" }));
}

// Stores the lower vacation limit and, if it comes too close, pushes the upper one up. With a
// deadband of 4 and vacmaxt at 78, setting 76 needs 80, so the pair becomes 76 and 80; setting 70
// leaves 78 alone. If vacmaxt reads as NaN, the comparison is false and only vacmint is written.
void TQVSystemData::setVacmint(double temp)
{
    // NaN would fail both comparisons below and be stored by the last branch.
    if (!std::isfinite(temp))
        return;
    const int db = deadband();
    if (temp < TEMP_MIN_F) {
        writeNumber({ "config", "vacmint" }, TEMP_MIN_F);
    } else if (temp + db > vacmaxt()) {
        double pushed = temp + db;
        // The upper limit has no room left, so it stops at the maximum and the requested value
        // gives way instead. If TEMP_MAX_F were 90 and the deadband 4, a request for 88 would push
        // to 92 and end as 86 and 90.
        if (pushed > TEMP_MAX_F) {
            pushed = TEMP_MAX_F;
            temp = TEMP_MAX_F - db;
        }
        writeNumber({ "config", "vacmint" }, temp);
        // The pair is exactly a deadband apart, so the cool side takes it as it is.
        writeNumber({ "config", "vacmaxt" }, pushed);
    } else {
        writeNumber({ "config", "vacmint" }, temp);
    }
}

// Mirror of setVacmint: the upper limit is stored and the lower one is pushed down when needed.
// With a deadband of 4 and vacmint at 60, setting 62 gives 58 and 62.
void TQVSystemData::setVacmaxt(double temp)
{
    if (!std::isfinite(temp))
        return;
    const int db = deadband();
    if (temp > TEMP_MAX_F) {
        writeNumber({ "config", "vacmaxt" }, TEMP_MAX_F);
    } else if (temp - db < vacmint()) {
        double pushed = temp - db;
        // At the bottom of the range the requested value is raised instead. If TEMP_MIN_F were 40
        // and the deadband 4, a request for 42 would push to 38 and end as 40 and 44.
        if (pushed < TEMP_MIN_F) {
            pushed = TEMP_MIN_F;
            temp = TEMP_MIN_F + db;
        }
        writeNumber({ "config", "vacmaxt" }, temp);
        // Written directly and not through setVacmint, which would check the pair again and could
        // move the value just stored.
        writeNumber({ "config", "vacmint" }, pushed);
    } else {
        writeNumber({ "config", "vacmaxt" }, temp);
    }
}

// The returned elements are handles to the nodes in the tree, as QDomElement shares its data, so
// changing one changes the stored settings. The list is empty when there are no zones or none is
// held on vacation.
QList<QDomElement> TQVSystemData::vacationZones() const
{
    QList<QDomElement> zones;
    const QDomElement zonesElement = at({ "config", "zones" });
    for (QDomElement e = zonesElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("zone") && TQVXml::childText(e, "holdActivity") == ACTIVITY_VACATION)
            zones.append(e);
    }
    return zones;
}

// Turns vacation off, blanks its start and end, and releases the zones it was holding. Zones held
// for another activity keep their hold. The vacation temperatures and fan setting stay stored.
void TQVSystemData::clearVacation()
{
    setVacat(VACATION_MODE_OFF);
    setVacstart(QString());
    setVacend(QString());
    for (int id = 1; id <= MAX_ZONE_ID; ++id) {
        // This test has to come before the resets below, as the first of them clears the text it
        // looks at.
        if (getZoneHoldActivity(id) != ACTIVITY_VACATION)
            continue;
        setZoneHoldActivity(id, QString());
        setZoneHold(id, HOLD_OFF);
        setZoneHoldTime(id, QString());
    }
}

// Overwrites the set points and fan of one zone's activity with the vacation values: vacmint
// becomes the heating set point htsp and vacmaxt the cooling set point clsp. Does nothing when the
// zone or the activity is not found.
void TQVSystemData::copyZoneVacationActivity(int index, const QString &targetActivity)
{
    QDomElement activity = zoneActivity(index, targetActivity);
    if (activity.isNull())
        return;
    // Set points that are absent, empty or not numbers are not copied, so no
    // made-up 0 or "NaN" lands in the activity.
    auto copyNumber = [&](const char *from, const char *to) {
        const QString text = textAt({ "config", from });
        const double value = XmlValueParsing::readNumber(text);
        if (!text.trimmed().isEmpty() && std::isfinite(value))
            TQVXml::setText(TQVXml::ensureChild(activity, to), formatNumber(value));
    };
    copyNumber("vacmint", "htsp");
    copyNumber("vacmaxt", "clsp");
    // Unlike the set points, the fan text is copied without a check, so an empty vacfan empties
    // the activity's fan.
    TQVXml::setText(TQVXml::ensureChild(activity, "fan"), vacfan());
}

// --- Utility events -----------------------------------------------------------

bool TQVSystemData::utilityEventEnabled() const
{
    return XmlValueParsing::getBoolean(textAt({ "config", "utilityEvent", "enabled" }));
}

void TQVSystemData::setUtilityEventEnabled(bool value)
{
    // Spells the flag out as "true" or "false" here and does not use writeFlag, which the other
    // flag setters rely on.
    writeText({ "config", "utilityEvent", "enabled" }, value ? QStringLiteral("true") : QStringLiteral("false"));
}

TQV_TEXT_PROPERTY(utilityEventPriceResp, setUtilityEventPriceResp, "config", "utilityEvent", "priceResp")
TQV_TEXT_PROPERTY(utilityEventDemandResp, setUtilityEventDemandResp, "config", "utilityEvent", "demandResp")

int TQVSystemData::utilityEventPriceLimit() const
{
    return XmlValueParsing::readLeadingInteger(textAt({ "config", "utilityEvent", "priceLimit" }));
}

void TQVSystemData::setUtilityEventPriceLimit(int value)
{
    writeText({ "config", "utilityEvent", "priceLimit" }, QString::number(value));
}

TQV_LEADING_NUMBER_PROPERTY(utilityEventPriceOffset, setUtilityEventPriceOffset, "config", "utilityEvent", "priceOffset")
TQV_LEADING_NUMBER_PROPERTY(utilityEventDemandOffset, setUtilityEventDemandOffset, "config", "utilityEvent", "demandOffset")
TQV_LEADING_NUMBER_PROPERTY(utilityEventPriceHtAbs, setUtilityEventPriceHtAbs, "config", "utilityEvent", "priceHtAbs")
TQV_LEADING_NUMBER_PROPERTY(utilityEventPriceClAbs, setUtilityEventPriceClAbs, "config", "utilityEvent", "priceClAbs")
TQV_LEADING_NUMBER_PROPERTY(utilityEventDemandHtAbs, setUtilityEventDemandHtAbs, "config", "utilityEvent", "demandHtAbs")
TQV_LEADING_NUMBER_PROPERTY(utilityEventDemandClAbs, setUtilityEventDemandClAbs, "config", "utilityEvent", "demandClAbs")
TQV_LEADING_NUMBER_PROPERTY(utilityEventMinLimit, setUtilityEventMinLimit, "config", "utilityEvent", "minLimit")
TQV_LEADING_NUMBER_PROPERTY(utilityEventMaxLimit, setUtilityEventMaxLimit, "config", "utilityEvent", "maxLimit")
TQV_FLAG_PROPERTY(utilityEventRestoreDefaults, setUtilityEventRestoreDefaults, "config", "utilityEvent", "restoreDefaults")

namespace {

// The value held at or above (below) a limit. A limit that is absent or no
// number bounds nothing; a value that is no number stays so.
double notBelow(double value, double limit)
{
    // With a limit of 60, 58 becomes 60 and 64 stays 64; notAbove does the same from the other
    // side.
    return std::isnan(limit) || std::isnan(value) ? value : std::max(value, limit);
}

double notAbove(double value, double limit)
{
    return std::isnan(limit) || std::isnan(value) ? value : std::min(value, limit);
}

} // namespace

// Works out the heating and cooling set points for a price or demand event. With UE_OFFSET the
// given temperatures are relaxed and then limited: heat 68 and cool 76 with an offset of 4, a
// minimum of 60 and a maximum of 78 give 64 and 78, as 80 is above the maximum. Gives nullopt when
// there is no utilityEvent group or the type is neither price nor demand.
std::optional<TQVSystemData::UtilityEventTemperatures>
TQVSystemData::getUtilityEventTemperatures(const QString &type, double heat, double cool) const
{
    if (at({ "config", "utilityEvent" }).isNull())
        return std::nullopt;
    QString response;
    double offset = 0;
    UtilityEventTemperatures absolute;
    if (type == MySolvaneUtilityEventsData::UTILITY_TYPE_PRICE) {
        response = utilityEventPriceResp();
        offset = utilityEventPriceOffset();
        // Brace initialisation goes by position, so the heating value has to come first, as in the
        // returned offset pair below.
        absolute = { utilityEventPriceHtAbs(), utilityEventPriceClAbs() };
    } else if (type == MySolvaneUtilityEventsData::UTILITY_TYPE_DEMAND) {
        response = utilityEventDemandResp();
        offset = utilityEventDemandOffset();
        absolute = { utilityEventDemandHtAbs(), utilityEventDemandClAbs() };
    } else {
        return std::nullopt;
    }
    if (response == UE_OFFSET)
        return UtilityEventTemperatures { notBelow(heat - offset, utilityEventMinLimit()),
                                          notAbove(cool + offset, utilityEventMaxLimit()) };
    // Any response other than UE_OFFSET ends here, including an empty one. The stored absolute
    // values are returned as they are: heat, cool and the minimum and maximum limits play no part.
    return absolute;
}

// --- Energy -------------------------------------------------------------------

double TQVSystemData::erate() const
{
    return XmlValueParsing::readNumber(textAt({ "config", "erate" }));
}

void TQVSystemData::setErate(double value)
{
    writeNumber({ "config", "erate" }, value);
}

double TQVSystemData::grate() const
{
    return XmlValueParsing::readNumber(textAt({ "config", "grate" }));
}

void TQVSystemData::setGrate(double value)
{
    writeNumber({ "config", "grate" }, value);
}

TQV_TEXT_PROPERTY(fueltype, setFueltype, "config", "fueltype")
TQV_TEXT_PROPERTY(gasunit, setGasunit, "config", "gasunit")
TQV_TEXT_PROPERTY(heatSource, setHeatSource, "config", "heatsource")

// --- Whole house --------------------------------------------------------------

TQV_TEXT_PROPERTY(wholeHouseHoldActivity, setWholeHouseHoldActivity, "config", "wholeHouse", "holdActivity")
TQV_FLAG_PROPERTY(wholeHouseHold, setWholeHouseHold, "config", "wholeHouse", "hold")
TQV_TEXT_PROPERTY(wholeHouseHoldTime, setWholeHouseHoldTime, "config", "wholeHouse", "otmr")

int TQVSystemData::getBacklight(const QString &activityId) const
{
    const QDomElement activity = childById(at({ "config", "wholeHouse", "activities" }), "activity", activityId);
    return XmlValueParsing::readLeadingInteger(TQVXml::childText(activity, "blight"));
}

// Sets the brightness of one whole house activity. If the group is still empty, it is first filled
// with all five activities at the general brightness, so the others do not end up without a value.
// With blight at 60, setting ACTIVITY_SLEEP to 20 leaves the other four at 60.
void TQVSystemData::setBacklight(const QString &activityId, int value)
{
    QDomElement wholeHouse = ensure({ "config", "wholeHouse" });
    if (wholeHouse.isNull())
        return;
    // Looks for child elements only, so whitespace text inside the group still counts as empty.
    // Once any child element exists, the group is left as it is and this filling is skipped.
    if (wholeHouse.firstChildElement().isNull()) {
        QDomDocument doc = wholeHouse.ownerDocument();
        // These three are created without text and so read as not set; they come before the
        // activities element in document order.
        for (const char *name : { "holdActivity", "hold", "otmr" })
            wholeHouse.appendChild(doc.createElement(QLatin1String(name)));
        QDomElement activities = wholeHouse.appendChild(doc.createElement(QStringLiteral("activities"))).toElement();
        const QString current = blight();
        for (const QString &id : { ACTIVITY_WAKE, ACTIVITY_AWAY, ACTIVITY_HOME, ACTIVITY_SLEEP, ACTIVITY_MANUAL }) {
            QDomElement activity = activities.appendChild(doc.createElement(QStringLiteral("activity"))).toElement();
            activity.setAttribute(QStringLiteral("id"), id);
            TQVXml::setText(activity.appendChild(doc.createElement(QStringLiteral("blight"))).toElement(), current);
        }
    }
    // Looked up only after the filling above, so that an activity just created is found and its
    // copied brightness replaced.
    const QDomElement activity = childById(TQVXml::child(wholeHouse, "activities"), "activity", activityId);
    TQVXml::setText(TQVXml::ensureChild(activity, "blight"), QString::number(value));
}

// --- Unit conversion of the stored comfort temperatures -----------------------

void TQVSystemData::convertTemperatures(const QString &units)
{
    if (cfgem() == units)
        return;
    const bool toCelsius = units == UNITS_C;
    // Units that are neither Celsius nor Fahrenheit are refused before any value is touched.
    if (!toCelsius && units != UNITS_F)
        return;
    auto conv = [toCelsius](double value) {
        return toCelsius ? Model::convertFToC(value) : Model::convertCToF(value);
    };
    // An offset is a difference between temperatures, so it must not get the 32-degree shift that
    // conv applies. Going to Celsius it is halved, rounded down and capped at 5: 7 gives 3 and 12
    // gives 5. A negative result becomes 0.
    auto offset = [toCelsius](double value) {
        const double converted = toCelsius ? std::min(std::floor(value / 2), 5.0) : std::min(value, 9.0);
        return std::max(converted, 0.0);
    };
    // Each value is read by its own rule; one that is absent, empty or not a
    // number stays as it is.
    auto convert = [](QDomElement element, double (*read)(QStringView), auto &&change) {
        if (element.isNull())
            return;
        const QString text = element.text();
        if (text.trimmed().isEmpty())
            return;
        const double value = read(text);
        if (!std::isfinite(value))
            return;
        const double converted = change(value);
        if (std::isfinite(converted))
            TQVXml::setText(element, formatNumber(converted));
    };

    // The texts are replaced directly and not through setVacmint and setVacmaxt, whose deadband
    // check would compare a converted limit with one still in the old units.
    convert(at({ "config", "vacmint" }), XmlValueParsing::readNumber, conv);
    convert(at({ "config", "vacmaxt" }), XmlValueParsing::readNumber, conv);

    const QDomElement event = at({ "config", "utilityEvent" });
    // Rounded down after conversion, so 21.5 is stored as 21. The vacation and zone set points do
    // not get this rounding.
    for (const char *name : { "priceHtAbs", "priceClAbs", "demandHtAbs", "demandClAbs", "minLimit", "maxLimit" })
        convert(TQVXml::child(event, name), XmlValueParsing::readLeadingDecimal, [&](double v) { return std::floor(conv(v)); });
    for (const char *name : { "priceOffset", "demandOffset" })
        convert(TQVXml::child(event, name), XmlValueParsing::readLeadingDecimal, offset);

    const QDomElement zonesElement = at({ "config", "zones" });
    // Walks the elements themselves and not the ids from 1 to MAX_ZONE_ID, so a zone is converted
    // whatever its id is, and the same holds for its activities.
    for (QDomElement z = zonesElement.firstChildElement(); !z.isNull(); z = z.nextSiblingElement()) {
        if (z.tagName() != QLatin1String("zone"))
            continue;
        const QDomElement activities = TQVXml::child(z, "activities");
        for (QDomElement a = activities.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) {
            if (a.tagName() != QLatin1String("activity"))
                continue;
            convert(TQVXml::child(a, "htsp"), XmlValueParsing::readNumber, conv);
            convert(TQVXml::child(a, "clsp"), XmlValueParsing::readNumber, conv);
        }
    }
}

// --- Fan modes ----------------------------------------------------------------

QString TQVSystemData::getNextFanMode(const QString &mode)
{
    const qsizetype i = FAN_MODES.indexOf(mode);
    if (i < 0)
        return FAN_MODE_AUTO;
    return FAN_MODES.at((i + 1) % FAN_MODES.size());
}

// Steps backward with the same wrap; an unknown mode gives FAN_MODE_HIGH.
QString TQVSystemData::getPreviousFanMode(const QString &mode)
{
    const qsizetype i = FAN_MODES.indexOf(mode);
    if (i < 0)
        return FAN_MODE_HIGH;
    // The size is added first because % keeps a negative sign in C++: index 0 would give -1, which
    // is no valid position. In a list of four it gives (0 + 4 - 1) % 4 = 3.
    return FAN_MODES.at((i + FAN_MODES.size() - 1) % FAN_MODES.size());
}

#undef TQV_LEADING_NUMBER_PROPERTY
#undef TQV_FLAG_PROPERTY
#undef TQV_OBSERVABLE_PROPERTY
#undef TQV_TEXT_PROPERTY
#undef TQV_OBSERVABLE_SETTER
