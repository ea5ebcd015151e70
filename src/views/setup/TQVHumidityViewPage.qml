import QtQuick
import MyTarsel

// The humidity settings' layout: the indoor humidity, then a stepper for the
// humidify and one for the dehumidify set point, each shown only where the
// system has that equipment (a hidden one leaves the column).
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVHumidityView view

    TQVStepperTemplate {
        id: steppers
        anchors.fill: parent
        screen: page.view

        Item {
            objectName: "humidityGroup"
            width: parent.width
            height: Math.max(humidityCaption.implicitHeight, humidityLabel.implicitHeight)

            ReadingLabel {
                id: humidityCaption
                objectName: "humidityCaption"
                anchors { left: parent.left; right: humidityLabel.left; rightMargin: Theme.spacing
                          verticalCenter: parent.verticalCenter }
                text: page.view.humidityCaption
                font.pixelSize: Math.round(Theme.textTitle * steppers.scale)
                font.bold: true
                color: Theme.ink
            }
            ReadingLabel {
                id: humidityLabel
                objectName: "humidityLabel"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: page.view.humidityLabel
                font.pixelSize: Math.round(Theme.textHeading * steppers.scale)
                font.bold: true
                color: Theme.ink
            }
        }

        StepperPanel {
            objectName: "humidGroup"
            width: parent.width
            visible: page.view.humidGroupVisible
            editor: page.view.humidEditor
            caption: page.view.humidCaption
            valueText: page.view.humidLabel
        }

        StepperPanel {
            objectName: "dehumidGroup"
            width: parent.width
            visible: page.view.dehumidGroupVisible
            editor: page.view.dehumidEditor
            caption: page.view.dehumidCaption
            valueText: page.view.dehumidLabel
        }
    }
}
