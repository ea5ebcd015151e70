import QtQuick
import MyTarsel

// A white rectangle behind a dark blue label, drawn the same in every state.
ButtonSkinBase {
    id: root

    skinName: "WhiteBlueTextButtonSkin"
    implicitWidth: labelDisplay.implicitWidth + 24
    implicitHeight: labelDisplay.implicitHeight + 16

    SkinFill {
        skin: root
        anchors.fill: parent
        radius: 4
    }

    SkinText {
        id: labelDisplay
        skin: root
        part: "labelDisplay"
        anchors.centerIn: parent
        text: root.host ? root.host.text : ""
    }
}
