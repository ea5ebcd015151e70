pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The reminders' layout: the filter line, then the service line, each a
// heading and its reading. The service line keeps its place while hidden.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVRemindersView view

    readonly property real scale: Theme.scaleFor(width, height)

    TQVListTemplate {
        anchors.fill: parent
        screen: page.view
        rows: [
            { "name": "filterReminderGroup", "heading": page.view.filterHeading,
              "reading": page.view.valueLabel, "readingName": "valueLabel", "shown": true },
            { "name": "serviceReminderGroup", "heading": page.view.serviceHeading,
              "reading": page.view.serviceValueLabel, "readingName": "serviceValueLabel",
              "shown": page.view.serviceReminderVisible }
        ]

        rowDelegate: Item {
            id: line
            required property var modelData

            objectName: modelData.name
            width: ListView.view.width
            height: Math.round(Theme.touchTarget * 1.5 * page.scale)

            Rectangle {
                anchors.fill: parent
                visible: line.modelData.shown
                color: Theme.surface
                radius: Theme.radius

                ReadingLabel {
                    objectName: line.modelData.name + "Heading"
                    anchors { left: parent.left; right: readingDisplay.left; margins: Theme.margin
                              verticalCenter: parent.verticalCenter }
                    text: line.modelData.heading
                    font.pixelSize: Math.round(Theme.textField * page.scale)
                    font.bold: true
                    color: Theme.ink
                }
                ReadingLabel {
                    id: readingDisplay
                    objectName: line.modelData.readingName
                    anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    text: line.modelData.reading
                    font.pixelSize: Math.round(Theme.textHeading * page.scale)
                    font.bold: true
                    color: Theme.ink
                }
            }
        }
    }
}
