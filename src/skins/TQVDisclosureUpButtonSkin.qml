import QtQuick
import MyTarsel

// A small picture button with an up arrow and the label: like TQVButtonSkin,
// and the arrow also drops while the button is pressed. At least 21 by 21.
ButtonSkinBase {
    id: root

    skinName: "TQVDisclosureUpButtonSkin"
    implicitWidth: Math.max(look.minimumWidth, arrowImage.implicitWidth + labelDisplay.implicitWidth + 24)
    implicitHeight: Math.max(look.minimumHeight, backgroundImage.implicitHeight, labelDisplay.implicitHeight + 12)

    SkinImage {
        id: backgroundImage
        skin: root
        part: "backgroundImage"
        anchors.fill: parent
        fillMode: Image.Stretch
    }

    SkinImage {
        id: arrowImage
        skin: root
        part: "arrowImage"
        // Left of the label, or alone in the middle.
        x: labelDisplay.text === "" ? (parent.width - width) / 2 : 8
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: offset
    }

    SkinText {
        id: labelDisplay
        skin: root
        part: "labelDisplay"
        x: arrowImage.x + arrowImage.width + 6
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: offset
        text: root.host ? root.host.text : ""
    }
}
