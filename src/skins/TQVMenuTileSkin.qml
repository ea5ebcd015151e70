import QtQuick
import MyTarsel

// A menu tile: the tile background, the label at the top and an icon below
// the centre, which drops while the tile is pressed. Name the skin's table
// in `skinName` and the icon part in `iconPart`; TQVMenuButtonSkin and
// TQVMenuFixedButtonSkin differ in who fills the icon.
ButtonSkinBase {
    id: root

    property string iconPart
    // The icon and the label grow by this (the tablet scale; the tile sets it).
    property real sizeScale: 1
    readonly property alias iconItem: icon

    implicitWidth: Math.max(icon.implicitWidth, labelDisplay.implicitWidth) + 16
    implicitHeight: labelDisplay.implicitHeight + icon.implicitHeight + 40

    SkinImage {
        id: backgroundImage
        skin: root
        part: "backgroundImage"
        anchors.fill: parent
        fillMode: Image.Stretch
    }

    SkinImage {
        id: icon
        skin: root
        part: root.iconPart
        width: implicitWidth * root.sizeScale
        height: implicitHeight * root.sizeScale
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: offset
    }

    SkinText {
        id: labelDisplay
        skin: root
        part: "labelDisplay"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        horizontalAlignment: Text.AlignHCenter
        // A long label takes a second line before it is elided.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Math.round(15 * root.sizeScale)
        text: root.host ? root.host.text : ""
    }
}
