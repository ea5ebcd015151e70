pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The frame of a screen of exclusive choices: a scrolling column of the
// screen's items in `above` (none by default), its caption when it has one,
// the radio choices (RadioChoice), one per shown row of `group`, and below
// them whatever the screen declares inside (an input, a note), in order. The
// choices call the group's choose(index); the selection stays in C++.
TQVScreenFrame {
    id: frame

    required property RadioGroup group
    // The skin the choices wear (the plain look when null).
    property Component choiceSkin: null
    // A caption above the choices; none when empty.
    property string caption
    // The screen's own items, below the choices.
    default property alias below: belowColumn.data
    // The screen's items above the choices (none by default).
    property alias above: aboveColumn.data
    readonly property alias flickable: scroller

    Flickable {
        id: scroller
        objectName: "choiceScroller"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: Math.max(Theme.margin, (scroller.width - width) / 2)
            y: Theme.margin
            width: Math.min(scroller.width - 2 * Theme.margin, 480 * frame.scale)
            spacing: Theme.spacing

            Column {
                id: aboveColumn
                objectName: "aboveChoices"
                width: column.width
                spacing: Theme.spacing
                visible: children.length > 0
            }
            ReadingLabel {
                objectName: "choiceCaption"
                width: column.width
                visible: frame.caption !== ""
                text: frame.caption
                font.pixelSize: Math.round(Theme.textTitle * frame.scale)
                font.bold: true
                color: Theme.ink
            }
            Repeater {
                model: frame.group
                delegate: RadioChoice {
                    width: column.width
                    height: Math.round(Theme.touchTarget * frame.scale)
                    group: frame.group
                    skin: frame.choiceSkin
                    sizeScale: frame.scale
                }
            }
            Column {
                id: belowColumn
                objectName: "belowChoices"
                width: column.width
                spacing: Theme.spacing
            }
        }
    }
}
