pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// One period of a weekly program on its bar (the picture `background`): the
// period's name, its start, its end, its heat and its cool set point, in
// columns that share the row's width by fixed weights, so that every row of a
// list (and its caption line, see `captionLook`) lines up. A column that is
// not shown (heatShown, coolShown; an end left empty) gives its room to the
// others. For assistive technology the row is one reading: its name tells
// the period with each value after its caption.
//
// It reads its row of a period model (roles period, name, start, end, heat,
// cool, heatShown, coolShown) as required properties; a layout that shows
// one period by itself sets them.
Item {
    id: row

    required property string name
    required property string start
    required property string end
    required property string heat
    required property string cool
    required property bool heatShown
    required property bool coolShown
    // The column captions, spoken before each value (and drawn by the caption line).
    property string startCaption
    property string endCaption
    property string heatCaption
    property string coolCaption
    // The caption line over the rows: the captions in the value columns, no bar.
    property bool captionLook: false
    property string background: "tqvProgrammingBarBkg1"
    property real scaleUp: 1
    property int pixelSize: Math.round((captionLook ? Theme.textSmall : Theme.textField) * scaleUp)

    readonly property bool endShown: end !== "" || (captionLook && endCaption !== "")
    readonly property real weights: 1.3 + 1.4 + (endShown ? 1.4 : 0) + (heatShown ? 1 : 0) + (coolShown ? 1 : 0)
    readonly property real unit: (width - 2 * Theme.spacing * scaleUp) / weights

    implicitWidth: 320
    implicitHeight: Math.round(Theme.touchTarget * (captionLook ? 0.5 : 1) * scaleUp)

    Accessible.role: captionLook ? Accessible.StaticText : Accessible.ListItem
    Accessible.name: spokenText()

    // The row as one reading: the shown columns, each after its caption.
    function spokenText() {
        const parts = []
        const add = (caption, value) => {
            const text = captionLook ? caption : caption === "" ? value : caption + " " + value
            if (text !== "")
                parts.push(text)
        }
        if (!captionLook)
            parts.push(name)
        add(startCaption, start)
        if (endShown)
            add(endCaption, end)
        if (heatShown)
            add(heatCaption, heat)
        if (coolShown)
            add(coolCaption, cool)
        return parts.join(", ")
    }

    DensityImage {
        objectName: "rowBackground"
        anchors.fill: parent
        visible: !row.captionLook
        picture: row.background
        fillMode: Image.Stretch
    }

    // The columns: object name, weight, text, colour, right-aligned.
    readonly property var columns: [
        { part: "nameDisplay", weight: 1.3, shown: true, right: false, bold: true,
          text: captionLook ? "" : name, color: Theme.ink },
        { part: "startDisplay", weight: 1.4, shown: true, right: false, bold: false,
          text: captionLook ? startCaption : start, color: Theme.ink },
        { part: "endDisplay", weight: 1.4, shown: endShown, right: false, bold: false,
          text: captionLook ? endCaption : end, color: Theme.ink },
        { part: "heatDisplay", weight: 1, shown: heatShown, right: true, bold: !captionLook,
          text: captionLook ? heatCaption : heat, color: captionLook ? Theme.ink : Theme.heat },
        { part: "coolDisplay", weight: 1, shown: coolShown, right: true, bold: !captionLook,
          text: captionLook ? coolCaption : cool, color: captionLook ? Theme.ink : Theme.cool },
    ]

    Row {
        anchors {
            fill: parent
            leftMargin: Theme.spacing * row.scaleUp
            rightMargin: Theme.spacing * row.scaleUp
        }

        Repeater {
            model: row.columns
            Text {
                required property var modelData
                objectName: modelData.part
                visible: modelData.shown
                width: modelData.weight * row.unit
                height: parent.height
                text: modelData.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                horizontalAlignment: modelData.right ? Text.AlignRight : Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                font.family: Theme.fontFamily
                font.pixelSize: row.pixelSize
                font.bold: modelData.bold
                color: modelData.color
                Accessible.ignored: true
            }
        }
    }
}
