import QtQuick
import MyTarsel

// A set point tile: a light tile over the background picture that opens its
// set point screen. Its one child is what it shows (an icon and the set
// point); a disabled tile is paler and framed. The row gives it its size.
PushButton {
    id: tile

    // The set point is offered and shown (else the tile shows a placeholder).
    property bool labelVisible
    // The room inside the padding.
    readonly property real contentWidth: tile.width - tile.leftPadding - tile.rightPadding

    background.radius: 10
    background.color: tile.down ? Theme.tilePressed : tile.enabled ? Theme.tile : Theme.tileDisabled
    background.border.color: Theme.tileLine
    background.border.width: tile.enabled ? 0 : 1
}
