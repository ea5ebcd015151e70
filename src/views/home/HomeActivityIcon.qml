import QtQuick
import MyTarsel

// An equipment activity icon of the home screen (heating, cooling, fan on),
// shown while the status reports that activity; the layout names it for
// assistive technology.
DensityImage {
    property real size: 24
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: size
    height: size
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
}
