#pragma once

#include "views/base/stackscreen.h"

#include <QList>
#include <QString>
#include <QStringList>

class TQVSystemData;

namespace views {

// One way of grouping the days of a zone's weekly program, as the schedule
// status screen shows it and the schedule editor changes it. Days are the
// program's day ids "1" (Sunday) to "7" (Saturday).
struct ScheduleDayGroup
{
    QString mode;           // "allDays", "weekdays" or "eachDay"
    int dayIndex = 0;       // 0..6 a single day, 7 the weekdays, 8 the weekend; 0 for all days
    QStringList days;       // the days shown and written, ascending
    QStringList endDays;    // the days whose period "1" start ends the group's period "4"
    QString stepperDay;     // the day whose values the editor's steppers take
    QString editLabel;      // the editor's group label
    QString dayLabel;       // the status screen's day label (none for all days)
};

// The one table of day groups both schedule screens read, and the stepping
// between the groups of a mode.
namespace ScheduleDayGroups {

const QList<ScheduleDayGroup> &table();
// The group of mode and day index; an unknown mode is all days, and an index
// the mode has no group for is the mode's first group.
const ScheduleDayGroup &group(const QString &mode, int dayIndex);
bool isMode(const QString &mode);
bool hasGroup(const QString &mode, int dayIndex);
// The day index a mode opens on when none is given: 7 (the weekdays) for
// "weekdays", 0 (Sunday) for "eachDay" and for "allDays".
int defaultDayIndex(const QString &mode);
// One group on or back within the mode: index + 1 or - 1, past the mode's
// last index back to its first and before its first on to its last, so that
// "weekdays" toggles between 7 and 8. All days have no other group.
int nextDayIndex(const QString &mode, int index);
int previousDayIndex(const QString &mode, int index);

} // namespace ScheduleDayGroups

// The schedule view data as the screens read it: the object the schedule
// menu pushes, into which the status screen's EDIT writes the zone and day
// index before it hands it to the editor.
struct ScheduleSelection
{
    static inline const QString FIELD_MODE = QStringLiteral("mode");
    static inline const QString FIELD_DAY_INDEX = QStringLiteral("dayIndex");
    static inline const QString FIELD_ZONE_INDEX = QStringLiteral("zoneIndex");

    QString mode;
    int zoneIndex = 1;
    int dayIndex = 0;

    // Mode absent or unknown: all days; zone absent or not a number: the zone
    // selected on the home screen; day index absent, not a number or not one
    // of the mode's: the mode's default (0 for all days).
    static ScheduleSelection read(const ScreenDataPtr &data);
};

// What the schedule screens show of a period's values: a start time that the
// "HH:MM" reader cannot read (absent or empty among them) shows as NO_TIME, an
// absent or empty set point as NO_VALUE; both then compare like any value.
namespace SchedulePeriods {

inline const QString NO_TIME = QStringLiteral("--:--");
inline const QString NO_VALUE = QStringLiteral("--");
inline const QString DEGREE = QStringLiteral("\u00B0");

QString startTime(const TQVSystemData &system, int zone, const QString &day, const QString &period);
QString heatSetPoint(const TQVSystemData &system, int zone, const QString &day, const QString &period,
                     const QString &units);
QString coolSetPoint(const TQVSystemData &system, int zone, const QString &day, const QString &period,
                     const QString &units);

// A period's values on each day of a group, in the group's day order.
struct Values
{
    QStringList startTimes;
    QStringList heatTemps;
    QStringList coolTemps;
};
Values read(const TQVSystemData &system, int zone, const QStringList &days, const QString &period,
            const QString &units);
// The period "1" start times of the given days.
QStringList firstStartTimes(const TQVSystemData &system, int zone, const QStringList &days);

// True when no entry differs, as text, from the one before it (an empty
// list and a list of one entry included).
bool compareArrayValues(const QStringList &list);
// The list's common value, or fallback when its entries differ (or there are none).
QString commonValue(const QStringList &list, const QString &fallback);
// A common start time shown in the system's time format; NO_TIME stays.
QString formattedTime(const QString &time);

} // namespace SchedulePeriods

} // namespace views
