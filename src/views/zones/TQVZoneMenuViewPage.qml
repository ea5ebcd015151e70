import QtQuick
import MyTarsel

// The zone menu's layout: a tile for each entry of the screen's list (the
// screen brightness and, on a zoned system, the zone status and the zone
// names), each wearing the fixed menu skin with its own icon. A tap goes to
// the screen by the tile's name.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVZoneMenuView view

    TQVMenuTemplate {
        anchors.fill: parent
        screen: page.view
        tiles: page.view.tiles
        tileSkin: Component { TQVMenuFixedButtonSkin {} }
        onTileClicked: (index) => page.view.tileClicked(index)
    }
}
