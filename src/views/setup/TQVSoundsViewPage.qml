pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The sound settings' layout: the sound type's choices under their caption,
// then the beep volume's under theirs. The volume keeps its place while the
// type is not the beep, so the screen does not move as the type changes.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVSoundsView view

    TQVChoiceTemplate {
        id: choices
        anchors.fill: parent
        screen: page.view
        group: page.view.typeGroup
        caption: page.view.typeCaption

        Item {
            id: volumeArea
            objectName: "volumeGroup"
            readonly property real rowHeight: Math.round(Theme.touchTarget * choices.scale)
            // The caption goes with the choices (a column of hidden rows has no height).
            readonly property bool shown: volumeColumn.height > 0
            width: parent.width
            height: volumeCaption.height + Theme.spacing
                    + page.view.volumeGroup.count * (rowHeight + Theme.spacing)

            ReadingLabel {
                id: volumeCaption
                objectName: "volumeCaption"
                width: parent.width
                topPadding: Theme.spacing
                visible: volumeArea.shown
                text: page.view.volumeCaption
                font.pixelSize: Math.round(Theme.textTitle * choices.scale)
                font.bold: true
                color: Theme.ink
            }
            Column {
                id: volumeColumn
                anchors { top: volumeCaption.bottom; topMargin: Theme.spacing }
                width: parent.width
                spacing: Theme.spacing

                Repeater {
                    id: volumeChoices
                    model: page.view.volumeGroup
                    delegate: RadioChoice {
                        width: volumeColumn.width
                        height: volumeArea.rowHeight
                        group: page.view.volumeGroup
                    }
                }
            }
        }
    }
}
