/*
 * Groups the days of the week for each schedule mode and reads the stored schedule for such
 * groups. A fixed table keyed by mode and day index backs the lookups, the stepping between groups
 * and the checks on a screen's data. ScheduleSelection::read() turns loose screen data into a mode
 * and day index that have a group, plus a zone. The period functions then read start times and set
 * points as text for a list of days, with placeholders where there is none, and can reduce such a
 * list to one common value. The system record is only read.
 */
#include "views/schedule/scheduledaygroups.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvxml.h"
#include "views/schedule/tqvschedulestatusview.h"
#include "views/schedule/tqvscheduleview.h"

#include <algorithm>

namespace views {

namespace ScheduleDayGroups {

// The list is built on the first call and lives until the program ends, so pointers and references
// into it stay valid. Entries of one mode must stand in ascending day index without gaps, because
// step() takes the first and last as its bounds and moves by one between them. The second day list
// is a set, not paired by position: in group 8, day "7" runs into "1" and day "1" into "2", listed
// as "1", "2".
const QList<ScheduleDayGroup> &table()
{
    const QString &all = TQVScheduleView::SCHEDULE_MODE_ALL_DAYS;
    const QString &week = TQVScheduleView::SCHEDULE_MODE_WEEKDAYS;
    const QString &each = TQVScheduleView::SCHEDULE_MODE_EACH_DAY;
    auto upper = [](int index) { return TQVScheduleStatusView::SCHEDULE_DAYS.at(index).toUpper(); };
    // mode, day index, days, days whose period "1" ends period "4", stepper day, edit label, day label
    static const QList<ScheduleDayGroup> groups = {
        { all, 0, { "1", "2", "3", "4", "5", "6", "7" }, { "1", "2", "3", "4", "5", "6", "7" }, "1", "ALL DAYS", "" },
        { week, 7, { "2", "3", "4", "5", "6" }, { "3", "4", "5", "6", "7" }, "2", upper(7), upper(7) },
        { week, 8, { "1", "7" }, { "1", "2" }, "1", upper(8), upper(8) },
        { each, 0, { "1" }, { "2" }, "1", upper(0), upper(0) },
        { each, 1, { "2" }, { "3" }, "2", upper(1), upper(1) },
        { each, 2, { "3" }, { "4" }, "3", upper(2), upper(2) },
        { each, 3, { "4" }, { "5" }, "4", upper(3), upper(3) },
        { each, 4, { "5" }, { "6" }, "5", upper(4), upper(4) },
        { each, 5, { "6" }, { "7" }, "6", upper(5), upper(5) },
        { each, 6, { "7" }, { "1" }, "7", upper(6), upper(6) },
    };
    return groups;
}

namespace {

const ScheduleDayGroup *find(const QString &mode, int dayIndex)
{
    const QList<ScheduleDayGroup> &groups = table();
    const auto it = std::find_if(groups.cbegin(), groups.cend(), [&](const ScheduleDayGroup &g) {
        return g.mode == mode && g.dayIndex == dayIndex;
    });
    return it == groups.cend() ? nullptr : &*it;
}

const ScheduleDayGroup *firstOf(const QString &mode)
{
    const QList<ScheduleDayGroup> &groups = table();
    const auto it = std::find_if(groups.cbegin(), groups.cend(),
                                 [&](const ScheduleDayGroup &g) { return g.mode == mode; });
    return it == groups.cend() ? nullptr : &*it;
}

const ScheduleDayGroup *lastOf(const QString &mode)
{
    const QList<ScheduleDayGroup> &groups = table();
    // Searches from the back, so the hit is the mode's highest day index.
    const auto it = std::find_if(groups.crbegin(), groups.crend(),
                                 [&](const ScheduleDayGroup &g) { return g.mode == mode; });
    return it == groups.crend() ? nullptr : &*it;
}

// Steps within the mode's range of day indices, wrapping at both ends.
int step(const QString &mode, int index, int by)
{
    const ScheduleDayGroup *first = firstOf(mode);
    const ScheduleDayGroup *last = lastOf(mode);
    // A mode with a single group stays on it, and an unknown mode gives 0.
    if (!first || first == last)
        return first ? first->dayIndex : 0;
    // In weekday mode the range is 7 to 8: from 8 a step forward gives 9, past the end, and
    // returns 7. An index outside the range is brought back to one of the ends when the step still
    // lands outside.
    const int next = index + by;
    if (next > last->dayIndex)
        return first->dayIndex;
    if (next < first->dayIndex)
        return last->dayIndex;
    return next;
}

} // namespace

bool isMode(const QString &mode)
{
    return firstOf(mode) != nullptr;
}

bool hasGroup(const QString &mode, int dayIndex)
{
    return find(mode, dayIndex) != nullptr;
}

const ScheduleDayGroup &group(const QString &mode, int dayIndex)
{
    // Falls back from the exact group to the mode's first one, then to the table's first, the
    // all-days group, so the reference is valid for whatever input.
    if (const ScheduleDayGroup *g = find(mode, dayIndex))
        return *g;
    if (const ScheduleDayGroup *g = firstOf(mode))
        return *g;
    return table().first();
}

int defaultDayIndex(const QString &mode)
{
    const ScheduleDayGroup *first = firstOf(mode);
    return first ? first->dayIndex : 0;
}

int nextDayIndex(const QString &mode, int index)
{
    return step(mode, index, 1);
}

int previousDayIndex(const QString &mode, int index)
{
    return step(mode, index, -1);
}

} // namespace ScheduleDayGroups

ScheduleSelection ScheduleSelection::read(const ScreenDataPtr &data)
{
    ScheduleSelection selection;
    const QString mode = data ? data->value(FIELD_MODE).toString() : QString();
    // The mode is settled first because the day index below is checked against it.
    selection.mode = ScheduleDayGroups::isMode(mode) ? mode : TQVScheduleView::SCHEDULE_MODE_ALL_DAYS;

    bool ok = false;
    const int zone = data && data->contains(FIELD_ZONE_INDEX) ? data->value(FIELD_ZONE_INDEX).toInt(&ok) : 0;
    // An absent zone leaves ok false, just as an unreadable one does, and both take the model's
    // current zone.
    selection.zoneIndex = ok ? zone : Model::zoneIndex();

    // Cleared so that the outcome of reading the zone does not count for the day.
    ok = false;
    const int day = data && data->contains(FIELD_DAY_INDEX) ? data->value(FIELD_DAY_INDEX).toInt(&ok) : 0;
    // A number alone is not enough, it must name a group of this mode: day index 3 with weekday
    // mode has none and becomes 7.
    selection.dayIndex = ok && ScheduleDayGroups::hasGroup(selection.mode, day)
            ? day
            : ScheduleDayGroups::defaultDayIndex(selection.mode);
    if (selection.mode == TQVScheduleView::SCHEDULE_MODE_ALL_DAYS)
        selection.dayIndex = 0;
    return selection;
}

namespace SchedulePeriods {

namespace {

// The period's own text of `leaf`, before any reader turns it into a number.
QString storedText(const TQVSystemData &system, int zone, const QString &day, const QString &period,
                   const QString &leaf)
{
    const QDomElement element = system.getZoneScheduleDayPeriod(zone, day, period.toInt());
    return TQVXml::text(element.firstChildElement(leaf));
}

} // namespace

QString startTime(const TQVSystemData &system, int zone, const QString &day, const QString &period)
{
    const QString time = system.getZoneDayActivityTime(zone, day, period);
    // The parsed date only tests the text; a valid time is returned as stored, not reformatted.
    return Model::getDateFromMilitaryTime(time).isValid() ? time : NO_TIME;
}

QString heatSetPoint(const TQVSystemData &system, int zone, const QString &day, const QString &period,
                     const QString &units)
{
    // The reader gives an empty set point as 0 (-18.0 in Celsius): shown as none.
    if (storedText(system, zone, day, period, QStringLiteral("htsp")).isEmpty())
        return NO_VALUE;
    return system.getZoneDayActivityHeatSetPoint(zone, day, period, units);
}

QString coolSetPoint(const TQVSystemData &system, int zone, const QString &day, const QString &period,
                     const QString &units)
{
    if (storedText(system, zone, day, period, QStringLiteral("clsp")).isEmpty())
        return NO_VALUE;
    return system.getZoneDayActivityCoolSetPoint(zone, day, period, units);
}

// The three lists run parallel to days: entry i of each belongs to days.at(i). A missing value is
// entered as its placeholder rather than skipped, which keeps the positions aligned.
Values read(const TQVSystemData &system, int zone, const QStringList &days, const QString &period,
            const QString &units)
{
    Values values;
    for (const QString &day : days) {
        values.startTimes.append(startTime(system, zone, day, period));
        values.heatTemps.append(heatSetPoint(system, zone, day, period, units));
        values.coolTemps.append(coolSetPoint(system, zone, day, period, units));
    }
    return values;
}

// Given a group's second day list, these are the times at which its period "4" ends.
QStringList firstStartTimes(const TQVSystemData &system, int zone, const QStringList &days)
{
    QStringList times;
    for (const QString &day : days)
        times.append(startTime(system, zone, day, QStringLiteral("1")));
    return times;
}

// Comparing neighbours is enough, since equality carries along the list. The comparison is of
// text, so "70" and "70.0" differ. A list of no or one entry counts as equal.
bool compareArrayValues(const QStringList &list)
{
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (list.at(i) != list.at(i - 1))
            return false;
    }
    return true;
}

QString commonValue(const QStringList &list, const QString &fallback)
{
    // The empty test must come first: an empty list passes the comparison, yet has no first entry
    // to return. Two entries of "06:00" give "06:00"; "06:00" and "07:00" give the fallback.
    return !list.isEmpty() && compareArrayValues(list) ? list.first() : fallback;
}

QString formattedTime(const QString &time)
{
    // Takes the stored form of a time and gives the display form, so its result is not meant to go
    // back into the record.
    const QDateTime clock = Model::getDateFromMilitaryTime(time);
    return clock.isValid() ? Model::getFormattedTime(clock) : NO_TIME;
}

} // namespace SchedulePeriods

} // namespace views
