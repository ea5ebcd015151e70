pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The chooser list of locations, systems or zones: a bordered, scrolling
// grid of tiles, columnCount wide and rowCount high per page. Give it the
// screen's ChooserModel in `cells`; the grid hands it its shape. A tap on a
// real cell raises picked(row), a blank cell takes none. The grid scrolls
// inside TQVScrollerSkin, its scroll bar beside the cells while there is
// more than a page.
Rectangle {
    id: root

    property ChooserModel cells: null
    property int columnCount: 2
    property int rowCount: 4
    property int cellHeight: 56

    signal picked(int row)

    implicitHeight: rowCount * cellHeight + 2 * border.width
    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.frame
    border.width: 1
    clip: true

    // The model lays its cells out in the grid's shape.
    function shape() {
        if (!root.cells)
            return
        root.cells.columnCount = root.columnCount
        root.cells.pageRowCount = root.rowCount
    }
    onCellsChanged: shape()
    onColumnCountChanged: shape()
    onRowCountChanged: shape()
    Component.onCompleted: shape()

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        anchors.margins: root.border.width
        contentWidth: width
        contentHeight: dataGroup.height
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: dataGroup
            objectName: "dataGroup"
            width: scroller.width - (scrollerSkin.verticalScrollBar.visible ? scrollerSkin.verticalScrollBar.width : 0)
            columns: root.columnCount

            Repeater {
                model: root.cells
                ChooserCell {
                    width: dataGroup.width / root.columnCount
                    height: root.cellHeight
                    onClicked: root.picked(index)
                }
            }
        }
    }

    TQVScrollerSkin {
        id: scrollerSkin
        objectName: "scrollerSkin"
        anchors.fill: scroller
        host: scroller
        verticalScrollBar.visible: scroller.contentHeight > scroller.height
    }
}
