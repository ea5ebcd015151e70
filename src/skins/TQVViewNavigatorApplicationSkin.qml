import QtQuick
import MyTarsel

// The application's look: from the back to the front the background picture
// bkgImage (tqvBackground2), the group contentGroup that holds the screen
// stack (the skin's children: give it the navigator) and the message pop-up
// layer. While a modal message is open, contentGroup takes no input. States
// "disabled" (the first) and "normal" look the same.
Item {
    id: skin

    default property alias content: contentGroup.data
    readonly property string homeBkg: "tqvBackground2"

    state: "disabled"
    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.window
    }

    DensityImage {
        id: bkgImage
        objectName: "bkgImage"
        anchors.fill: parent
        picture: skin.homeBkg
        fillMode: Image.PreserveAspectCrop
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
        enabled: !MySolvanePopupManager.modalOpen
    }

    PopupLayer {}
}
