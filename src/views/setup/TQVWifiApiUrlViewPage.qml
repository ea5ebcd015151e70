import QtQuick
import MyTarsel

// The service-address screen's layout: the scheme ("http:" or "https:") as
// two radio choices, and below them the host with its optional port in a
// one-line input under its caption. Enter in the input only takes the focus
// away (closing an on-screen keyboard); DONE saves.
TQVChoiceTemplate {
    id: page

    required property TQVWifiApiUrlView view
    screen: page.view

    group: page.view.protocolGroup

    Connections {
        target: page.view
        function onFocusReleaseRequested() { domainInput.focus = false }
    }

    ReadingLabel {
        objectName: "domainLabel"
        width: parent.width
        topPadding: Theme.spacing
        text: page.view.domainLabel
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.textBody
        font.bold: true
        color: Theme.ink
    }

    FieldFrame {
        objectName: "domainFrame"
        width: parent.width
        height: Math.round(Theme.touchTarget * page.scale)
        radius: Theme.radius
        input: domainInput

        TextInput {
            id: domainInput
            objectName: "domainInput"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.spacing }
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textField
            color: Theme.fieldText
            selectionColor: Theme.focus
            selectedTextColor: Theme.selectedText
            selectByMouse: true
            activeFocusOnTab: true
            text: page.view.domainText
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
            onTextEdited: page.view.domainText = text
            onAccepted: page.view.domainInputEnter()
            Accessible.role: Accessible.EditableText
            Accessible.name: page.view.domainLabel
        }
    }
}
