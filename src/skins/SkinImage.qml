import QtQuick
import MyTarsel

// A picture part of a skin: shows the picture of res/ that the skin's table
// gives `part` in the skin's state, at the screen's density, multiplied by
// the skin's tint, at the part's opacity. Sized in layout units like
// DensityImage; `offset` is the part's vertical-centre offset for the layout.
Item {
    id: root

    property SkinBase skin
    property string part
    property string picture: skin ? skin.picture(part) : ""
    readonly property real offset: skin ? skin.offset(part) : 0
    property alias fillMode: image.fillMode

    objectName: part
    opacity: skin ? skin.partOpacity(part) : 1
    implicitWidth: image.sourceSize.width / Pictures.scale
    implicitHeight: image.sourceSize.height / Pictures.scale

    Image {
        id: image
        anchors.fill: parent
        source: Skins.tinted(Pictures.source(root.picture), root.skin ? root.skin.tintOf(root.part) : "white")
        smooth: true
        asynchronous: false
    }
}
