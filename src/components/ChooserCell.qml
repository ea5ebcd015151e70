import QtQuick
import QtQuick.Controls
import MyTarsel

// One cell of the chooser grid: labelDisplay, and the separator lines
// rightLine and bottomLine (of the stroke separatorStroke) drawn only between
// cells. Blank cells take no taps and are drawn unfaded.
ItemDelegate {
    id: cell

    required property var modelData
    required property int index
    // The length of an outer column's bottom line.
    property real outerBottomLineLength: width - 12

    readonly property color separatorStroke: "#B4C2CE"
    readonly property int separatorWidth: 1

    PopoverTileItemRenderer {
        id: renderer
        data: cell.modelData
    }

    enabled: renderer.enabled
    opacity: 1
    hoverEnabled: enabled
    padding: 6
    text: renderer.label

    Accessible.name: renderer.label
    Accessible.ignored: !renderer.enabled
    Accessible.onPressAction: if (enabled) clicked()

    background: Rectangle {
        color: cell.down ? "#E3EAF0" : "transparent"
    }

    contentItem: Label {
        id: labelDisplay
        objectName: "labelDisplay"
        text: cell.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 17
        color: cell.hovered || cell.down || cell.highlighted ? "#283C57" : "#4A5B6E"
    }

    Rectangle {
        objectName: "rightLine"
        visible: renderer.rightLineVisible
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 8; bottomMargin: 8 }
        width: cell.separatorWidth
        color: cell.separatorStroke
    }

    Rectangle {
        objectName: "bottomLine"
        visible: renderer.bottomLineVisible
        anchors.bottom: parent.bottom
        height: cell.separatorWidth
        color: cell.separatorStroke
        x: renderer.bottomLineSpan === PopoverTileItemRenderer.FromRightEdge ? cell.width - width : 0
        width: renderer.bottomLineSpan === PopoverTileItemRenderer.FullWidth ? cell.width : cell.outerBottomLineLength
    }
}
