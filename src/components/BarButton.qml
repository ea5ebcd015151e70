import QtQuick
import QtQuick.Layouts
import MyTarsel

// A flat button of a dark bar: white capitals on the bar, in a thin frame.
// The buttons of one bar (a RowLayout) share its width equally; the bar
// gives each its height (Layout.preferredHeight) and the tablet scale.
PushButton {
    id: button

    property real scaleUp: 1

    Layout.minimumWidth: 44
    Layout.preferredWidth: 100
    Layout.fillWidth: true
    font.pixelSize: Math.round(Theme.textBody * button.scaleUp)
    font.bold: true
    textColor: button.enabled ? Theme.barText : Theme.barTextDisabled
    background.radius: Theme.radius
    background.color: button.down ? Theme.glassFlat : Theme.clear
    background.border.color: Theme.barButtonLine
    background.border.width: 1
}
