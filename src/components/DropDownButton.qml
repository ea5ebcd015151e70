import QtQuick
import MyTarsel

// An entry of a drop-down list: its text on the dark list, left-aligned, as
// wide as the list. An entry that is not visible takes no room, so that the
// entries below it move up.
PushButton {
    id: entry

    property real scaleUp: 1
    property bool compact: false
    // The room left and right of the text.
    property real margin: 14

    width: entry.parent ? entry.parent.width : 0
    height: entry.visible ? (entry.compact ? 48 : 56 * Math.min(entry.scaleUp, 1.4)) : 0
    leftPadding: entry.margin
    rightPadding: entry.margin
    textColor: Theme.barText
    horizontalAlignment: Text.AlignLeft
    font.pixelSize: Math.round(17 * entry.scaleUp)
    background.color: entry.down ? Theme.glassFlat : Theme.clear
}
