import QtQuick
import QtQuick.Controls
import MyTarsel

// The look of one message pop-up (an AlertPopupContainer): the visible
// background bkg with its drop shadow, the message in titleLabel and the
// closeButton (wearing TQVButtonSkin), in a 300 wide box whose height
// follows its content. The container's own background is transparent.
Item {
    id: root
    objectName: "alertPopup"

    required property AlertPopupContainer popup
    readonly property int padding: 20

    x: popup.x
    y: popup.y
    width: popup.width
    implicitHeight: titleLabel.implicitHeight + closeButton.height + 3 * padding
    height: implicitHeight

    // The container measures its content; the manager centres it by that.
    Binding {
        target: root.popup
        property: "height"
        value: root.implicitHeight
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: popup.titleLabelText

    // A soft shadow below and to the right: layers of faint fill behind bkg.
    Item {
        id: dropShadowFilter
        objectName: "dropShadowFilter"
        anchors.fill: bkg
        Repeater {
            model: 4
            // Each layer as large as the group that holds it.
            Rectangle {
                required property int index
                x: 1 + index
                y: 2 + 2 * index
                width: parent.width
                height: parent.height
                radius: Theme.popupRadius + index
                color: Theme.shadowLayer
            }
        }
    }

    Rectangle {
        id: bkg
        objectName: "bkg"
        anchors.fill: parent
        radius: Theme.popupRadius
        color: Theme.surface
        border.color: Theme.frame
        border.width: 1
    }

    Label {
        id: titleLabel
        objectName: "titleLabel"
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        text: root.popup.titleLabelText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.frame
        font.family: Theme.fontFamily
        font.pixelSize: 18
    }

    Button {
        id: closeButton
        objectName: "closeButton"
        x: (root.width - width) / 2
        y: titleLabel.y + titleLabel.height + root.padding
        width: Math.max(120, implicitWidth)
        height: 48
        text: root.popup.closeButtonLabel
        focus: true
        onClicked: root.popup.close()
        Keys.onReturnPressed: root.popup.close()
        Keys.onEnterPressed: root.popup.close()
        Accessible.name: text
        Accessible.onPressAction: root.popup.close()
        contentItem: Item {}
        background: TQVButtonSkin { host: closeButton }
    }
}
