import QtQuick
import MyTarsel

// The layer of the window that shows the message pop-up opened last through
// MySolvanePopupManager, at the place the manager keeps it (window
// coordinates: the layer fills the window). While the pop-up is modal, the
// layer takes every tap and key, so the rest of the application takes none.
FocusScope {
    id: popupLayer
    objectName: "popupLayer"
    anchors.fill: parent
    z: 1000

    readonly property AlertPopupContainer popup: MySolvanePopupManager.popup
    readonly property bool shown: popup !== null && popup.shown
    readonly property bool modal: shown && popup.modal

    // The item that had the keyboard before a modal message took it.
    property Item focusBefore: null

    visible: shown
    onModalChanged: {
        if (modal) {
            focusBefore = Window.activeFocusItem
            forceActiveFocus()
        } else {
            focus = false
            if (focusBefore)
                focusBefore.forceActiveFocus()
            focusBefore = null
        }
    }

    MouseArea {
        objectName: "modalBlocker"
        anchors.fill: parent
        enabled: popupLayer.modal
        visible: enabled
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        visible: popupLayer.modal
        color: Theme.modalDim
    }

    // By address, so that the pop-up's controls load with the first message
    // and not with the window; made anew for every pop-up shown.
    Loader {
        id: popupLoader
        focus: true
    }

    function showPopup() {
        if (shown)
            popupLoader.setSource("MessagePopup.qml", { "popup": popup })
        else
            popupLoader.source = ""
    }
    onShownChanged: showPopup()
    onPopupChanged: if (shown) showPopup()

    Keys.onPressed: (event) => event.accepted = popupLayer.modal
}
