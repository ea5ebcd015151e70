import QtQuick
import MyTarsel

// The look of a set-point arrow button: a background picture that changes
// while the button is pressed, an arrow picture on top and the button's
// label, at least 21 by 21. Name the skin's table in `skinName`; the six
// arrow skins differ only in their pictures.
ButtonSkinBase {
    id: root

    implicitWidth: Math.max(look.minimumWidth, backgroundImage.implicitWidth, arrowImage.implicitWidth,
                            labelDisplay.implicitWidth)
    implicitHeight: Math.max(look.minimumHeight, backgroundImage.implicitHeight, arrowImage.implicitHeight,
                             labelDisplay.implicitHeight)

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
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: offset
    }

    SkinText {
        id: labelDisplay
        skin: root
        part: "labelDisplay"
        anchors.centerIn: parent
        text: root.host ? root.host.text : ""
    }
}
