#pragma once

#include "components/tqvtimer.h"
#include "views/base/tqvtilemenuview.h"
#include "components/tilemodel.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The setup menu: a scrolling grid of tiles that open the settings and
// information screens, sign the user out, and (only after a press held for
// HIDDEN_FEATURE_TIME on the Wi-Fi tile) open the Wi-Fi menu. It changes
// nothing in the system record. Which tiles show, and the zone tile's label,
// are decided once, when the menu is created.
//
// The layout repeats `tiles` (roles name, label, value, icon, enabled, shown,
// hiddenPress), leaves out the tiles that are not shown and calls
// tileClicked(index) from a tap. Over the tile whose hiddenPress is true it
// lays a cover that reports wifiPressed(), wifiReleased(), wifiExited() and
// wifiCanceled() (the grid took the grab to scroll) instead of taps.
class TQVMenuView : public views::TQVTileMenuView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

public:
    static constexpr int HIDDEN_FEATURE_TIME = 5000;

    static inline const QString ZONE_BUTTON = QStringLiteral("zoneButton");
    static inline const QString WIFI_BUTTON = QStringLiteral("wifiButton");
    static inline const QString SCHEDULES_BUTTON = QStringLiteral("schedulesButton");
    static inline const QString HUMIDITY_BUTTON = QStringLiteral("humidityButton");
    static inline const QString SERVICE_BUTTON = QStringLiteral("serviceButton");
    static inline const QString SOUND_BUTTON = QStringLiteral("soundButton");
    static inline const QString REMINDERS_BUTTON = QStringLiteral("remindersButton");
    static inline const QString ABOUT_BUTTON = QStringLiteral("aboutButton");
    static inline const QString LOGOUT_BUTTON = QStringLiteral("logoutButton");

    // Screen kinds the tiles open.
    static inline const QString ZONE_MENU_VIEW = QStringLiteral("TQVZoneMenuView");
    static inline const QString SCHEDULE_VIEW = QStringLiteral("TQVScheduleView");
    static inline const QString HUMIDITY_VIEW = QStringLiteral("TQVHumidityView");
    static inline const QString SERVICE_VIEW = QStringLiteral("TQVServiceView");
    static inline const QString SOUNDS_VIEW = QStringLiteral("TQVSoundsView");
    static inline const QString REMINDERS_VIEW = QStringLiteral("TQVRemindersView");
    static inline const QString ABOUT_VIEW = QStringLiteral("TQVAboutView");
    static inline const QString WIFI_MENU_VIEW = QStringLiteral("TQVWifiMenuView");
    // The value of the sign-out tile.
    static inline const QString LOGOUT_ACTION = QStringLiteral("logout");

    explicit TQVMenuView(QObject *parent = nullptr);

    // The hidden press's one-shot timer; null before init() ran.
    TQVTimer *wifiTimer() const { return m_wifiTimer; }

    // Presses on the cover over the Wi-Fi tile.
    Q_INVOKABLE void wifiPressed() { wifiButtonMouseDownHandler(); }
    Q_INVOKABLE void wifiReleased() { wifiButtonMouseOutHandler(); }
    Q_INVOKABLE void wifiExited() { wifiButtonMouseOutHandler(); }
    Q_INVOKABLE void wifiCanceled() { wifiButtonMouseOutHandler(); }

    // Signs out to the sign-in screen, forgetting the stored user; once.
    Q_INVOKABLE void logout();

    // Always a new empty record, whatever the menu was given.
    ScreenDataPtr createReturnObject() const override;
    // "Menu".
    AnalyticsViewData getAnalyticsData() const override;

protected:
    // Hides the tiles the system has no use for, labels the zone tile and
    // creates the hidden press's timer.
    void init() override;
    void removedHandler() override;

    // A tap on a shown tile: menuClickHandler() with its name.
    void tileClickHandler(const TileModel::Tile &tile) override;
    void menuClickHandler(const QString &tileName);
    // Starts the full HIDDEN_FEATURE_TIME again.
    void wifiButtonMouseDownHandler();
    // A release, the pointer leaving or the press cancelled: the count starts over.
    void wifiButtonMouseOutHandler();
    // The press was held long enough: the Wi-Fi menu opens, the finger still down.
    void wifiTimerHandler();

private:
    QPointer<TQVTimer> m_wifiTimer;
    bool m_signedOut = false;
};

} // namespace views
