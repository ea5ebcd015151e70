import QtQuick
import QtQuick.Templates as T
import MyTarsel

// One choice of a radio group (RadioGroup): a row with the radio mark, the
// choice's picture when it has one, and its label. It reads its row of the
// group (roles name, label, value, checked, enabled, shown, icon,
// iconOpacity). It never checks itself: `checked` is the group's, and a tap
// (or the press or toggle action of assistive technology) calls
// group.choose(index), so the selection and its change event stay in C++.
// A choice whose row is not shown is left out of the layout.
//
// The look: `skin`, a button skin whose `host` is set to the choice's
// button (checked bound to the group's); without one the plain look below.
// A skin lies right of the radio mark and the picture, on a dark row, and
// draws the label.
Item {
    id: choice

    required property int index
    required property string name
    required property string label
    required property var value
    required property bool checked
    required property bool shown
    required property string icon
    required property real iconOpacity
    // The row itself, for its `enabled` role: an item's own `enabled` cannot
    // be a required property.
    required property var model
    required property RadioGroup group
    property Component skin: null
    // The plain look's text, mark and picture sizes grow by this (the tablet scale).
    property real sizeScale: 1
    readonly property bool down: button.down
    readonly property T.AbstractButton host: button

    function choose() {
        if (choice.enabled && choice.group)
            choice.group.choose(choice.index)
    }

    objectName: name
    enabled: model.enabled
    visible: shown
    implicitWidth: mark.width + labelDisplay.implicitWidth + iconDisplay.width + 4 * Theme.spacing
    implicitHeight: Theme.touchTarget

    Accessible.role: Accessible.RadioButton
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.focusable: true
    Accessible.onPressAction: choice.choose()
    Accessible.onToggleAction: choice.choose()

    // The plain look; under a skin (drawn for the dark bars) a dark row.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: skinLoader.active ? Theme.frame : button.down ? Theme.glassPressed : Theme.glass
        border.color: button.visualFocus ? Theme.focus : Theme.surfaceLine
        border.width: button.visualFocus ? 2 : 1
    }
    Loader {
        id: skinLoader
        anchors {
            left: iconDisplay.visible ? iconDisplay.right : mark.right; leftMargin: Theme.spacing
            right: parent.right; top: parent.top; bottom: parent.bottom
        }
        active: choice.skin !== null
        sourceComponent: choice.skin
        onLoaded: {
            item.host = button
            // A skin that grows with the choice's scale.
            if (item["sizeScale"] !== undefined)
                item["sizeScale"] = Qt.binding(() => choice.sizeScale)
        }
    }

    T.AbstractButton {
        id: button
        objectName: "choiceButton"
        anchors.fill: parent
        text: choice.label
        checkable: false
        checked: choice.checked
        focusPolicy: Qt.TabFocus
        Accessible.ignored: true
        onClicked: choice.choose()
        contentItem: Item {}
        background: null
    }

    // The radio mark: a ring, filled while the choice is the group's.
    Rectangle {
        id: mark
        objectName: "radioMark"
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: Math.round(22 * choice.sizeScale)
        height: width
        radius: width / 2
        color: Theme.field
        border.color: choice.enabled ? Theme.frame : Theme.buttonTextDisabled
        border.width: 2
        Rectangle {
            anchors.centerIn: parent
            width: Math.round(parent.width * 6 / 11)
            height: width
            radius: width / 2
            color: choice.enabled ? Theme.accent : Theme.buttonTextDisabled
            visible: choice.checked
        }
    }

    DensityImage {
        id: iconDisplay
        objectName: "iconDisplay"
        anchors { left: mark.right; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        picture: choice.icon
        visible: choice.icon !== ""
        width: visible ? implicitWidth * choice.sizeScale : 0
        height: implicitHeight * choice.sizeScale
        opacity: choice.iconOpacity
    }

    Text {
        id: labelDisplay
        objectName: "labelDisplay"
        visible: !skinLoader.active
        anchors {
            left: iconDisplay.right; leftMargin: Theme.spacing
            right: parent.right; rightMargin: Theme.margin
            verticalCenter: parent.verticalCenter
        }
        text: choice.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(Theme.textField * choice.sizeScale)
        font.bold: choice.checked
        color: choice.enabled ? Theme.ink : Theme.buttonTextDisabled
    }
}
