#pragma once

#include "views/base/tqvtilemenuview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The zone menu ("Screen/Zones"): a tile for the screen brightness and, on a
// zoned system only, tiles for the zone status and the zone names. Each tile
// pushes its screen without data.
class TQVZoneMenuView : public views::TQVTileMenuView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // Its tiles, in order: name ("brightnessButton", "zoneStatusButton",
    // "zoneButton"), label, value (the screen kind it pushes), icon (picture
    // name without folder or density). A tile that does not apply is not
    // shown.

public:
    static inline const QString BRIGHTNESS_BUTTON = QStringLiteral("brightnessButton");
    static inline const QString ZONE_STATUS_BUTTON = QStringLiteral("zoneStatusButton");
    static inline const QString ZONE_BUTTON = QStringLiteral("zoneButton");

    // Screen kinds this screen pushes.
    static inline const QString BRIGHTNESS_VIEW = QStringLiteral("TQVBrightnessView");
    static inline const QString ZONE_STATUS_VIEW = QStringLiteral("TQVZoneStatusView");
    static inline const QString ZONE_NAMES_VIEW = QStringLiteral("TQVZoneNamesView");

    explicit TQVZoneMenuView(QObject *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

protected:
    // The base's, then the tiles: the zone tiles only on a zoned system.
    void init() override;
    // A tap on a shown tile pushes its screen.
    void tileClickHandler(const TileModel::Tile &tile) override;
};

} // namespace views
