#include "views/schedule/tqvscheduleview.h"

#include "data/model.h"
#include "views/schedule/scheduledaygroups.h"

namespace views {

TQVScheduleView::TQVScheduleView(QObject *parent) : TQVTileMenuView(parent)
{
    setTitle(QStringLiteral("Schedule"));
    // Each tile opens the schedule in its mode, its value.
    tiles()->setTiles({
                    //: Schedule menu tile: one program for every day of the week
                    //% "All Days"
                    { ALL_DAYS_BUTTON, Model::text(QT_TRID_NOOP("schedule.allDays")), SCHEDULE_MODE_ALL_DAYS,
                      QStringLiteral("scheduleAllDaysIcon") },
                    //: Schedule menu tile: the weekdays' program against the weekend's
                    //% "Weekday / Weekend"
                    { WEEKDAYS_BUTTON, Model::text(QT_TRID_NOOP("schedule.weekdays")), SCHEDULE_MODE_WEEKDAYS,
                      QStringLiteral("scheduleWeekdaysIcon") },
                    //: Schedule menu tile: each day's program by itself
                    //% "Day by Day"
                    { EACH_DAY_BUTTON, Model::text(QT_TRID_NOOP("schedule.eachDay")), SCHEDULE_MODE_EACH_DAY,
                      QStringLiteral("scheduleEachDayIcon") },
    });
}

AnalyticsViewData TQVScheduleView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Schedule Menu"));
}

void TQVScheduleView::tileClickHandler(const TileModel::Tile &tile)
{
    QVariantMap fields;
    if (tile.name == ALL_DAYS_BUTTON) {
        fields.insert(ScheduleSelection::FIELD_MODE, SCHEDULE_MODE_ALL_DAYS);
    } else if (tile.name == WEEKDAYS_BUTTON) {
        fields.insert(ScheduleSelection::FIELD_MODE, SCHEDULE_MODE_WEEKDAYS);
    } else if (tile.name == EACH_DAY_BUTTON) {
        fields.insert(ScheduleSelection::FIELD_MODE, SCHEDULE_MODE_EACH_DAY);
        // Today's day of the week on the local clock, 0 for Sunday.
        fields.insert(ScheduleSelection::FIELD_DAY_INDEX, Model::now().toLocalTime().date().dayOfWeek() % 7);
    } else {
        return;
    }
    pushView(STATUS_VIEW, ScreenData::create(fields));
}

} // namespace views
