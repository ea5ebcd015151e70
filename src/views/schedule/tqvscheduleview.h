#pragma once

#include "views/base/tqvtilemenuview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The schedule menu: three tiles that open the schedule status screen with
// all days at once, the weekdays against the weekend, or day by day starting
// on today. Back pops one screen, done returns home.
class TQVScheduleView : public views::TQVTileMenuView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // Its tiles: name (allDaysButton, weekdaysButton, eachDayButton), label,
    // value (the schedule mode), icon.

public:
    static inline const QString SCHEDULE_MODE_ALL_DAYS = QStringLiteral("allDays");
    static inline const QString SCHEDULE_MODE_WEEKDAYS = QStringLiteral("weekdays");
    static inline const QString SCHEDULE_MODE_EACH_DAY = QStringLiteral("eachDay");

    static inline const QString ALL_DAYS_BUTTON = QStringLiteral("allDaysButton");
    static inline const QString WEEKDAYS_BUTTON = QStringLiteral("weekdaysButton");
    static inline const QString EACH_DAY_BUTTON = QStringLiteral("eachDayButton");

    // The screen kind the tiles push.
    static inline const QString STATUS_VIEW = QStringLiteral("TQVScheduleStatusView");

    explicit TQVScheduleView(QObject *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

protected:
    // A tap on a shown tile opens the status screen in the tile's mode.
    void tileClickHandler(const TileModel::Tile &tile) override;
};

} // namespace views
