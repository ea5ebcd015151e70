#include "views/setup/tqvmenuview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "views/base/screennavigator.h"
#include "views/setup/setupsignout.h"

#include <utility>

namespace views {

namespace {

QList<TileModel::Tile> menuTiles()
{
    using Menu = TQVMenuView;
    return {
        //: Setup menu tile that opens the zone menu
        //% "Zones"
        { Menu::ZONE_BUTTON, Model::text(QT_TRID_NOOP("menu.zones")), Menu::ZONE_MENU_VIEW,
          QStringLiteral("screenIcon1") },
        //: Setup menu tile of the Wi-Fi settings
        //% "Wi-Fi"
        { Menu::WIFI_BUTTON, Model::text(QT_TRID_NOOP("menu.wifi")), QString(), QStringLiteral("wifiIcon1"),
          true, true },
        //: Setup menu tile that opens the schedule menu
        //% "Schedules"
        { Menu::SCHEDULES_BUTTON, Model::text(QT_TRID_NOOP("menu.schedules")), Menu::SCHEDULE_VIEW,
          QStringLiteral("scheduleIcon1") },
        //: Setup menu tile that opens the humidity settings
        //% "Humidity"
        { Menu::HUMIDITY_BUTTON, Model::text(QT_TRID_NOOP("menu.humidity")), Menu::HUMIDITY_VIEW,
          QStringLiteral("humidityIcon1") },
        //: Setup menu tile that opens the dealer's service details
        //% "Service"
        { Menu::SERVICE_BUTTON, Model::text(QT_TRID_NOOP("menu.service")), Menu::SERVICE_VIEW,
          QStringLiteral("tqvServiceIcon1") },
        //: Setup menu tile that opens the sound settings
        //% "Sounds"
        { Menu::SOUND_BUTTON, Model::text(QT_TRID_NOOP("menu.sounds")), Menu::SOUNDS_VIEW,
          QStringLiteral("soundsIcon1") },
        //: Setup menu tile that opens the reminders
        //% "Reminders"
        { Menu::REMINDERS_BUTTON, Model::text(QT_TRID_NOOP("menu.reminders")), Menu::REMINDERS_VIEW,
          QStringLiteral("noteIcon1") },
        //: Setup menu tile that opens the About screen
        //% "About"
        { Menu::ABOUT_BUTTON, Model::text(QT_TRID_NOOP("menu.about")), Menu::ABOUT_VIEW,
          QStringLiteral("aboutIcon1") },
        //: Setup menu tile that signs the user out
        //% "Sign Out"
        { Menu::LOGOUT_BUTTON, Model::text(QT_TRID_NOOP("menu.logout")), Menu::LOGOUT_ACTION,
          QStringLiteral("logoutIcon1") },
    };
}

} // namespace

TQVMenuView::TQVMenuView(QObject *parent) : TQVTileMenuView(parent)
{
    setTitle(QStringLiteral("Basic Setup"));
    tiles()->setTiles(menuTiles());
}

ScreenDataPtr TQVMenuView::createReturnObject() const
{
    return ScreenData::create();
}

AnalyticsViewData TQVMenuView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Menu"));
}

void TQVMenuView::init()
{
    TQVView::init();
    const TQVSystemDataPtr system = Model::systemData;
    tiles()->setShown(SCHEDULES_BUTTON, system && system->programmingEnabled());
    tiles()->setShown(HUMIDITY_BUTTON, system && (system->humidEnabled() || system->dehumidEnabled()));
    // Without zoning the zone menu offers the screen's brightness alone.
    if (!system || !system->zoningEnabled())
        tiles()->setLabel(ZONE_BUTTON, QStringLiteral("Screen"));

    m_wifiTimer = TQVTimer::createSingleShot(services().timerFactory, this);
    connect(m_wifiTimer, &TQVTimer::timeout, this, &TQVMenuView::wifiTimerHandler);
}

void TQVMenuView::removedHandler()
{
    if (m_wifiTimer)
        m_wifiTimer->stop();
}

void TQVMenuView::tileClickHandler(const TileModel::Tile &tile)
{
    menuClickHandler(tile.name);
}

void TQVMenuView::menuClickHandler(const QString &tileName)
{
    const TileModel::Tile *tile = tiles()->tile(tileName);
    // The Wi-Fi tile opens nothing on a tap: only the held press does.
    if (!tile || tile->hiddenPress)
        return;
    if (tile->value == LOGOUT_ACTION)
        logout();
    else
        pushView(tile->value);
}

void TQVMenuView::wifiButtonMouseDownHandler()
{
    if (!m_wifiTimer)
        return;
    m_wifiTimer->stop();
    m_wifiTimer->start(HIDDEN_FEATURE_TIME);
}

void TQVMenuView::wifiButtonMouseOutHandler()
{
    if (m_wifiTimer)
        m_wifiTimer->stop();
}

void TQVMenuView::wifiTimerHandler()
{
    m_wifiTimer->stop();
    pushView(WIFI_MENU_VIEW);
}

void TQVMenuView::logout()
{
    // A second tap before the sign-in screen shows must not send a second deletion.
    if (std::exchange(m_signedOut, true))
        return;
    SetupSignOut::signOut(navigator(), SetupSignOut::StoredUser::Forget);
}

} // namespace views
