/*
 * Looks values up in a status tree and turns them into display text, flags or numbers. System-wide
 * values come from childText(), zone values from zone() by way of zoneText(), and a missing node
 * at any step ends as empty text rather than an error. Nothing is cached here, so a timestamp
 * written by setTimestamp() is what the next timestamp() or expired() call sees.
 */
#include "tqvsystemstatusdata.h"

#include "data/model.h"
#include "datetimeoffset.h"
#include "tqvxml.h"
#include "xmlvalueparsing.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString DASHES = QStringLiteral("--");
// Flags are compared with this text exactly, case included, so "On" or "true" reads as false here,
// although XmlValueParsing::getBoolean() accepts both.
const QString ON = QStringLiteral("on");

QString orWhenEmpty(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

TQVSystemStatusData::TQVSystemStatusData(const QString &text, QObject *parent)
    : TQVData(text, parent)
{
}

TQVSystemStatusData::TQVSystemStatusData(const TQVDataPtr &result, QObject *parent) : TQVData(result, parent) { }

// Returns the first match in document order, so of two zones with the same number the later one
// cannot be reached by index. An unknown index gives a null element, which zoneText() turns into
// empty text.
QDomElement TQVSystemStatusData::zone(int index) const
{
    const QDomElement zonesElement = root().firstChildElement(QStringLiteral("zones"));
    for (QDomElement zone = zonesElement.firstChildElement(QStringLiteral("zone")); !zone.isNull();
         zone = zone.nextSiblingElement(QStringLiteral("zone"))) {
        if (!zone.hasAttribute(QStringLiteral("id")))
            continue;
        // readDecimal() accepts no blanks, hence the trim. Comparing as numbers lets "1.0" match
        // index 1, while "1.5" matches none.
        const std::optional<double> id =
                XmlValueParsing::readDecimal(zone.attribute(QStringLiteral("id")).trimmed());
        if (id && *id == index)
            return zone;
    }
    return QDomElement();
}

QString TQVSystemStatusData::zoneText(int index, const QString &name) const
{
    return TQVXml::childText(zone(index), name);
}

QString TQVSystemStatusData::temperatureText(const QString &text, const QString &units, double step)
{
    if (text.isEmpty())
        return DASHES;
    // Only a text that is a number as a whole is converted; "72F" would be passed through as it
    // stands.
    const std::optional<double> value = XmlValueParsing::readDecimal(text);
    if (!value)
        return text;
    if (units == QLatin1String("f")) {
        // Halves go up: "71.5" gives 72 and "-0.5" gives 0. The text "-0" is a case that still
        // leaves a negative zero after rounding.
        const double whole = XmlValueParsing::roundHalfUp(*value) + 0.0; // + 0.0 turns -0 into 0
        return QString::number(whole, 'f', 0);
    }
    const double celsius = Model::convertFToC(*value, step);
    if (!std::isfinite(celsius))
        return text;
    const QString written = QString::number(celsius, 'f', 1);
    // Checked on the written text because a small negative such as -0.04 also prints as "-0.0",
    // not just negative zero itself.
    return written == QLatin1String("-0.0") ? QStringLiteral("0.0") : written;
}

QString TQVSystemStatusData::getZoneTemp(int index, const QString &units) const
{
    return temperatureText(zoneText(index, QStringLiteral("rt")), units, 0.1);
}

QString TQVSystemStatusData::getOat(const QString &units) const
{
    return temperatureText(oat(), units, 0.5);
}

QString TQVSystemStatusData::oat() const
{
    return childText(QStringLiteral("oat"));
}

QString TQVSystemStatusData::getZoneDamper(int index) const
{
    return orWhenEmpty(zoneText(index, QStringLiteral("damper")), DASHES);
}

QString TQVSystemStatusData::getHumidity() const
{
    return orWhenEmpty(childText(QStringLiteral("rh")), DASHES);
}

bool TQVSystemStatusData::getZoneHeatIcon(int index) const
{
    return zoneText(index, QStringLiteral("heaticon")) == ON;
}

bool TQVSystemStatusData::getZoneCoolIcon(int index) const
{
    return zoneText(index, QStringLiteral("coolicon")) == ON;
}

bool TQVSystemStatusData::getZoneFanIcon(int index) const
{
    return zoneText(index, QStringLiteral("fanicon")) == ON;
}

QString TQVSystemStatusData::day() const
{
    return orWhenEmpty(childText(QStringLiteral("day")), QStringLiteral("0"));
}

QString TQVSystemStatusData::getZoneCurrentActivity(int index) const
{
    return orWhenEmpty(zoneText(index, QStringLiteral("period")), QStringLiteral("0"));
}

QString TQVSystemStatusData::filterLevel() const
{
    return childText(QStringLiteral("filtrlvl"));
}

double TQVSystemStatusData::serviceReminderLevel() const
{
    return XmlValueParsing::readNumber(childText(QStringLiteral("servicelvl")));
}

// Keeps document order and includes zones without an id. The elements are shared handles, so a
// change made through one edits this record's tree.
QList<QDomElement> TQVSystemStatusData::zones() const
{
    QList<QDomElement> result;
    const QDomElement zonesElement = root().firstChildElement(QStringLiteral("zones"));
    for (QDomElement zone = zonesElement.firstChildElement(QStringLiteral("zone")); !zone.isNull();
         zone = zone.nextSiblingElement(QStringLiteral("zone")))
        result.append(zone);
    return result;
}

QString TQVSystemStatusData::lat() const
{
    return childText(QStringLiteral("lat"));
}

QString TQVSystemStatusData::timestamp() const
{
    return childText(QStringLiteral("timestamp"));
}

void TQVSystemStatusData::setTimestamp(const QString &timestamp)
{
    TQVXml::setText(TQVXml::ensureChild(root(), QStringLiteral("timestamp")), timestamp);
}

QString TQVSystemStatusData::getZoneHold(int index) const
{
    return zoneText(index, QStringLiteral("hold"));
}

QString TQVSystemStatusData::getZoneHoldTime(int index) const
{
    return zoneText(index, QStringLiteral("otmr"));
}

QString TQVSystemStatusData::getZoneHumidity(int index) const
{
    return orWhenEmpty(zoneText(index, QStringLiteral("rh")), DASHES);
}

QString TQVSystemStatusData::uvLevel() const
{
    return childText(QStringLiteral("uvlvl"));
}

QString TQVSystemStatusData::ventLevel() const
{
    return childText(QStringLiteral("ventlvl"));
}

QString TQVSystemStatusData::humLevel() const
{
    return childText(QStringLiteral("humlvl"));
}

QList<QDomElement> TQVSystemStatusData::enabledZones() const
{
    QList<QDomElement> result;
    const QList<QDomElement> all = zones();
    for (const QDomElement &zone : all) {
        if (TQVXml::childText(zone, QStringLiteral("enabled")) == ON)
            result.append(zone);
    }
    return result;
}

bool TQVSystemStatusData::vacatRunning() const
{
    return childText(QStringLiteral("vacatrunning")) == ON;
}

QString TQVSystemStatusData::mode() const
{
    return childText(QStringLiteral("mode"));
}

QString TQVSystemStatusData::humidifierState() const
{
    return childText(QStringLiteral("humid"));
}

TQVSystemStatusData::Expiry TQVSystemStatusData::expired() const
{
    const QDateTime response = responseTimestamp();
    // Without a response time there is nothing to measure from; `timestamp` is not read at all, so
    // an unreadable one goes unreported in this case.
    if (!response.isValid())
        return Expiry::Fresh;
    const std::optional<DateTimeOffset> status = DateTimeOffset::fromText(timestamp());
    if (!status)
        return Expiry::UnreadableTimestamp;
    // Both sides are counted from the epoch, so their time zones do not matter. A response exactly
    // 120000 ms after the timestamp is still fresh, one at 120001 ms is expired, and a timestamp
    // later than the response gives a negative age and counts as fresh.
    const qint64 age = response.toMSecsSinceEpoch() - status->toLocal().toMSecsSinceEpoch();
    return age > VALID_DURATION ? Expiry::Expired : Expiry::Fresh;
}
