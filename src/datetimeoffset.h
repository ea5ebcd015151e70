#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// A point in time together with the zone offset it was written in.
//
// Offsets are counted in minutes as a device zone's offset is: the minutes to
// add to that zone's wall-clock time to get UTC, so positive west of
// Greenwich (UTC-05:00 is 300, UTC+01:00 is -60, UTC is 0).
//
// Every date handed out is expressed in the device zone (the system's zone
// unless another one is given), so its date() and time() are the wall-clock
// reading the operation describes: toLocal() the device's own, toUtc() UTC's,
// toOriginal() the one written in the text.
class DateTimeOffset
{
public:
    static constexpr qint64 MINUTE = 60000; // milliseconds in a minute

    // Reads a W3C date-time: "YYYY-MM-DDThh:mm", optionally ":ss" and a
    // decimal fraction of the second (kept to the millisecond), then "Z" or
    // "+hh:mm" / "-hh:mm". Nothing else is accepted: nullopt for the empty
    // text and for any text that is not such a date-time, so the caller
    // decides what to show.
    [[nodiscard]] static std::optional<DateTimeOffset>
    fromText(const QString &text, const QTimeZone &deviceZone = QTimeZone::systemTimeZone());

    // The date's wall-clock reading in the device zone taken as a wall-clock
    // time at the given offset. An offset of 0 stands for "none": the device
    // zone's offset at the date is used and the point stays as it is.
    explicit DateTimeOffset(const QDateTime &date, int offset = 0,
                            const QTimeZone &deviceZone = QTimeZone::systemTimeZone());

    // The components (month counted from 0 for January) taken as a wall-clock
    // time at the given offset, or as the device zone's time for an offset of
    // 0. Components past their range carry into the next unit.
    DateTimeOffset(int year, int month, int day, int hours = 0, int minutes = 0, int seconds = 0,
                   int milliseconds = 0, int offset = 0,
                   const QTimeZone &deviceZone = QTimeZone::systemTimeZone());

    // False only when built from an invalid date; every date handed out is then invalid.
    bool isValid() const { return m_valid; }

    QDateTime toLocal() const;
    QDateTime date() const { return toLocal(); }
    int timezoneOffset() const { return m_offset; }
    // A date whose reading in the device zone is the wall-clock time at the offset.
    QDateTime toOffset(int offset) const;
    QDateTime toUtc() const { return toOffset(0); }
    QDateTime toOriginal() const { return toOffset(m_offset); }

    QTimeZone deviceZone() const { return m_zone; }

    // The zone's offset in force at the point, in the count above.
    static int localOffset(qint64 msecsSinceEpoch, const QTimeZone &zone);

private:
    DateTimeOffset(qint64 msecsSinceEpoch, int offset, const QTimeZone &deviceZone, bool valid);
    void applyOffset(int offset);

    qint64 m_msecs = 0;
    int m_offset = 0;
    QTimeZone m_zone;
    bool m_valid = false;
};
