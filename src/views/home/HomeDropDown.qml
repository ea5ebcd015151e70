import QtQuick
import MyTarsel

// The drop-down under the home screen's header (state "location"): the
// location and system entries, shown only when there is a choice, and the
// time of the latest status, which synchronises when tapped. A shadow along
// its lower edge sets it apart from the screen it covers.
Rectangle {
    id: statusPopup
    objectName: "statusPopup"

    required property TQVHomeView view
    property real scaleUp: 1
    property int margin: 14
    property bool compact: false

    height: statusTimeButton.y + statusTimeButton.height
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
    DropDownButton {
        id: statusTimeButton
        objectName: "statusTimeButton"
        scaleUp: statusPopup.scaleUp
        compact: statusPopup.compact
        margin: statusPopup.margin
        anchors.top: systemZoneSeparator.bottom
        visible: statusPopup.view.statusTimeVisible
        text: statusPopup.view.statusTimeLabel
        rightPadding: statusPopup.margin + syncIcon.width + 8
        onClicked: statusPopup.view.statusTimeClicked()
        //% "Refresh, updated %1"
        //: Accessible name of the drop-down entry showing the status time (%1); a tap refreshes.
        Accessible.name: qsTrId("home.refreshUpdated").arg(text)
    }
    DensityImage {
        id: syncIcon
        anchors { right: parent.right; rightMargin: statusPopup.margin; verticalCenter: statusTimeButton.verticalCenter }
        visible: statusTimeButton.visible
        picture: "syncIconWhiteSmall"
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
