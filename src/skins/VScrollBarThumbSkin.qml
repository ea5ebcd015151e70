import QtQuick
import MyTarsel

// The thumb of TQVVScrollBarSkin: a rectangle with the host button's label,
// the same in every state.
ButtonSkinBase {
    id: root

    skinName: "VScrollBarThumbSkin"

    SkinFill {
        skin: root
        anchors.fill: parent
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        radius: 4
    }

    SkinText {
        skin: root
        part: "labelDisplay"
        anchors.centerIn: parent
        font.pixelSize: 10
        text: root.host ? root.host.text : ""
    }
}
