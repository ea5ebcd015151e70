import QtQuick
import QtQuick.Templates as T
import MyTarsel

// The hidden Wi-Fi menu's layout: one button (TQVButtonSkin), which opens
// the service-address screen.
TQVScreenFrame {
    id: page

    required property TQVWifiMenuView view
    screen: page.view

    T.AbstractButton {
        id: changeUrlButton
        objectName: "changeUrlButton"
        anchors { top: parent.top; topMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.margin, 360 * page.scale)
        height: Math.round(Theme.touchTarget * page.scale)
        text: page.view.changeUrlButtonLabel
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
        onClicked: page.view.changeUrlClicked()
        contentItem: Item {}
        background: TQVButtonSkin { host: changeUrlButton }
    }
}
