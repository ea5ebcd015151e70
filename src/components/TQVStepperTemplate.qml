import QtQuick
import MyTarsel

// The frame of a screen of steppers: the screen's StepperPanels (and any
// other item it declares inside) one below the other in a scrolling column,
// centred and no wider than a comfortable reach on the tablet. Give each
// panel `width: parent.width`.
TQVScreenFrame {
    id: frame

    // The screen's panels, top to bottom.
    default property alias panels: panelColumn.data
    readonly property alias flickable: scroller
    readonly property alias column: panelColumn

    Flickable {
        id: scroller
        objectName: "stepperScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: panelColumn.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: panelColumn
            x: Math.max(Theme.margin, (scroller.width - width) / 2)
            y: Theme.margin
            width: Math.min(scroller.width - 2 * Theme.margin, 420 * frame.scale)
            spacing: 2 * Theme.margin
        }
    }
}
