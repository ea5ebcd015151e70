import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import MyTarsel

// A vertical scroll bar of four buttons: the up arrow `decrementButton` at
// the top, the down arrow `incrementButton` at the bottom, the `track`
// between them and the `thumb` over the track. The host is a scroll bar
// (TQVVScrollBar): it puts the skin in "inactive" while there is nothing to
// scroll, "disabled" while it is not enabled and "normal" otherwise; the skin
// draws the same in all three, and only its buttons' looks change (they are
// enabled in "normal" only). A press on an arrow scrolls by one step; the
// thumb is dragged along the track.
SkinBase {
    id: root

    property T.ScrollBar host

    skinName: "TQVVScrollBarSkin"
    state: !look ? "" : !host ? look.initialState : Skins.scrollBarState(host.enabled, host.size)

    readonly property bool scrolls: state === "normal"
    readonly property real thumbLength: Math.min(track.height, Math.max(24, Math.min(1, host ? host.size : 1) * track.height))

    implicitWidth: Math.max(decrementButton.implicitWidth, 20)

    Button {
        id: track
        objectName: "track"
        y: decrementButton.height
        width: root.width
        height: root.height - decrementButton.height - incrementButton.height
        enabled: root.scrolls
        focusPolicy: Qt.NoFocus
        contentItem: Item {}
        background: VScrollBarTrackSkin { host: track }
    }

    Button {
        id: thumb
        objectName: "thumb"
        width: root.width
        height: root.thumbLength
        y: {
            if (!root.host || root.host.size >= 1)
                return track.y
            return track.y + (track.height - height) * Math.min(1, root.host.position / (1 - root.host.size))
        }
        enabled: root.scrolls
        focusPolicy: Qt.NoFocus
        contentItem: Item {}
        background: VScrollBarThumbSkin { host: thumb }

        DragHandler {
            id: drag
            target: null
            xAxis.enabled: false
            property real startPosition: 0
            onActiveChanged: if (active) startPosition = root.host.position
            onTranslationChanged: {
                if (!active || !root.host)
                    return
                const room = track.height - thumb.height
                const span = 1 - root.host.size
                if (room <= 0 || span <= 0)
                    return
                root.host.position = Math.max(0, Math.min(span, startPosition + translation.y / room * span))
            }
        }
    }

    Button {
        id: decrementButton
        objectName: "decrementButton"
        width: root.width
        enabled: root.scrolls
        autoRepeat: true
        focusPolicy: Qt.NoFocus
        contentItem: Item {}
        background: MediumBlackUpArrowButtonSkin { host: decrementButton }
        onClicked: root.host.decrease()
    }

    Button {
        id: incrementButton
        objectName: "incrementButton"
        y: root.height - height
        width: root.width
        enabled: root.scrolls
        autoRepeat: true
        focusPolicy: Qt.NoFocus
        contentItem: Item {}
        background: MediumBlackDownArrowButtonSkin { host: incrementButton }
        onClicked: root.host.increase()
    }
}
