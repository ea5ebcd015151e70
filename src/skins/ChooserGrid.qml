import QtQuick
import QtQuick.Controls
import MyTarsel

// The chooser list of locations, systems or zones, in the look of
// PopoverTileSkin: a bordered, scrolling grid of tiles, columnCount wide and
// rowCount high per page. Give it the cells {label, index} in `items`; a tap
// on a real cell raises picked(cell), a tap on a padding cell nothing.
Rectangle {
    id: root

    property var items: []
    property alias columnCount: skin.columnCount
    property alias rowCount: skin.rowCount
    property int cellHeight: 56
    // The cells shown, padded and stamped.
    readonly property var cells: skin.cells

    signal picked(var cell)

    implicitHeight: rowCount * cellHeight + 2 * border.width
    color: "#F7F9FB"
    radius: 6
    border.color: "#283C57"
    border.width: 1
    clip: true

    PopoverTileSkin {
        id: skin
        enabled: root.enabled
    }

    // A new list is padded and stamped anew.
    function decorate() {
        skin.items = root.items
        skin.decorateItems()
    }
    onItemsChanged: decorate()
    onColumnCountChanged: decorate()
    onRowCountChanged: decorate()
    Component.onCompleted: decorate()

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        anchors.margins: root.border.width
        contentWidth: width
        contentHeight: dataGroup.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        Grid {
            id: dataGroup
            objectName: "dataGroup"
            width: scroller.width
            columns: root.columnCount

            Repeater {
                model: skin.cells
                ChooserCell {
                    width: dataGroup.width / root.columnCount
                    height: root.cellHeight
                    onClicked: root.picked(modelData)
                }
            }
        }
    }
}
