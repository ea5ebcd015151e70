import QtQuick
import MyTarsel

// The frame of a plain list screen: a scrolling list of `rows` (a list
// model), each made by `rowDelegate`, which reads its row's roles as
// required properties and takes the list's width (ListView.view.width).
// Items a screen puts in `above` or `below` stay over and under the list
// (heads, a closing line) as the rows scroll between them; a line below
// follows a list shorter than the screen.
TQVScreenFrame {
    id: frame

    required property var rows
    required property Component rowDelegate
    // An item above the rows that scrolls with them (a caption), or null.
    // (Qt 6.4 cannot make it from a file with "pragma ComponentBehavior:
    // Bound"; such a file puts its heads in `above`.)
    property alias header: list.header
    property alias above: aboveColumn.data
    property alias below: belowColumn.data
    readonly property alias listView: list

    Column {
        id: aboveColumn
        objectName: "aboveRows"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
        spacing: Theme.spacing
    }

    ListView {
        id: list
        objectName: "rowList"
        // Where the rows may reach: down to what stays below them.
        readonly property real room: parent.height - y - (belowColumn.height > 0 ? belowColumn.height
                                                                                     + Theme.spacing : 0)
                                     - Theme.margin
        anchors {
            left: parent.left; right: parent.right
            top: aboveColumn.height > 0 ? aboveColumn.bottom : parent.top
            leftMargin: Theme.margin; rightMargin: Theme.margin
            topMargin: aboveColumn.height > 0 ? Theme.spacing : Theme.margin
        }
        // As tall as the rows, so that a line below follows a short list.
        height: belowColumn.height > 0 ? Math.max(0, Math.min(contentHeight, room)) : Math.max(0, room)
        clip: true
        spacing: 1
        boundsBehavior: Flickable.StopAtBounds
        model: frame.rows
        delegate: frame.rowDelegate
    }

    Column {
        id: belowColumn
        objectName: "belowRows"
        anchors { left: parent.left; right: parent.right; top: list.bottom; margins: Theme.margin }
        anchors.topMargin: Theme.spacing
        spacing: Theme.spacing
    }
}
