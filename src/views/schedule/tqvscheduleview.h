#pragma once

#include "views/base/tqvview.h"
#include "components/tilemodel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The schedule menu: three tiles that open the schedule status screen with
// all days at once, the weekdays against the weekend, or day by day starting
// on today. Back pops one screen, done returns home.
class TQVScheduleView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // Rows: name (allDaysButton, weekdaysButton, eachDayButton), label, icon.
    Q_PROPERTY(TileModel *tiles READ tiles CONSTANT)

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

    TileModel *tiles() const { return m_tiles; }

    // A tap on the tile of that name (also its accessibility press).
    Q_INVOKABLE void tileClicked(const QString &name) { navClickHandler(name); }
    // The same by the tile's row, as the menu grid reports a tap.
    Q_INVOKABLE void tileClickedAt(int row)
    {
        if (const TileModel::Tile *tile = m_tiles->tileAt(row))
            navClickHandler(tile->name);
    }

    AnalyticsViewData getAnalyticsData() const override;

protected:
    void navClickHandler(const QString &tile);

private:
    TileModel *m_tiles = nullptr;
};

} // namespace views
