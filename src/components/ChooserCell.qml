import QtQuick
import QtQuick.Controls
import MyTarsel

// One cell of the chooser grid, a row of a ChooserModel: labelDisplay, and
// the separator lines rightLine and bottomLine drawn only between cells.
// Blank cells (not enabled) take no taps and are drawn unfaded.
ItemDelegate {
    id: cell

    required property int index
    required property string label
    required enabled
    required property bool rightLineVisible
    required property bool bottomLineVisible
    required property int bottomLineSpan
    // The length of an outer column's bottom line.
    property real outerBottomLineLength: width - 12

    readonly property int separatorWidth: 1

    opacity: 1
    hoverEnabled: enabled
    padding: 6
    text: label

    Accessible.name: label
    Accessible.ignored: !enabled
    Accessible.onPressAction: if (enabled) clicked()

    background: Rectangle {
        color: cell.down ? Theme.chooserPressed : "transparent"
    }

    contentItem: Label {
        objectName: "labelDisplay"
        text: cell.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 17
        color: cell.hovered || cell.down || cell.highlighted ? Theme.frame : Theme.chooserText
    }

    Rectangle {
        objectName: "rightLine"
        visible: cell.rightLineVisible
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 8; bottomMargin: 8 }
        width: cell.separatorWidth
        color: Theme.chooserLine
    }

    Rectangle {
        objectName: "bottomLine"
        visible: cell.bottomLineVisible
        anchors.bottom: parent.bottom
        height: cell.separatorWidth
        color: Theme.chooserLine
        x: cell.bottomLineSpan === ChooserModel.FromRightEdge ? cell.width - width : 0
        width: cell.bottomLineSpan === ChooserModel.FullWidth ? cell.width : cell.outerBottomLineLength
    }
}
