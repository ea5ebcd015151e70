import QtQuick
import MyTarsel

// A caption over the reading it names ("OUTSIDE" over "-2.0°"), read by
// assistive technology as one item whose name is the caption followed by
// the reading. Both lines are plain text, aligned by `alignment` and elided
// past `maxWidth`.
Column {
    id: group

    property string caption
    property string reading
    property string captionObjectName
    property string readingObjectName
    property int alignment: Qt.AlignLeft
    property real maxWidth: 100000
    property color color: Theme.ink
    property int captionPixelSize: Theme.textSmall
    property int readingPixelSize: Theme.textHeading
    property bool readingBold: true

    Accessible.role: Accessible.StaticText
    Accessible.name: group.caption + " " + group.reading

    ReadingLabel {
        objectName: group.captionObjectName
        anchors.left: group.alignment === Qt.AlignLeft ? parent.left : undefined
        anchors.right: group.alignment === Qt.AlignRight ? parent.right : undefined
        anchors.horizontalCenter: group.alignment === Qt.AlignHCenter ? parent.horizontalCenter : undefined
        width: Math.min(implicitWidth, group.maxWidth)
        color: group.color
        font.pixelSize: group.captionPixelSize
        text: group.caption
        Accessible.ignored: true
    }
    ReadingLabel {
        objectName: group.readingObjectName
        anchors.left: group.alignment === Qt.AlignLeft ? parent.left : undefined
        anchors.right: group.alignment === Qt.AlignRight ? parent.right : undefined
        anchors.horizontalCenter: group.alignment === Qt.AlignHCenter ? parent.horizontalCenter : undefined
        width: Math.min(implicitWidth, group.maxWidth)
        color: group.color
        font.pixelSize: group.readingPixelSize
        font.bold: group.readingBold
        text: group.reading
        Accessible.ignored: true
    }
}
