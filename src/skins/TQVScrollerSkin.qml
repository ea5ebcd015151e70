import QtQuick
import QtQuick.Controls
import MyTarsel

// The look of a scroller (a Flickable): its two scroll bars, the vertical
// one a TQVVScrollBar along the right edge and a plain horizontal one along
// the bottom. Lay the skin over the host (a sibling filling it) and set
// `host`; the skin hands the bars to the host, which then drives them.
// The skin has no states.
SkinBase {
    id: root

    property Flickable host

    skinName: "TQVScrollerSkin"
    state: ""
    readonly property alias verticalScrollBar: verticalScrollBar
    readonly property alias horizontalScrollBar: horizontalScrollBar

    TQVVScrollBar {
        id: verticalScrollBar
        objectName: "verticalScrollBar"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: horizontalScrollBar.visible ? horizontalScrollBar.top : parent.bottom
    }

    ScrollBar {
        id: horizontalScrollBar
        objectName: "horizontalScrollBar"
        orientation: Qt.Horizontal
        anchors.left: parent.left
        anchors.right: verticalScrollBar.left
        anchors.bottom: parent.bottom
        visible: size > 0 && size < 1
    }

    onHostChanged: {
        if (!host)
            return
        host.ScrollBar.vertical = verticalScrollBar
        host.ScrollBar.horizontal = horizontalScrollBar
    }
}
