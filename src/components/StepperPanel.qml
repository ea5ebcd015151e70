import QtQuick
import MyTarsel

// A caption over a reading in a box, with the up and down stepper
// (ValueStepper) beside the box: one setting of a screen of steppers. For
// assistive technology the whole panel is one value control: its name is the
// caption, its value the reading (`valueText`, the label the screen shows for
// the editor's selection), and its increase and decrease actions step the
// editor once, as a tap on the up or down button does.
Item {
    id: panel

    required property TQVSetPointEditor editor
    required property string caption
    required property string valueText
    // The box behind the reading, and the reading's colour.
    property color boxColor: Theme.field
    property color valueColor: Theme.ink
    property int valuePixelSize: Theme.textHeading * 2
    // The caption and the stepper buttons grow by this (the tablet scale).
    property real sizeScale: 1
    // The stepper buttons' skins (the temperature stepper wears its own).
    property alias upSkin: stepper.upSkin
    property alias downSkin: stepper.downSkin
    readonly property alias stepper: stepper
    // The value control's value, for assistive technology.
    readonly property string value: valueText

    implicitWidth: Math.max(captionDisplay.implicitWidth, box.implicitWidth + Theme.margin + stepper.implicitWidth)
    implicitHeight: captionDisplay.implicitHeight + Theme.spacing + Math.max(box.implicitHeight, stepper.implicitHeight)

    Accessible.role: Accessible.SpinBox
    Accessible.name: caption
    Accessible.description: valueText
    Accessible.focusable: true
    Accessible.onIncreaseAction: if (panel.enabled) panel.editor.stepUp()
    Accessible.onDecreaseAction: if (panel.enabled) panel.editor.stepDown()

    Text {
        id: captionDisplay
        objectName: "captionDisplay"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        text: panel.caption
        textFormat: Text.PlainText
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(Theme.textTitle * panel.sizeScale)
        font.bold: true
        color: Theme.ink
        Accessible.ignored: true
    }

    Rectangle {
        id: box
        objectName: "valueBox"
        anchors {
            left: parent.left
            right: stepper.left; rightMargin: Theme.margin
            top: stepper.top; bottom: stepper.bottom
        }
        implicitWidth: valueDisplay.implicitWidth + 2 * Theme.margin
        implicitHeight: valueDisplay.implicitHeight + Theme.spacing
        radius: Theme.radius
        color: panel.boxColor
        border.color: Theme.surfaceLine

        Text {
            id: valueDisplay
            objectName: "valueDisplay"
            anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
            text: panel.valueText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            font.family: Theme.fontFamily
            font.pixelSize: panel.valuePixelSize
            font.bold: true
            color: panel.valueColor
            Accessible.ignored: true
        }
    }

    ValueStepper {
        id: stepper
        objectName: "stepper"
        anchors { right: parent.right; top: captionDisplay.bottom; topMargin: Theme.spacing }
        editor: panel.editor
        buttonsAccessible: false
        buttonWidth: Math.round(72 * panel.sizeScale)
        buttonHeight: Math.round(56 * panel.sizeScale)
    }
}
