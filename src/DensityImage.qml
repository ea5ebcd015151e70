import QtQuick
import MyTarsel

// A picture of res/ at the screen's density, sized in layout units.
// Set `picture` to the picture's name ("tqvLogo1"); an empty name shows nothing.
Item {
    id: root

    property string picture
    property alias fillMode: image.fillMode
    property alias status: image.status

    implicitWidth: image.sourceSize.width / Pictures.scale
    implicitHeight: image.sourceSize.height / Pictures.scale

    Image {
        id: image
        anchors.fill: parent
        source: Pictures.source(root.picture)
        smooth: true
        asynchronous: false
    }
}
