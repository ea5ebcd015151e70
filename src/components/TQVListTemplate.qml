import QtQuick
import MyTarsel

// The frame of a plain list screen: a scrolling list of `rows` (a list
// model), each made by `rowDelegate`, which reads its row's roles as
// required properties and takes the list's width (ListView.view.width).
// Items a screen puts in `above` or `below` stay in place over and under
// the list (heads, a closing line) as the rows scroll between them.
TQVViewFrame {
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
        anchors {
            left: parent.left; right: parent.right
            top: aboveColumn.height > 0 ? aboveColumn.bottom : parent.top
            bottom: belowColumn.height > 0 ? belowColumn.top : parent.bottom
            margins: Theme.margin
            topMargin: aboveColumn.height > 0 ? Theme.spacing : Theme.margin
            bottomMargin: belowColumn.height > 0 ? Theme.spacing : Theme.margin
        }
        clip: true
        spacing: 1
        boundsBehavior: Flickable.StopAtBounds
        model: frame.rows
        delegate: frame.rowDelegate
    }

    Column {
        id: belowColumn
        objectName: "belowRows"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.spacing
    }
}
