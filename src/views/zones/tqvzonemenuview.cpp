#include "views/zones/tqvzonemenuview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"

namespace views {

TQVZoneMenuView::TQVZoneMenuView(QObject *parent)
    : TQVTileMenuView(parent)
{
    setTitle(QStringLiteral("Screen/Zones"));
}

AnalyticsViewData TQVZoneMenuView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Zones Menu"));
}

void TQVZoneMenuView::init()
{
    TQVView::init();
    const bool zoning = Model::systemData && Model::systemData->zoningEnabled();
    tiles()->setTiles({
            //% "Screen Brightness"
            //: Zone menu tile that opens the screen brightness setting
            { BRIGHTNESS_BUTTON, Model::text(QT_TRID_NOOP("zoneMenu.brightness")), BRIGHTNESS_VIEW,
              QStringLiteral("zoneMenuBrightnessIcon") },
            //% "Zone Status"
            //: Zone menu tile that opens the status of every zone
            { ZONE_STATUS_BUTTON, Model::text(QT_TRID_NOOP("zoneMenu.status")), ZONE_STATUS_VIEW,
              QStringLiteral("zoneMenuStatusIcon"), zoning },
            //% "Zone Names"
            //: Zone menu tile that opens the list of zone names to rename
            { ZONE_BUTTON, Model::text(QT_TRID_NOOP("zoneMenu.names")), ZONE_NAMES_VIEW,
              QStringLiteral("zoneMenuNamesIcon"), zoning },
    });
}

void TQVZoneMenuView::tileClickHandler(const TileModel::Tile &tile)
{
    pushView(tile.value);
}

} // namespace views
