import QtQuick
import MyTarsel

// A scroll bar's arrow button: one picture, its pressed variant while the
// button is pressed, at 0.9 while it is disabled. Name the skin's table in
// `skinName`.
ButtonSkinBase {
    id: root

    implicitWidth: arrowImage.implicitWidth
    implicitHeight: arrowImage.implicitHeight

    SkinImage {
        id: arrowImage
        skin: root
        part: "arrowImage"
        anchors.fill: parent
    }
}
