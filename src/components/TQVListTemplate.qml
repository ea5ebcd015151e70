import QtQuick
import MyTarsel

// The frame of a plain list screen: a scrolling list of `rows` (a list
// model), each made by `rowDelegate`, which reads its row's roles as
// required properties and takes the list's width (ListView.view.width).
TQVScreenFrame {
    id: frame

    required property var rows
    required property Component rowDelegate
    // An item above the rows that scrolls with them (a caption), or null.
    property alias header: list.header
    readonly property alias listView: list

    ListView {
        id: list
        objectName: "rowList"
        anchors { fill: parent; margins: Theme.margin }
        clip: true
        spacing: 1
        boundsBehavior: Flickable.StopAtBounds
        model: frame.rows
        delegate: frame.rowDelegate
    }
}
