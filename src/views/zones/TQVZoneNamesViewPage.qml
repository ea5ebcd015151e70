pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The zone names' layout: a button per zone in use, showing the zone's name;
// a tap opens the editor for that zone.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVZoneNamesView view

    readonly property real scale: Theme.scaleFor(width, height)

    TQVListTemplate {
        anchors.fill: parent
        screen: page.view
        rows: page.view.zoneLabels

        rowDelegate: PushButton {
            id: zoneButton
            required property string name
            required property int zone
            required property string label

            objectName: name
            width: ListView.view.width
            height: Math.round(Theme.touchTarget * page.scale)
            text: label
            horizontalAlignment: Text.AlignLeft
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            textColor: Theme.ink
            focusColor: Theme.focus
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(Theme.textField * page.scale)
            font.bold: true
            background.color: down ? Theme.tilePressed : Theme.surface
            background.radius: Theme.radius
            onClicked: page.view.zoneClicked(zone)
        }
    }
}
