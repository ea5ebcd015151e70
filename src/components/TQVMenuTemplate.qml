pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The frame of a menu screen: a scrolling grid of tiles, one per shown row
// of `tiles` (a list model with the roles name, label, icon, enabled and
// shown). Tiles that are not shown leave the grid and the others close up.
// A tap on a tile raises tileClicked(index) with the row's number.
//
// A screen whose tiles need more (a cover over one tile, a skin) gives its
// own `tileDelegate`, a MenuTile; the grid sizes every tile itself. The grid
// scrolls inside TQVScrollerSkin: its scroll bar (TQVVScrollBar) runs along
// the right edge, beside the tiles.
TQVScreenFrame {
    id: frame

    required property var tiles
    property Component tileDelegate: defaultTile
    // The skin the default tiles wear (the plain look when null).
    property Component tileSkin: null
    readonly property int columns: Math.max(2, Math.floor((grid.width + Theme.spacing)
                                                          / (88 * scale + Theme.spacing)))
    readonly property real tileWidth: Math.floor((grid.width - (columns - 1) * Theme.spacing) / columns)
    readonly property real tileHeight: Math.max(Theme.touchTarget * 1.6,
                                                Math.min(tileWidth, 140 * scale))
    readonly property alias flickable: scroller
    readonly property alias scrollerSkin: scrollerSkin
    signal tileClicked(int index)

    Component {
        id: defaultTile
        MenuTile {
            skin: frame.tileSkin
            sizeScale: frame.scale
            onClicked: frame.tileClicked(index)
        }
    }

    Flickable {
        id: scroller
        objectName: "tileScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: grid.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            objectName: "tileGrid"
            x: Theme.margin
            y: Theme.margin
            width: scroller.width - 2 * Theme.margin - scrollerSkin.verticalScrollBar.width
            columns: frame.columns
            spacing: Theme.spacing

            Repeater {
                id: tileRepeater
                model: frame.tiles
                delegate: frame.tileDelegate
                onItemAdded: (index, item) => {
                    item.width = Qt.binding(() => frame.tileWidth)
                    item.height = Qt.binding(() => frame.tileHeight)
                }
            }
        }
    }

    TQVScrollerSkin {
        id: scrollerSkin
        objectName: "tileScrollerSkin"
        anchors.fill: scroller
        host: scroller
    }
}
