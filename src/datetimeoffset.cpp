#include "datetimeoffset.h"

#include <QRegularExpression>

#include <limits>

namespace {

// Wall-clock arithmetic free of any zone's transitions, so that components
// past their range carry the way a calendar does.
QDateTime wallClock(int year, int month, int day, int hours, int minutes, int seconds,
                    int milliseconds)
{
    const QDate firstOfYear(year, 1, 1);
    if (!firstOfYear.isValid())
        return QDateTime();
    // Whole years first: QDate::addMonths steps a year at a time, which takes
    // seconds for a count of months near the int range.
    const int monthInYear = ((month % 12) + 12) % 12;
    const qint64 years = (qint64(month) - monthInYear) / 12;
    const qint64 targetYear = qint64(year) + years;
    if (targetYear < std::numeric_limits<int>::min() || targetYear > std::numeric_limits<int>::max())
        return QDateTime();
    const QDate date = firstOfYear.addYears(int(years)).addMonths(monthInYear).addDays(qint64(day) - 1);
    if (!date.isValid())
        return QDateTime();
    const qint64 msecs = ((qint64(hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    return QDateTime(date, QTime(0, 0), QTimeZone::utc()).addMSecs(msecs);
}

} // namespace

std::optional<DateTimeOffset> DateTimeOffset::fromText(const QString &text,
                                                       const QTimeZone &deviceZone)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
            "([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})"
            "(?::([0-9]{2})(?:\\.([0-9]+))?)?"
            "(?:(Z)|([+-])([0-9]{2}):([0-9]{2}))")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const int hours = match.captured(4).toInt();
    const int minutes = match.captured(5).toInt();
    const int seconds = match.hasCaptured(6) ? match.captured(6).toInt() : 0;
    // The fraction to the millisecond; further digits are dropped.
    const int milliseconds = match.hasCaptured(7)
            ? match.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt()
            : 0;
    if (!date.isValid() || !QTime::isValid(hours, minutes, seconds, milliseconds))
        return std::nullopt;

    int offset = 0;
    if (!match.hasCaptured(8)) {
        const int zoneHours = match.captured(10).toInt();
        const int zoneMinutes = match.captured(11).toInt();
        if (zoneHours > 23 || zoneMinutes > 59)
            return std::nullopt;
        const int east = zoneHours * 60 + zoneMinutes;
        offset = match.captured(9) == QLatin1String("+") ? -east : east;
    }
    // The wall-clock time as written plus the minutes to UTC.
    const qint64 point =
            QDateTime(date, QTime(hours, minutes, seconds, milliseconds), QTimeZone::utc())
                    .toMSecsSinceEpoch()
            + offset * MINUTE;
    return DateTimeOffset(point, offset, deviceZone, true);
}

DateTimeOffset::DateTimeOffset(const QDateTime &date, int offset, const QTimeZone &deviceZone)
    : m_zone(deviceZone), m_valid(date.isValid())
{
    if (!m_valid)
        return;
    m_msecs = date.toMSecsSinceEpoch();
    applyOffset(offset);
}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hours, int minutes, int seconds,
                               int milliseconds, int offset, const QTimeZone &deviceZone)
    : m_zone(deviceZone)
{
    const QDateTime wall = wallClock(year, month, day, hours, minutes, seconds, milliseconds);
    const QDateTime local = wall.isValid() ? QDateTime(wall.date(), wall.time(), m_zone) : wall;
    m_valid = local.isValid();
    if (!m_valid)
        return;
    m_msecs = local.toMSecsSinceEpoch();
    applyOffset(offset);
}

DateTimeOffset::DateTimeOffset(qint64 msecsSinceEpoch, int offset, const QTimeZone &deviceZone,
                               bool valid)
    : m_msecs(msecsSinceEpoch), m_offset(offset), m_zone(deviceZone), m_valid(valid)
{
}

// With a given offset the device zone's wall-clock reading of the point is
// moved to that offset; 0 keeps the point and records the device zone's offset.
void DateTimeOffset::applyOffset(int offset)
{
    const int local = localOffset(m_msecs, m_zone);
    if (offset == 0) {
        m_offset = local;
        return;
    }
    m_msecs += (qint64(offset) - local) * MINUTE;
    m_offset = offset;
}

QDateTime DateTimeOffset::toLocal() const
{
    if (!m_valid)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(m_msecs, m_zone);
}

QDateTime DateTimeOffset::toOffset(int offset) const
{
    if (!m_valid)
        return QDateTime();
    const qint64 shifted = m_msecs + (qint64(localOffset(m_msecs, m_zone)) - offset) * MINUTE;
    return QDateTime::fromMSecsSinceEpoch(shifted, m_zone);
}

int DateTimeOffset::localOffset(qint64 msecsSinceEpoch, const QTimeZone &zone)
{
    const QDateTime point = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, QTimeZone::utc());
    return -zone.offsetFromUtc(point) / 60;
}
