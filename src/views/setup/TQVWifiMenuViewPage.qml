import QtQuick
import MyTarsel

// The hidden Wi-Fi menu's layout: one button, which opens the
// service-address screen.
TQVScreenFrame {
    id: page

    required property TQVWifiMenuView view
    screen: page.view

    readonly property real scale: Theme.scaleFor(width, height)

    PushButton {
        objectName: "changeUrlButton"
        anchors { top: parent.top; topMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.margin, 360 * page.scale)
        height: Math.round(Theme.touchTarget * page.scale)
        text: page.view.changeUrlButtonLabel
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(Theme.textField * page.scale)
        font.bold: true
        textColor: Theme.barText
        background.radius: Theme.radius
        background.color: down ? Theme.accentPressed : Theme.accent
        onClicked: page.view.changeUrlClicked()
    }
}
