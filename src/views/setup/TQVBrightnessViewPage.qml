import QtQuick
import MyTarsel

// The screen brightness's layout: one stepper with the selected step.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVBrightnessView view

    TQVStepperTemplate {
        anchors.fill: parent
        screen: page.view

        StepperPanel {
            objectName: "brightnessGroup"
            width: parent.width
            editor: page.view.setpointEditor
            //% "Brightness"
            //: Caption of the screen brightness stepper.
            caption: qsTrId("brightness.caption")
            valueText: page.view.valueLabel
        }
    }
}
