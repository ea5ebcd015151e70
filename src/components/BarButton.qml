import QtQuick
import MyTarsel

// A flat button of a dark bar: white capitals on the bar, in a thin frame.
// The bar gives each its size and the tablet scale.
PushButton {
    id: button

    property real scaleUp: 1

    font.pixelSize: Math.round(Theme.textBody * button.scaleUp)
    font.bold: true
    textColor: button.enabled ? Theme.barText : Theme.barTextDisabled
    background.radius: Theme.radius
    background.color: button.down ? Theme.glassFlat : Theme.clear
    background.border.color: Theme.barButtonLine
    background.border.width: 1
}
