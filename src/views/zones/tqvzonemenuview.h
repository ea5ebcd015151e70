#pragma once

#include "views/base/tqvview.h"
#include "views/zones/rowlistmodel.h"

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
    // The tiles shown, in order; roles name ("brightnessButton",
    // "zoneStatusButton", "zoneButton"), label, icon (picture name without
    // folder or density), enabled and shown (always true: a tile that does
    // not apply is not in the list).
    Q_PROPERTY(views::RowListModel *tiles READ tiles CONSTANT)

public:
    static inline const QString BRIGHTNESS_BUTTON = QStringLiteral("brightnessButton");
    static inline const QString ZONE_STATUS_BUTTON = QStringLiteral("zoneStatusButton");
    static inline const QString ZONE_BUTTON = QStringLiteral("zoneButton");

    // Screen kinds this screen pushes.
    static inline const QString BRIGHTNESS_VIEW = QStringLiteral("TQVBrightnessView");
    static inline const QString ZONE_STATUS_VIEW = QStringLiteral("TQVZoneStatusView");
    static inline const QString ZONE_NAMES_VIEW = QStringLiteral("TQVZoneNamesView");

    explicit TQVZoneMenuView(QObject *parent = nullptr);

    RowListModel *tiles() const { return m_tiles; }

    // A tap on a tile (or its accessibility press), by the tile's name; a
    // tile that is not shown does nothing.
    Q_INVOKABLE void tileClicked(const QString &name) { navClickHandler(name); }

    AnalyticsViewData getAnalyticsData() const override;

protected:
    // The base's, then the tiles: the zone tiles only on a zoned system.
    void init() override;
    void navClickHandler(const QString &name);

private:
    RowListModel *m_tiles;
};

} // namespace views
