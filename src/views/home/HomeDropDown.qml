import QtQuick
import QtQuick.Templates as T
import MyTarsel

// The drop-down under the home screen's header (state "location"): the
// location and system entries, shown only when there is a choice, and the
// time of the latest status (wearing SyncButtonSkin), which synchronises
// when tapped; below them an up arrow (TQVDisclosureUpButtonSkin) that closes
// it. A shadow along its lower edge sets it apart from the screen it covers.
Rectangle {
    id: statusPopup
    objectName: "statusPopup"

    required property TQVHomeView view
    property real scaleUp: 1
    property int margin: 14
    property bool compact: false

    height: closeButton.y + closeButton.height + 6
    color: Theme.frame

    // Entries stacked by bindings, so that each one is in place as soon as
    // the drop-down exists.
    DropDownButton {
        id: currentLocationButton
        objectName: "currentLocationButton"
        scaleUp: statusPopup.scaleUp
        compact: statusPopup.compact
        margin: statusPopup.margin
        visible: statusPopup.view.currentLocationVisible
        text: statusPopup.view.currentLocationLabel
        onClicked: statusPopup.view.currentLocationClicked()
    }
    Separator {
        id: locationSystemSeparator
        objectName: "locationSystemSeparator"
        anchors.top: currentLocationButton.bottom
        visible: statusPopup.view.currentLocationVisible
    }
    DropDownButton {
        id: currentSystemButton
        objectName: "currentSystemButton"
        scaleUp: statusPopup.scaleUp
        compact: statusPopup.compact
        margin: statusPopup.margin
        anchors.top: locationSystemSeparator.bottom
        visible: statusPopup.view.currentSystemVisible
        text: statusPopup.view.currentSystemLabel
        onClicked: statusPopup.view.currentSystemClicked()
    }
    Separator {
        id: systemZoneSeparator
        objectName: "systemZoneSeparator"
        anchors.top: currentSystemButton.bottom
        visible: statusPopup.view.currentSystemVisible
    }
    // The time of the latest status, under the fixed title of SyncButtonSkin.
    T.AbstractButton {
        id: statusTimeButton
        objectName: "statusTimeButton"
        anchors.top: systemZoneSeparator.bottom
        width: statusPopup.width
        height: visible ? Math.max(implicitHeight, statusPopup.compact ? 48 : 56 * Math.min(statusPopup.scaleUp, 1.4)) : 0
        implicitHeight: implicitBackgroundHeight
        visible: statusPopup.view.statusTimeVisible
        text: statusPopup.view.statusTimeLabel
        hoverEnabled: true
        onClicked: statusPopup.view.statusTimeClicked()
        //% "Refresh, updated %1"
        //: Accessible name of the drop-down entry showing the status time (%1); a tap refreshes.
        Accessible.name: qsTrId("home.refreshUpdated").arg(text)
        Accessible.onPressAction: if (enabled) clicked()
        contentItem: Item {}
        background: SyncButtonSkin { host: statusTimeButton }
    }

    // Closes the drop-down, as a tap on the header does.
    T.AbstractButton {
        id: closeButton
        objectName: "closeDropDownButton"
        anchors { top: statusTimeButton.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        width: Math.round(96 * Math.min(statusPopup.scaleUp, 1.4))
        height: statusPopup.compact ? 40 : 48
        //% "Close"
        //: Accessible name of the button under the home screen's drop-down that closes it.
        Accessible.name: qsTrId("home.closeDropDown")
        Accessible.onPressAction: if (enabled) clicked()
        onClicked: statusPopup.view.headerClicked()
        contentItem: Item {}
        background: TQVDisclosureUpButtonSkin { host: closeButton }
    }

    // The shadow the drop-down casts on the screen below it.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.bottom }
        height: 8
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.shadow }
            GradientStop { position: 1; color: Theme.clear }
        }
    }
}
