import QtQuick
import MyTarsel

// An icon shown dimmed: what a disabled control shows in place of its
// lit icon. Decoration only; the control it sits in names it.
DensityImage {
    id: icon
    property real size: 24
    width: icon.size
    height: icon.size
    fillMode: Image.PreserveAspectFit
    opacity: 0.45
}
