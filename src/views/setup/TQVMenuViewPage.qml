pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The setup menu's layout: its tiles in a scrolling grid. A tap on a tile
// goes to the screen by the tile's row. The Wi-Fi tile (the row whose
// hiddenPress is true) takes no tap: a cover over it reports its presses to
// the screen, which opens the Wi-Fi menu after a long one; a scroll of the
// grid cancels the press. The tiles wear TQVMenuButtonSkin, whose icon part
// gets each tile's picture.
TQVMenuTemplate {
    id: page

    required property TQVMenuView view
    screen: page.view

    tiles: page.view.tiles
    // By address: a component declared in this file is bound to it (its
    // pragma), and the tile's loader, in another file, could not make it.
    tileSkin: Qt.createComponent("../../skins/TQVMenuButtonSkin.qml")
    onTileClicked: (index) => page.view.tileClicked(index)

    tileDelegate: MenuTile {
        id: tile

        required property bool hiddenPress

        skin: page.tileSkin
        sizeScale: page.scale
        onClicked: page.tileClicked(tile.index)

        MouseArea {
            objectName: "hiddenPressCover"
            anchors.fill: parent
            visible: tile.hiddenPress
            onPressed: page.view.wifiPressed()
            onReleased: page.view.wifiReleased()
            onExited: page.view.wifiExited()
            onCanceled: page.view.wifiCanceled()
        }
    }
}
