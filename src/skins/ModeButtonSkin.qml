import QtQuick
import MyTarsel

// A flat row of the button's label and a right-pointing arrow, with the
// highlight of SyncButtonSkin, tinted by the host's base colour everywhere
// but in the label.
ButtonSkinBase {
    id: root

    skinName: "ModeButtonSkin"
    // The label and the arrow grow by this (the tablet scale; a choice sets it).
    property real sizeScale: 1
    implicitWidth: Math.max(look.minimumWidth, labelDisplay.implicitWidth + arrowImage.implicitWidth + 24)
    implicitHeight: Math.max(look.minimumHeight, labelDisplay.implicitHeight + 16, arrowImage.implicitHeight + 16)

    SkinFill {
        skin: root
        anchors.fill: parent
        radius: 2
    }

    Row {
        id: rowGroup
        objectName: "rowGroup"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        opacity: root.partOpacity("rowGroup")

        SkinText {
            id: labelDisplay
            skin: root
            part: "labelDisplay"
            width: rowGroup.width - arrowImage.width
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.pixelSize: Math.round(15 * root.sizeScale)
            text: root.host ? root.host.text : ""
        }
        SkinImage {
            id: arrowImage
            skin: root
            part: "arrowImage"
            width: implicitWidth * root.sizeScale
            height: implicitHeight * root.sizeScale
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
