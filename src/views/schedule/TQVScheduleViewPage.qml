import QtQuick
import MyTarsel

// The schedule menu's layout: its three tiles (all days, weekdays against
// the weekend, day by day) in the menu grid, each wearing the fixed tile
// skin with its own picture. A tap on a tile, or its press action, goes to
// the screen of that tile.
Item {
    id: page

    required property TQVScheduleView view

    TQVMenuTemplate {
        anchors.fill: parent
        screen: page.view
        tiles: page.view.tiles
        tileSkin: Component { TQVMenuFixedButtonSkin {} }
        onTileClicked: (index) => page.view.tileClicked(index)
    }
}
