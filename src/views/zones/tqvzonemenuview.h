#pragma once

#include "components/tilemodel.h"
#include "views/base/tqvview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The zone menu ("Screen/Zones"): a tile for the screen brightness and, on a
// zoned system only, tiles for the zone status and the zone names. Each tile
// pushes its screen without data.
class TQVZoneMenuView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // The tiles, in order: name ("brightnessButton", "zoneStatusButton",
    // "zoneButton"), label, value (the screen kind it pushes), icon (picture
    // name without folder or density). A tile that does not apply is not
    // shown.
    Q_PROPERTY(TileModel *tiles READ tiles CONSTANT)

public:
    static inline const QString BRIGHTNESS_BUTTON = QStringLiteral("brightnessButton");
    static inline const QString ZONE_STATUS_BUTTON = QStringLiteral("zoneStatusButton");
    static inline const QString ZONE_BUTTON = QStringLiteral("zoneButton");

    // Screen kinds this screen pushes.
    static inline const QString BRIGHTNESS_VIEW = QStringLiteral("TQVBrightnessView");
    static inline const QString ZONE_STATUS_VIEW = QStringLiteral("TQVZoneStatusView");
    static inline const QString ZONE_NAMES_VIEW = QStringLiteral("TQVZoneNamesView");

    explicit TQVZoneMenuView(QObject *parent = nullptr);

    TileModel *tiles() const { return m_tiles; }

    // A tap on a tile (or its accessibility press), by the tile's name; a
    // tile that is not shown does nothing.
    Q_INVOKABLE void tileClicked(const QString &name) { navClickHandler(name); }
    // The same by the tile's row, as the menu grid reports a tap.
    Q_INVOKABLE void tileClickedAt(int row)
    {
        if (const TileModel::Tile *tile = m_tiles->tileAt(row))
            navClickHandler(tile->name);
    }

    AnalyticsViewData getAnalyticsData() const override;

protected:
    // The base's, then the tiles: the zone tiles only on a zoned system.
    void init() override;
    void navClickHandler(const QString &name);

private:
    TileModel *m_tiles;
};

} // namespace views
