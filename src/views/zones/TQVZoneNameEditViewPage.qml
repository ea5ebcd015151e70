import QtQuick
import MyTarsel

// The zone name editor's layout: one field with the zone's name. The field
// neither filters nor limits what is typed: every edit goes to the screen,
// and the field shows what the screen keeps, with the cursor where the
// screen puts it.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVZoneNameEditView view

    readonly property real scale: Theme.scaleFor(width, height)

    TQVViewFrame {
        anchors.fill: parent
        view: page.view

        FieldFrame {
            id: fieldBox
            objectName: "nameField"
            anchors {
                left: parent.left; right: parent.right; top: parent.top
                margins: Theme.margin
            }
            height: Math.round(Theme.touchTarget * page.scale)
            radius: Theme.radius
            input: nameTextInput

            TextInput {
                id: nameTextInput
                objectName: "nameTextInput"
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.spacing }
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                focus: true
                activeFocusOnTab: true
                selectByMouse: true
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(Theme.textField * page.scale)
                color: Theme.fieldText
                selectionColor: Theme.focus
                selectedTextColor: Theme.selectedText
                inputMethodHints: Qt.ImhNoPredictiveText
                //% "Zone name"
                //: Accessible name of the field in which a zone's name is edited.
                Accessible.name: qsTrId("zoneNameEdit.field")
                Accessible.description: text
                Component.onCompleted: text = page.view.nameText
                onTextEdited: {
                    const kept = page.view.textEdited(text)
                    if (text !== kept)
                        text = kept
                    cursorPosition = Math.min(page.view.editCursorPosition, length)
                }
                onAccepted: page.view.nameInputEntered()
            }
        }

        // The screen's own changes (the name read when it is shown, a
        // cancel) reach the field; so does a change the field did not make.
        Connections {
            target: page.view
            function onNameTextChanged() {
                if (nameTextInput.text !== page.view.nameText)
                    nameTextInput.text = page.view.nameText
            }
            function onInputFocusReleased() {
                nameTextInput.focus = false
            }
        }
    }
}
