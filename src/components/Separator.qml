import QtQuick
import MyTarsel

// A line between two entries of a drop-down list; one that is not visible
// takes no room.
Rectangle {
    id: line
    width: line.parent ? line.parent.width : 0
    height: line.visible ? 1 : 0
    color: Theme.separator
}
