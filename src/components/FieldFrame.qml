import QtQuick
import MyTarsel

// The frame and placeholder behind a one-line text input, in the controls'
// look: white while the input is enabled, a thicker frame in the focus
// colour while it has the keyboard. The input (a child or a sibling laid
// over the frame) keeps its own object name and accessible text; the
// placeholder shows while the input is empty.
Rectangle {
    id: fieldFrame

    required property TextInput input
    property string placeholderText

    color: fieldFrame.input.enabled ? Theme.field : Theme.fieldDisabled
    border.width: fieldFrame.input.activeFocus ? 2 : 1
    border.color: fieldFrame.input.activeFocus ? Theme.focus : Theme.mid

    Text {
        objectName: "placeholder"
        anchors { fill: parent; leftMargin: 10; rightMargin: 6 }
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textField
        color: Theme.fieldPlaceholder
        text: fieldFrame.placeholderText
        visible: !fieldFrame.input.length && !fieldFrame.input.preeditText
    }
}
