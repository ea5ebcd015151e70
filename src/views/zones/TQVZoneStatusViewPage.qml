pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The zone status's layout: the two fixed heads, then a row per zone in use
// (its name, room temperature and damper position, a third of the row
// each), then the leaving-air line. The heads and the leaving-air line stay
// in place while the rows scroll. Nothing here takes a tap.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVZoneStatusView view

    readonly property real scale: Theme.scaleFor(width, height)
    readonly property int textSize: Math.round(Theme.textBody * scale)

    TQVListTemplate {
        id: list
        anchors.fill: parent
        screen: page.view
        rows: page.view.zoneRows

        above: [
            ReadingLabel {
                objectName: "headingLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.view.headingText
                font.pixelSize: Math.round(Theme.textTitle * page.scale)
                font.bold: true
                color: Theme.ink
            },
            ReadingLabel {
                objectName: "columnsLabel"
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.view.columnsText
                font.pixelSize: page.textSize
                color: Theme.inkSoft
            }
        ]
        below: ReadingLabel {
            objectName: "latLabel"
            width: parent.width
            wrapMode: Text.WordWrap
            text: page.view.latText
            font.family: Theme.fontFamily
            font.pixelSize: page.textSize
            font.bold: true
            color: Theme.ink
        }

        rowDelegate: Rectangle {
            id: row
            required property int zone
            required property string name
            required property string temperature
            required property string damper

            objectName: "zone" + zone + "Row"
            width: ListView.view.width
            height: Math.round(Theme.touchTarget * page.scale)
            color: Theme.surface
            radius: Theme.radius

            Row {
                anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
                spacing: Theme.spacing
                readonly property real cell: (width - 2 * spacing) / 3

                ReadingLabel {
                    objectName: "zone" + row.zone + "Name"
                    width: parent.cell
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: row.name
                    font.pixelSize: page.textSize
                    font.bold: true
                    color: Theme.ink
                }
                ReadingLabel {
                    objectName: "zone" + row.zone + "Temperature"
                    width: parent.cell
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: row.temperature
                    font.pixelSize: page.textSize
                    color: Theme.ink
                }
                ReadingLabel {
                    objectName: "zone" + row.zone + "Damper"
                    width: parent.cell
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: row.damper
                    font.pixelSize: page.textSize
                    color: Theme.ink
                }
            }
        }

    }
}
