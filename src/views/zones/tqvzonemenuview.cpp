#include "views/zones/tqvzonemenuview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"

namespace views {

TQVZoneMenuView::TQVZoneMenuView(QObject *parent)
    : TQVView(parent), m_tiles(new RowListModel({ "name", "label", "icon", "enabled", "shown" }, this))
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
    QList<QVariantMap> tiles{
        { { "name", BRIGHTNESS_BUTTON },
          //% "Screen Brightness"
          //: Zone menu tile that opens the screen brightness setting
          { "label", Model::text(QT_TRID_NOOP("zoneMenu.brightness")) },
          { "icon", QStringLiteral("zoneMenuBrightnessIcon") }, { "enabled", true }, { "shown", true } },
    };
    if (Model::systemData && Model::systemData->zoningEnabled()) {
        tiles.append({ { "name", ZONE_STATUS_BUTTON },
                       //% "Zone Status"
                       //: Zone menu tile that opens the status of every zone
                       { "label", Model::text(QT_TRID_NOOP("zoneMenu.status")) },
                       { "icon", QStringLiteral("zoneMenuStatusIcon") }, { "enabled", true }, { "shown", true } });
        tiles.append({ { "name", ZONE_BUTTON },
                       //% "Zone Names"
                       //: Zone menu tile that opens the list of zone names to rename
                       { "label", Model::text(QT_TRID_NOOP("zoneMenu.names")) },
                       { "icon", QStringLiteral("zoneMenuNamesIcon") }, { "enabled", true }, { "shown", true } });
    }
    m_tiles->setRows(tiles);
}

void TQVZoneMenuView::navClickHandler(const QString &name)
{
    bool shown = false;
    for (const QVariantMap &tile : m_tiles->rows())
        shown = shown || tile.value(QStringLiteral("name")) == name;
    if (!shown)
        return;
    if (name == BRIGHTNESS_BUTTON)
        pushView(BRIGHTNESS_VIEW);
    else if (name == ZONE_STATUS_BUTTON)
        pushView(ZONE_STATUS_VIEW);
    else if (name == ZONE_BUTTON)
        pushView(ZONE_NAMES_VIEW);
}

} // namespace views
