/*
 * Shows the four periods of a zone's day group and steps through zones and groups. init() takes
 * mode, zone and day index from the screen data and settles what the mode and the system type let
 * show. update() rebuilds the labels and rows from Model::systemData. Zone and day taps change
 * only an index member and then call update(), and the EDIT button writes both indexes into the
 * screen data before it opens the editor with it.
 */
#include "views/schedule/tqvschedulestatusview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "views/schedule/scheduledaygroups.h"
#include "views/schedule/tqvscheduleview.h"

namespace views {

using namespace SchedulePeriods;

TQVScheduleStatusView::TQVScheduleStatusView(QObject *parent)
    : TQVView(parent), m_periods(new SchedulePeriodModel(this))
{
}

AnalyticsViewData TQVScheduleStatusView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Schedule Status"));
}

QString TQVScheduleStatusView::startCaption() const
{
    //: Caption over the period rows' start times
    //% "Start"
    return Model::text(QT_TRID_NOOP("schedule.start"));
}

QString TQVScheduleStatusView::endCaption() const
{
    //: Caption over the period rows' end times
    //% "End"
    return Model::text(QT_TRID_NOOP("schedule.end"));
}

QString TQVScheduleStatusView::heatCaption() const
{
    return Model::text(QT_TRID_NOOP("heat"));
}

QString TQVScheduleStatusView::coolCaption() const
{
    return Model::text(QT_TRID_NOOP("cool"));
}

bool TQVScheduleStatusView::compareArrayValues(const QStringList &list)
{
    // Without the namespace this would call the member itself, endlessly, as the class's own name
    // is found first.
    return SchedulePeriods::compareArrayValues(list);
}

int TQVScheduleStatusView::getNextDayIndex(int index) const
{
    return ScheduleDayGroups::nextDayIndex(m_mode, index);
}

int TQVScheduleStatusView::getPreviousDayIndex(int index) const
{
    return ScheduleDayGroups::previousDayIndex(m_mode, index);
}

void TQVScheduleStatusView::init()
{
    TQVView::init();
    const ScheduleSelection selection = ScheduleSelection::read(data());
    m_mode = selection.mode;
    m_zoneIndex = selection.zoneIndex;
    m_dayIndex = selection.dayIndex;
    setDoneButtonLabel(QStringLiteral("EDIT"));

    const TQVSystemData *system = Model::systemData.data();
    m_zoneControlsVisible = system && system->zoningEnabled();

    // This mode has two groups, so one button reaches both: back from 7 wraps to 8, and back from
    // 8 is 7.
    if (m_mode == TQVScheduleView::SCHEDULE_MODE_WEEKDAYS) {
        setTitle(QStringLiteral("Weekday / Weekend Schedule"));
        m_navButton1Visible = true;
        m_navButton2Visible = false;
    } else if (m_mode == TQVScheduleView::SCHEDULE_MODE_EACH_DAY) {
        setTitle(QStringLiteral("Daily Schedule"));
        m_navButton1Visible = true;
        m_navButton2Visible = true;
    } else {
        setTitle(QStringLiteral("All Days Schedule"));
        m_navButton1Visible = false;
        m_navButton2Visible = false;
    }

    const QString type = system ? system->cfgtype() : QString();
    m_heatVisible = type != TQVSystemData::TYPE_COOL;
    m_coolVisible = type != TQVSystemData::TYPE_HEAT;
}

void TQVScheduleStatusView::update()
{
    TQVView::update();
    const TQVSystemData *system = Model::systemData.data();
    const ScheduleDayGroup &group = ScheduleDayGroups::group(m_mode, m_dayIndex);
    const QString units = system ? system->cfgem() : TQVSystemData::UNITS_F;

    m_zoneLabel = system ? system->getZoneName(m_zoneIndex) : QString();

    m_dayLabel = group.dayLabel;
    // The label comes from the same index step that a tap takes, so it names the group the tap
    // leads to. In "eachDay" at index 0, button 1 carries the label of index 6 and button 2 that
    // of index 1.
    m_navButton1Label = m_navButton1Visible
            ? ScheduleDayGroups::group(m_mode, getPreviousDayIndex(m_dayIndex)).dayLabel
            : QString();
    m_navButton2Label = m_navButton2Visible
            ? ScheduleDayGroups::group(m_mode, getNextDayIndex(m_dayIndex)).dayLabel
            : QString();

    QList<SchedulePeriodModel::Row> rows;
    for (int p = 1; p <= SchedulePeriodModel::PERIOD_COUNT; ++p) {
        const QString period = QString::number(p);
        // Without a record the empty lists still give four full rows, with placeholders in place
        // of times and set points.
        const Values values = system ? read(*system, m_zoneIndex, group.days, period, units) : Values();
        m_startTimes[p - 1] = values.startTimes;
        m_heatTemps[p - 1] = values.heatTemps;
        m_coolTemps[p - 1] = values.coolTemps;

        // Days that differ give NO_VALUE, which must stay without a degree sign: a common "68"
        // shows as "68°", a mixed group as "--".
        const QString heat = commonValue(values.heatTemps, NO_VALUE);
        const QString cool = commonValue(values.coolTemps, NO_VALUE);
        // The end is left empty in this pass, because it is the start of a row that does not exist
        // yet.
        rows.append({ period, Model::getLocalizedActivity(period),
                      formattedTime(commonValue(values.startTimes, NO_TIME)), QString(),
                      heat == NO_VALUE ? heat : heat + DEGREE, cool == NO_VALUE ? cool : cool + DEGREE,
                      m_heatVisible, m_coolVisible });
    }
    // A period ends where the next one starts; period 4 at the start of
    // period "1" on the days after the group's.
    m_startTimes[LISTS - 1] = system ? firstStartTimes(*system, m_zoneIndex, group.endDays) : QStringList();
    // Copies texts that are already formatted. Starts of 06:00, 08:00, 18:00 and 22:00 give the
    // first three rows the ends 08:00, 18:00 and 22:00; a start shown as NO_TIME is also the end
    // of the row before it.
    for (int p = 0; p < SchedulePeriodModel::PERIOD_COUNT - 1; ++p)
        rows[p].end = rows.at(p + 1).start;
    // The last list holds one start for each of the group's endDays; if these differ, the end
    // shows NO_TIME.
    rows.last().end = formattedTime(commonValue(m_startTimes[LISTS - 1], NO_TIME));

    m_periods->setRows(rows);
    emit displayChanged();
}

void TQVScheduleStatusView::doneClickHandler()
{
    ScreenDataPtr handOver = data();
    // A screen opened without data makes its own object and keeps it, so that the indexes written
    // below stay with this screen as well as reaching the editor.
    if (!handOver) {
        handOver = ScreenData::create({ { ScheduleSelection::FIELD_MODE, m_mode } });
        setData(handOver);
    }
    handOver->setValue(ScheduleSelection::FIELD_ZONE_INDEX, m_zoneIndex);
    handOver->setValue(ScheduleSelection::FIELD_DAY_INDEX, m_dayIndex);
    pushView(EDIT_VIEW, handOver);
}

void TQVScheduleStatusView::zoneClickHandler(bool up)
{
    if (up)
        getNextZone();
    else
        getPreviousZone();
    update();
}

void TQVScheduleStatusView::getNextZone()
{
    // Every zone number up to zonesUsed in turn, enabled or not.
    const int zones = Model::systemData ? int(Model::systemData->zonesUsed()) : 0;
    // Zones count from 1. With four in use, 4 + 1 passes the end and gives 1; without a record the
    // count is 0 and the result is 1.
    m_zoneIndex = m_zoneIndex + 1 > zones ? 1 : m_zoneIndex + 1;
}

void TQVScheduleStatusView::getPreviousZone()
{
    const int zones = Model::systemData ? int(Model::systemData->zonesUsed()) : 0;
    // Back from zone 1 goes to the last zone; qMax() keeps the number at 1 when the count is 0.
    m_zoneIndex = m_zoneIndex - 1 < 1 ? qMax(zones, 1) : m_zoneIndex - 1;
}

void TQVScheduleStatusView::navClickHandler(int button)
{
    // A tap counts only while its button shows; otherwise button 2 would still step the group in
    // "weekdays" mode. An ignored tap returns without a refresh.
    if (button == 1 && m_navButton1Visible)
        getPreviousDay();
    else if (button == 2 && m_navButton2Visible)
        getNextDay();
    else
        return;
    update();
}

void TQVScheduleStatusView::getNextDay()
{
    // Moves only the index; labels and rows keep the old group until navClickHandler() calls
    // update().
    m_dayIndex = getNextDayIndex(m_dayIndex);
}

void TQVScheduleStatusView::getPreviousDay()
{
    m_dayIndex = getPreviousDayIndex(m_dayIndex);
}

} // namespace views
