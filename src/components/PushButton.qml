import QtQuick
import MyTarsel

// A push button of plain items, for layouts that come up without the controls
// module: a tap, the Space key or the press action of assistive technology
// raises clicked() while it is enabled. It shows `text` in `font` and
// `textColor` over `background` (a rectangle, transparent unless the layout
// colours it); the text shrinks to fit a narrow button before it is elided.
// A layout that needs more (an icon, a chevron) gives the button its own
// content instead, laid out inside the padding; the text then only names the
// button for assistive technology.
Item {
    id: button

    property string text
    property alias font: labelDisplay.font
    property color textColor: Theme.buttonText
    property alias horizontalAlignment: labelDisplay.horizontalAlignment
    property real leftPadding: 8
    property real rightPadding: 8
    property real topPadding: 6
    property real bottomPadding: 6
    // The colour of the frame drawn while the button has the keyboard focus.
    property color focusColor: Theme.focus
    readonly property bool down: tapArea.pressed
    readonly property alias background: backgroundRect
    default property alias content: area.data
    readonly property bool hasContent: area.children.length > 0
    signal clicked()

    implicitWidth: (hasContent ? area.implicitWidth : labelDisplay.implicitWidth) + leftPadding + rightPadding
    implicitHeight: (hasContent ? area.implicitHeight : labelDisplay.implicitHeight) + topPadding + bottomPadding
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onSpacePressed: if (enabled) clicked()

    Rectangle {
        id: backgroundRect
        anchors.fill: parent
        color: Theme.clear
    }
    Rectangle {
        anchors.fill: parent
        radius: backgroundRect.radius
        color: Theme.clear
        border.color: button.focusColor
        border.width: 2
        visible: button.activeFocus
    }
    MouseArea {
        id: tapArea
        anchors.fill: parent
        onClicked: button.clicked()
    }
    Text {
        id: labelDisplay
        anchors {
            fill: parent
            leftMargin: button.leftPadding; rightMargin: button.rightPadding
            topMargin: button.topPadding; bottomMargin: button.bottomPadding
        }
        visible: !button.hasContent
        text: button.text
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        color: button.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        elide: Text.ElideRight
    }
    Item {
        id: area
        anchors {
            fill: parent
            leftMargin: button.leftPadding; rightMargin: button.rightPadding
            topMargin: button.topPadding; bottomMargin: button.bottomPadding
        }
        implicitWidth: children.length ? children[0].implicitWidth : 0
        implicitHeight: children.length ? children[0].implicitHeight : 0
    }
}
