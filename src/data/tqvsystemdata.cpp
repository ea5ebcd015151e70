/*
 * Reads and edits a system document in place, so a setter's change is in the tree at once and
 * every later getter sees it. Elements are found by a path from the root or by tag and id, and a
 * missing one gives a null element that readers turn into an empty text, dashes or a number rule's
 * result. The set-point setters keep heating and cooling a deadband apart by moving the other
 * value when needed. The copy methods replace whole subtrees with deep clones, so source and
 * target never share nodes.
 */
#include "tqvsystemdata.h"

#include "data/model.h"
#include "data/tqvxml.h"
#include "data/xmlvalueparsing.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

// Document layout, zones, holds, set-point rules, zone activities and the
// schedule. The profile, dealer and configuration properties and the remaining
// groups of config are in tqvsystemdata_properties.cpp.

namespace {

// Every ordered comparison with NaN is false, which the set-point rules use: an unknown opposite
// set point never causes a push.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
const QString DASHES = QStringLiteral("--");
const QString ID = QStringLiteral("id");

// Minutes of a strict 24-hour "HH:MM" text, the only form the writer takes.
std::optional<qint64> strictClockMinutes(const QString &text)
{
    static const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):([0-5][0-9])")));
    // The pattern is anchored at both ends, so "7:30", "24:00" and "07:30 " are all refused.
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return Model::getMinutesFromMilitaryTime(text);
}

QString clockText(qint64 minutes)
{
    // Wraps into one day; the second modulo is needed because % keeps the sign in C++. For example
    // -15 becomes 1425, written "23:45", and 1450 becomes 10, written "00:10".
    const int m = int(((minutes % 1440) + 1440) % 1440);
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

// Tells an id that is no whole number (nullopt) from the id "0", which toInt alone would both give
// as 0.
std::optional<int> wholeId(const QString &id)
{
    bool ok = false;
    const int value = id.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

double celsiusGrid(double fahrenheit)
{
    // Goes to Celsius in steps of 0.5 and back to Fahrenheit in steps of 0.0625, so the result is
    // still Fahrenheit, the unit the document stores.
    return Model::convertCToF(Model::convertFToC(fahrenheit, 0.5), 0.0625);
}

} // namespace

TQVSystemData::TQVSystemData(const QString &text, QObject *parent) : TQVData(text, parent) { }

TQVSystemData::TQVSystemData(const TQVDataPtr &result, QObject *parent) : TQVData(result, parent) { }

void TQVSystemData::parseXML()
{
    TQVData::parseXML();
}

// Gives an independent record: later edits on either side do not reach the other, which is what
// lets Model keep one as a restore point. The raw text and the response time are not carried over.
TQVSystemDataPtr TQVSystemData::copy() const
{
    TQVSystemDataPtr result = TQVSystemDataPtr::create();
    result->adoptTree(TQVXml::deepCopy(xml()));
    return result;
}

// --- Number rules and tree helpers ------------------------------------------

QString TQVSystemData::formatNumber(double value)
{
    // Negative zero also equals 0, so it is written as "0" and not "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Uses the fewest digits that read back to the same double, without an exponent: 70.0 gives
    // "70" and 69.8125 gives "69.8125".
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Looks at direct children and returns the first match, so with duplicate ids the later ones are
// out of reach.
QDomElement TQVSystemData::childById(const QDomElement &parent, const char *name, const QString &id)
{
    if (parent.isNull())
        return QDomElement();
    const QLatin1String wanted(name);
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // attribute() gives an empty text for a missing attribute; without hasAttribute an empty
        // id would match an element that has no id.
        if (e.tagName() == wanted && e.hasAttribute(ID) && e.attribute(ID) == id)
            return e;
    }
    return QDomElement();
}

void TQVSystemData::writeNumber(QDomElement owner, const char *name, double value)
{
    // NaN or infinity leaves the owner untouched and does not even create the child.
    if (std::isfinite(value))
        TQVXml::setText(TQVXml::ensureChild(owner, name), formatNumber(value));
}

// Follows the names down from the root and stops at the first gap with a null element. It adds
// nothing, so getters can use it without changing the document that will be sent.
QDomElement TQVSystemData::at(Path path) const
{
    QDomElement e = root();
    for (const char *name : path) {
        e = TQVXml::child(e, name);
        if (e.isNull())
            break;
    }
    return e;
}

// The writing counterpart of at(): elements missing along the path are created, so a call alters
// the tree even if no text is set afterwards.
QDomElement TQVSystemData::ensure(Path path)
{
    QDomElement e = root();
    for (const char *name : path) {
        e = TQVXml::ensureChild(e, name);
        if (e.isNull())
            break;
    }
    return e;
}

QString TQVSystemData::textAt(Path path) const
{
    return TQVXml::text(at(path));
}

bool TQVSystemData::writeText(Path path, const QString &text)
{
    QDomElement e = ensure(path);
    if (e.isNull())
        return false;
    TQVXml::setText(e, text);
    return true;
}

bool TQVSystemData::writeNumber(Path path, double value)
{
    if (!std::isfinite(value))
        return false;
    return writeText(path, formatNumber(value));
}

bool TQVSystemData::writeFlag(Path path, bool value)
{
    return writeText(path, value ? ON : OFF);
}

// Returns the previous text if the document was changed, nullopt if the text was the same already
// or could not be written. A previous text that was empty is still a present value, so test the
// optional and not the string.
std::optional<QString> TQVSystemData::exchangeText(Path path, const QString &text)
{
    const QString old = textAt(path);
    if (old == text || !writeText(path, text))
        return std::nullopt;
    return old;
}

// The index is the zone's id attribute, not its position: index 2 finds the zone with id "2"
// wherever it stands.
QDomElement TQVSystemData::zone(int index) const
{
    return childById(at({ "config", "zones" }), "zone", QString::number(index));
}

QDomElement TQVSystemData::zoneActivity(int index, const QString &activity) const
{
    return childById(TQVXml::child(zone(index), "activities"), "activity", activity);
}

QDomElement TQVSystemData::zoneDay(int index, const QString &day) const
{
    return childById(TQVXml::child(zone(index), "program"), "day", day);
}

QDomElement TQVSystemData::zonePeriod(int index, const QString &day, const QString &activity) const
{
    return childById(zoneDay(index, day), "period", activity);
}

// Turns a stored Fahrenheit text into display text. An empty text gives dashes unless emptyIsZero
// sends it on to be read as a number, and a text that is no number is returned as it stands. Units
// other than UNITS_F take the Celsius path.
QString TQVSystemData::setPointText(const QString &stored, const QString &units, bool emptyIsZero)
{
    if (stored.isEmpty() && !emptyIsZero)
        return DASHES;
    const double value = XmlValueParsing::readNumber(stored);
    if (std::isnan(value))
        return stored;
    // Fahrenheit is shown in whole degrees, so a stored "69.8125" appears as "70".
    if (units == UNITS_F)
        return formatNumber(XmlValueParsing::roundHalfUp(value));
    const double celsius = Model::convertFToC(value, 0.5);
    if (!std::isfinite(celsius))
        return stored;
    return QString::number(celsius + 0.0, 'f', 1); // + 0.0 turns -0 into 0
}

// The opposite set point as the push rules see it, in whole degrees; NaN means there is none to
// keep a distance from.
double TQVSystemData::otherSetPoint(const QString &stored, bool emptyIsZero)
{
    if (stored.isEmpty() && !emptyIsZero)
        return NaN;
    const double value = XmlValueParsing::readNumber(stored);
    return std::isnan(value) ? NaN : XmlValueParsing::roundHalfUp(value);
}

// --- Zones in use, units and limits -------------------------------------------

double TQVSystemData::zonesUsed() const
{
    return XmlValueParsing::readNumber(textAt({ "dealer_config", "zonesused" }));
}

bool TQVSystemData::zoningEnabled() const
{
    // A count that is no number compares false here, so zoning then counts as off.
    return textAt({ "dealer_config", "cfgzoning" }) == ON && zonesUsed() > 1;
}

// Returns as many entries as zonesUsed() asks for, in document order. With a count of 3 and two
// zone elements the third entry is a null element, so callers must check each one.
QList<QDomElement> TQVSystemData::enabledZones() const
{
    QList<QDomElement> zones;
    const QDomElement zonesElement = at({ "config", "zones" });
    for (QDomElement e = zonesElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("zone"))
            zones.append(e);
    }
    const double used = zonesUsed();
    // Written as a negation so that NaN is caught along with zero and negative counts.
    if (!(used > 0))
        return {};
    // A count beyond every zone the document or a system can have would only
    // pile up empty entries.
    const double cap = double(std::max<qsizetype>(zones.size(), MAX_ZONE_ID));
    // A fraction rounds up, 2.5 giving 3. The cap is applied while the value is still a double,
    // because converting an infinite or huge double to an integer is undefined.
    const qsizetype count = qsizetype(std::min(std::ceil(used), cap));
    zones.resize(count);
    return zones;
}

QString TQVSystemData::cfgem() const
{
    const QString units = textAt({ "dealer_config", "cfgem" });
    return units.isEmpty() ? UNITS_F : units;
}

void TQVSystemData::setCfgem(const QString &units)
{
    writeText({ "dealer_config", "cfgem" }, units);
}

// The least gap between heating and cooling, a whole number from 2 to 6: "3.7" gives 3, "9" gives
// 6, and a text that is no number gives 2.
int TQVSystemData::deadband() const
{
    const double value = XmlValueParsing::readNumber(textAt({ "dealer_config", "cfgdead" }));
    if (std::isnan(value))
        return 2;
    return int(std::trunc(std::clamp(value, 2.0, 6.0)));
}

double TQVSystemData::maxhtsp() const
{
    return XmlValueParsing::readNumber(textAt({ "dealer_config", "maxhtsp" }));
}

double TQVSystemData::minclsp() const
{
    return XmlValueParsing::readNumber(textAt({ "dealer_config", "minclsp" }));
}

double TQVSystemData::heatLimit() const
{
    const QString text = textAt({ "dealer_config", "maxhtsp" });
    const double value = XmlValueParsing::readNumber(text);
    // Unlike maxhtsp(), this always yields a usable bound. The text itself is tested for blanks,
    // so a missing element falls back to TEMP_MAX_F whatever number an empty text reads as.
    return text.trimmed().isEmpty() || std::isnan(value) ? double(TEMP_MAX_F) : value;
}

double TQVSystemData::coolLimit() const
{
    const QString text = textAt({ "dealer_config", "minclsp" });
    const double value = XmlValueParsing::readNumber(text);
    // The lower bound for cooling, with TEMP_MIN_F standing in when the document names none.
    return text.trimmed().isEmpty() || std::isnan(value) ? double(TEMP_MIN_F) : value;
}

// --- Zones and holds ----------------------------------------------------------

QString TQVSystemData::getZoneName(int index) const
{
    return TQVXml::childText(zone(index), "name");
}

void TQVSystemData::setZoneName(int index, const QString &name)
{
    // Creates the name element if the zone lacks it; a zone that does not exist is not created.
    TQVXml::setText(TQVXml::ensureChild(zone(index), "name"), name);
}

QString TQVSystemData::getZoneHold(int index) const
{
    return TQVXml::childText(zone(index), "hold");
}

void TQVSystemData::setZoneHold(int index, const QString &value)
{
    TQVXml::setText(TQVXml::ensureChild(zone(index), "hold"), value);
}

QString TQVSystemData::getZoneHoldTime(int index) const
{
    return TQVXml::childText(zone(index), "otmr");
}

void TQVSystemData::setZoneHoldTime(int index, const QString &value)
{
    TQVXml::setText(TQVXml::ensureChild(zone(index), "otmr"), value);
}

QString TQVSystemData::getZoneHoldHeatSetPoint(int index, const QString &units) const
{
    // The zone's own set points show dashes when empty, whereas the schedule getters pass true and
    // read an empty text as a number.
    return setPointText(TQVXml::childText(zone(index), "htsp"), units, false);
}

QString TQVSystemData::getZoneHoldCoolSetPoint(int index, const QString &units) const
{
    return setPointText(TQVXml::childText(zone(index), "clsp"), units, false);
}

// Brings a set point, the deadband and the limit onto the grid of the
// display units: Celsius values on their own grid, whole degrees Fahrenheit.
void TQVSystemData::onUnitGrid(double &temp, double &db, double &lim) const
{
    // In Celsius the set point itself is left as given and just the gap and the limit move; in
    // Fahrenheit the set point is rounded and the other two stay.
    if (cfgem() == UNITS_C) {
        db = celsiusGrid(db);
        lim = celsiusGrid(lim);
    } else {
        temp = XmlValueParsing::roundHalfUp(temp);
    }
}

// Writes a heating set point in Fahrenheit to a zone or a schedule period and, if it comes too
// near the cooling one, moves that up. With cooling at 73, a deadband of 2 and a limit above 72, a
// request for 72 exceeds 71, so cooling becomes 74 and heating 72. Without a cooling value the
// comparison is false and heating alone is written.
void TQVSystemData::applyHeatSetPoint(QDomElement owner, double temp, bool emptyOtherIsZero)
{
    if (owner.isNull() || !std::isfinite(temp))
        return;
    const double cool = otherSetPoint(TQVXml::childText(owner, "clsp"), emptyOtherIsZero);
    double db = deadband();
    double lim = heatLimit();
    // Must come before the comparisons below, which need all the values on the same grid.
    onUnitGrid(temp, db, lim);
    if (temp < TEMP_MIN_F) {
        writeNumber(owner, "htsp", TEMP_MIN_F);
    } else if (temp > lim) {
        writeNumber(owner, "htsp", lim);
    } else if (temp > cool - db) {
        const double pushed = temp + db;
        // Cooling cannot go past the maximum, so it stops there and heating gives way instead;
        // this keeps the gap at exactly db.
        if (pushed > TEMP_MAX_F) {
            writeNumber(owner, "clsp", TEMP_MAX_F);
            writeNumber(owner, "htsp", TEMP_MAX_F - db);
        } else {
            writeNumber(owner, "clsp", pushed);
            writeNumber(owner, "htsp", temp);
        }
    } else {
        writeNumber(owner, "htsp", temp);
    }
}

// The mirror of applyHeatSetPoint: the cooling request stands and heating is moved down. With
// heating at 69 and a deadband of 2, a request for 70 is below 71, so heating becomes 68, provided
// 70 is within the limits.
void TQVSystemData::applyCoolSetPoint(QDomElement owner, double temp, bool emptyOtherIsZero)
{
    if (owner.isNull() || !std::isfinite(temp))
        return;
    const double heat = otherSetPoint(TQVXml::childText(owner, "htsp"), emptyOtherIsZero);
    double db = deadband();
    double lim = coolLimit();
    onUnitGrid(temp, db, lim);
    if (temp > TEMP_MAX_F) {
        writeNumber(owner, "clsp", TEMP_MAX_F);
    } else if (temp < lim) {
        writeNumber(owner, "clsp", lim);
    } else if (temp < heat + db) {
        const double pushed = temp - db;
        // Heating stops at the minimum and cooling is raised to db above it.
        if (pushed < TEMP_MIN_F) {
            writeNumber(owner, "htsp", TEMP_MIN_F);
            writeNumber(owner, "clsp", TEMP_MIN_F + db);
        } else {
            writeNumber(owner, "clsp", temp);
            writeNumber(owner, "htsp", pushed);
        }
    } else {
        writeNumber(owner, "clsp", temp);
    }
}

void TQVSystemData::setZoneHoldHeatSetPoint(int index, double temp)
{
    applyHeatSetPoint(zone(index), temp, false);
}

void TQVSystemData::setZoneHoldCoolSetPoint(int index, double temp)
{
    applyCoolSetPoint(zone(index), temp, false);
}

QString TQVSystemData::getZoneHoldActivity(int index) const
{
    return TQVXml::childText(zone(index), "holdActivity");
}

void TQVSystemData::setZoneHoldActivity(int index, const QString &activity)
{
    TQVXml::setText(TQVXml::ensureChild(zone(index), "holdActivity"), activity);
}

QString TQVSystemData::getZoneFan([[maybe_unused]] int index) const
{
    // The fan setting is one element for the whole system, so each zone index reads the same value
    // and setZoneFan changes it for all zones.
    return textAt({ "config", "fan" });
}

void TQVSystemData::setZoneFan([[maybe_unused]] int index, const QString &fan)
{
    writeText({ "config", "fan" }, fan);
}

QString TQVSystemData::getZoneSmartSetback(int index) const
{
    return TQVXml::childText(zone(index), "setback");
}

void TQVSystemData::setZoneSmartSetback(int index, const QString &value)
{
    TQVXml::setText(TQVXml::ensureChild(zone(index), "setback"), value);
}

// --- Zone activities ----------------------------------------------------------

double TQVSystemData::getZoneActivityHeatSetPoint(int index, const QString &activity) const
{
    // The number comes back as stored, neither rounded nor converted to display units.
    return XmlValueParsing::readNumber(TQVXml::childText(zoneActivity(index, activity), "htsp"));
}

double TQVSystemData::getZoneActivityCoolSetPoint(int index, const QString &activity) const
{
    return XmlValueParsing::readNumber(TQVXml::childText(zoneActivity(index, activity), "clsp"));
}

// Applies the push rule to an activity's own pair of set points, without the dealer limit and unit
// grid used for holds and schedule periods. With cooling at 71 and a deadband of 3, a request for
// 70 exceeds 68, so cooling goes up to 73.
void TQVSystemData::setZoneActivityHeatSetPoint(int index, const QString &activity, double temp)
{
    QDomElement owner = zoneActivity(index, activity);
    if (owner.isNull() || !std::isfinite(temp))
        return;
    // Read before anything is written, since the branches below may change this same element.
    const double cool = getZoneActivityCoolSetPoint(index, activity);
    const int db = deadband();
    if (temp < TEMP_MIN_F) {
        writeNumber(owner, "htsp", TEMP_MIN_F);
    } else if (temp > cool - db) {
        const double pushed = temp + db;
        if (pushed > TEMP_MAX_F) {
            writeNumber(owner, "clsp", TEMP_MAX_F);
            writeNumber(owner, "htsp", TEMP_MAX_F - db);
        } else {
            writeNumber(owner, "clsp", pushed);
            writeNumber(owner, "htsp", temp);
        }
    } else {
        writeNumber(owner, "htsp", temp);
    }
}

// The mirror for cooling: with heating at 73 and a deadband of 2, a request for 74 is below 75, so
// heating drops to 72.
void TQVSystemData::setZoneActivityCoolSetPoint(int index, const QString &activity, double temp)
{
    QDomElement owner = zoneActivity(index, activity);
    if (owner.isNull() || !std::isfinite(temp))
        return;
    const double heat = getZoneActivityHeatSetPoint(index, activity);
    const int db = deadband();
    if (temp > TEMP_MAX_F) {
        writeNumber(owner, "clsp", TEMP_MAX_F);
    } else if (temp < heat + db) {
        const double pushed = temp - db;
        if (pushed < TEMP_MIN_F) {
            writeNumber(owner, "htsp", TEMP_MIN_F);
            writeNumber(owner, "clsp", TEMP_MIN_F + db);
        } else {
            writeNumber(owner, "clsp", temp);
            writeNumber(owner, "htsp", pushed);
        }
    } else {
        writeNumber(owner, "clsp", temp);
    }
}

QString TQVSystemData::getZoneActivityFan(int index, const QString &activity) const
{
    return TQVXml::childText(zoneActivity(index, activity), "fan");
}

void TQVSystemData::setZoneActivityFan(int index, const QString &activity, const QString &fan)
{
    TQVXml::setText(TQVXml::ensureChild(zoneActivity(index, activity), "fan"), fan);
}

QString TQVSystemData::getLocalizedZoneActivityFan(int index, const QString &activity) const
{
    QString fan = getZoneActivityFan(index, activity);
    // An activity whose fan is off is shown with the text for auto; the stored value is not
    // changed.
    if (fan == FAN_MODE_OFF)
        fan = FAN_MODE_AUTO;
    return Model::text(fan);
}

double TQVSystemData::getZoneHeatSetPoint(int index) const
{
    // Resolves through the zone's holdActivity on each call, so changing the hold activity changes
    // which set point is read here and written by setZoneHeatSetPoint.
    return getZoneActivityHeatSetPoint(index, getZoneHoldActivity(index));
}

double TQVSystemData::getZoneCoolSetPoint(int index) const
{
    return getZoneActivityCoolSetPoint(index, getZoneHoldActivity(index));
}

void TQVSystemData::setZoneHeatSetPoint(int index, double temp)
{
    // Writes into the hold activity's element; setZoneHoldHeatSetPoint writes the zone's own htsp
    // instead.
    setZoneActivityHeatSetPoint(index, getZoneHoldActivity(index), temp);
}

void TQVSystemData::setZoneCoolSetPoint(int index, double temp)
{
    setZoneActivityCoolSetPoint(index, getZoneHoldActivity(index), temp);
}

void TQVSystemData::copyZoneActivity(int index, const QString &sourceActivity, const QString &targetActivity)
{
    const QDomElement source = zoneActivity(index, sourceActivity);
    QDomElement target = zoneActivity(index, targetActivity);
    // Both activities must exist already. Copying one onto itself is left out because it would
    // merely swap the element for its clone.
    if (source.isNull() || target.isNull() || source == target)
        return;
    QDomElement copy = source.cloneNode(true).toElement();
    // The copy takes the place of the target under the target's id, so no
    // activity disappears and no id occurs twice.
    copy.setAttribute(ID, targetActivity);
    // An element fetched for the target before this call is now outside the tree, and writing to
    // it no longer affects the document.
    target.parentNode().replaceChild(copy, target);
}

// Takes over the activities and the setback setting. The schedule is not part of it;
// copyZoneSchedule handles that.
void TQVSystemData::copyZoneActivities(int sourceIndex, int targetIndex)
{
    const QDomElement source = zone(sourceIndex);
    QDomElement target = zone(targetIndex);
    if (source.isNull() || target.isNull() || source == target)
        return;
    for (const char *name : { "activities", "setback" }) {
        const QDomElement from = TQVXml::child(source, name);
        // A part the source lacks leaves the target's own part in place.
        if (from.isNull())
            continue;
        const QDomNode copy = from.cloneNode(true);
        const QDomElement to = TQVXml::child(target, name);
        // Replacing rather than appending keeps a single element of each name, as lookups by name
        // expect.
        if (to.isNull())
            target.appendChild(copy);
        else
            target.replaceChild(copy, to);
    }
}

// --- Schedule -----------------------------------------------------------------

QString TQVSystemData::getZoneDayActivityTime(int index, const QString &day, const QString &activity) const
{
    return TQVXml::childText(zonePeriod(index, day, activity), "time");
}

// Stores a period's start time, kept at least 15 minutes from a neighbouring period's start. With
// the previous period at "06:00", a request for "06:05" is below the lower bound of 375 minutes
// and is stored as "06:15". Text that is not strict "HH:MM", or a period that does not exist,
// changes nothing.
void TQVSystemData::setZoneDayActivityTime(int index, const QString &day, const QString &activity,
                                           const QString &time)
{
    QDomElement period = zonePeriod(index, day, activity);
    const std::optional<qint64> requested = strictClockMinutes(time);
    if (period.isNull() || !requested)
        return;

    // Bounds in minutes from the written day's midnight: a neighbour on the day
    // before counts from -1440, one on the day after from +1440, so every day
    // (daylight-saving days included) has the same bounds.
    std::optional<qint64> lower;
    std::optional<qint64> upper;
    const std::optional<int> dayNumber = wholeId(day);
    const std::optional<int> periodNumber = wholeId(activity);
    // Ids that are not whole numbers have no known neighbours, so the time is then stored without
    // bounds.
    if (dayNumber && periodNumber) {
        const int d = *dayNumber;
        const int p = *periodNumber;
        // A day runs from period 1 to period 4 and the week from day 1 to day 7, as a ring: before
        // period 1 of day 1 comes period 4 of day 7.
        const bool previousOnOtherDay = p == 1;
        const bool nextOnOtherDay = p == 4;
        const QString previousDay = QString::number(previousOnOtherDay ? (d == 1 ? 7 : d - 1) : d);
        const QString previousPeriod = QString::number(previousOnOtherDay ? 4 : p - 1);
        const QString nextDay = QString::number(nextOnOtherDay ? (d == 7 ? 1 : d + 1) : d);
        const QString nextPeriod = QString::number(nextOnOtherDay ? 1 : p + 1);
        const QString previousStart = getZoneDayActivityTime(index, previousDay, previousPeriod);
        const QString nextStart = getZoneDayActivityTime(index, nextDay, nextPeriod);
        // A neighbour without a readable time sets no bound. With the previous day's last period
        // at "23:55", lower is 1435 + 15 - 1440 = 10, so the earliest start is "00:10".
        if (const auto start = Model::getMinutesFromMilitaryTime(previousStart))
            lower = *start + 15 - (previousOnOtherDay ? 1440 : 0);
        // With the next day's first period at "00:05", upper is 5 - 15 + 1440 = 1430, so the
        // latest start is "23:50".
        if (const auto start = Model::getMinutesFromMilitaryTime(nextStart))
            upper = *start - 15 + (nextOnOtherDay ? 1440 : 0);
    }

    qint64 written = *requested;
    if (lower && written < *lower)
        written = *lower;
    else if (upper && written > *upper)
        written = *upper;
    TQVXml::setText(TQVXml::ensureChild(period, "time"), clockText(written));
}

QString TQVSystemData::getZoneDayActivityHeatSetPoint(int index, const QString &day, const QString &activity,
                                                      const QString &units) const
{
    return setPointText(TQVXml::childText(zonePeriod(index, day, activity), "htsp"), units, true);
}

QString TQVSystemData::getZoneDayActivityCoolSetPoint(int index, const QString &day, const QString &activity,
                                                      const QString &units) const
{
    return setPointText(TQVXml::childText(zonePeriod(index, day, activity), "clsp"), units, true);
}

void TQVSystemData::setZoneDayActivityHeatSetPoint(int index, const QString &day, const QString &activity,
                                                   double temp)
{
    // Same rule as for a hold, but an empty cooling text is read as a number here instead of
    // counting as absent.
    applyHeatSetPoint(zonePeriod(index, day, activity), temp, true);
}

void TQVSystemData::setZoneDayActivityCoolSetPoint(int index, const QString &day, const QString &activity,
                                                   double temp)
{
    applyCoolSetPoint(zonePeriod(index, day, activity), temp, true);
}

QDomElement TQVSystemData::getZoneScheduleDayPeriod(int zoneIndex, const QString &day, int periodIndex) const
{
    // The period index is matched against the id, so it follows the ids 1 to 4 and is not a
    // zero-based position.
    return zonePeriod(zoneIndex, day, QString::number(periodIndex));
}

// Replaces the target zone's whole program, all days included. A source without a program leaves
// the target's as it was.
void TQVSystemData::copyZoneSchedule(int sourceIndex, int targetIndex)
{
    const QDomElement source = zone(sourceIndex);
    QDomElement target = zone(targetIndex);
    if (source.isNull() || target.isNull() || source == target)
        return;
    const QDomElement from = TQVXml::child(source, "program");
    if (from.isNull())
        return;
    // A node can have just one parent, so inserting the original would take it out of the source
    // zone.
    const QDomNode copy = from.cloneNode(true);
    const QDomElement to = TQVXml::child(target, "program");
    if (to.isNull())
        target.appendChild(copy);
    else
        target.replaceChild(copy, to);
}

void TQVSystemData::copyZoneScheduleDay(int index, const QString &sourceId, const QString &targetId)
{
    const QDomElement source = zoneDay(index, sourceId);
    QDomElement target = zoneDay(index, targetId);
    if (source.isNull() || target.isNull() || source == target)
        return;
    QDomElement copy = source.cloneNode(true).toElement();
    // The clone still carries the source's id. Left so, two days would share it, childById would
    // find the first alone, and the target day could no longer be looked up.
    copy.setAttribute(ID, targetId);
    target.parentNode().replaceChild(copy, target);
}
