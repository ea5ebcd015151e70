import QtQuick
import MyTarsel

// The flat button of the status time: the sync icon, the fixed title
// ("statusTimestampLabel", looked up once, so a later change of language
// leaves it) above the button's label. It lights up (white fill, dark blue
// texts, blue icon) while hovered or pressed, and takes the host's base
// colour as a tint everywhere but in the label.
ButtonSkinBase {
    id: root

    skinName: "SyncButtonSkin"
    implicitWidth: Math.max(look.minimumWidth, iconImage.implicitWidth
                            + Math.max(titleDisplay.implicitWidth, labelDisplay.implicitWidth) + 24)
    implicitHeight: Math.max(look.minimumHeight, iconImage.implicitHeight + 8, textGroup.implicitHeight + 8)

    SkinFill {
        skin: root
        anchors.fill: parent
        radius: 2
    }

    SkinImage {
        id: iconImage
        skin: root
        part: "iconImage"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: offset
    }

    Column {
        id: textGroup
        objectName: "textGroup"
        x: iconImage.x + iconImage.width + 8
        width: Math.max(0, root.width - x - 8)
        anchors.verticalCenter: parent.verticalCenter
        opacity: root.partOpacity("textGroup")

        SkinText {
            id: titleDisplay
            skin: root
            part: "titleDisplay"
            width: textGroup.width
            elide: Text.ElideRight
            font.pixelSize: 12
            font.bold: false
        }
        SkinText {
            id: labelDisplay
            skin: root
            part: "labelDisplay"
            width: textGroup.width
            elide: Text.ElideRight
            text: root.host ? root.host.text : ""
        }
    }

    Component.onCompleted: {
        //% "Last updated"
        //: Title of the status time button, above the time of the last status
        titleDisplay.text = qsTrId("statusTimestampLabel")
    }
}
