import QtQuick
import MyTarsel

// The track of TQVVScrollBarSkin: a rectangle, the same in every state.
ButtonSkinBase {
    id: root

    skinName: "VScrollBarTrackSkin"

    SkinFill {
        skin: root
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        radius: width / 2
    }
}
