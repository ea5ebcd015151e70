import QtQuick
import MyTarsel

// The general picture button: a background picture that changes to its
// pressed variant while the button is pressed or toggled on, and the label,
// which drops while it does. At least 21 by 21.
ButtonSkinBase {
    id: root

    skinName: "TQVButtonSkin"
    implicitWidth: Math.max(look.minimumWidth, labelDisplay.implicitWidth + 24)
    implicitHeight: Math.max(look.minimumHeight, backgroundImage.implicitHeight, labelDisplay.implicitHeight + 16)

    SkinImage {
        id: backgroundImage
        skin: root
        part: "backgroundImage"
        anchors.fill: parent
        fillMode: Image.Stretch
    }

    SkinText {
        id: labelDisplay
        skin: root
        part: "labelDisplay"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: offset
        text: root.host ? root.host.text : ""
    }
}
