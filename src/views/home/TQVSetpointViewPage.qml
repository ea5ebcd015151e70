import QtQuick
import MyTarsel

// The set point screen's layout: the heat-to or cool-to temperature over its
// red or blue box with its stepper, and below it, while the screen shows
// them, the hold-until time with its stepper. Each is one value control for
// assistive technology (StepperPanel).
TQVStepperTemplate {
    id: page

    required property TQVSetpointView view
    screen: page.view

    StepperPanel {
        objectName: "tempEditor"
        width: parent.width
        editor: page.view.tempEditor
        caption: page.view.tempTitleText
        valueText: page.view.tempLabel
        boxColor: page.view.tempLabelColor
        valueColor: Theme.barText
        valuePixelSize: Math.round(Theme.textHeading * 2 * page.scale)
        sizeScale: page.scale
    }

    StepperPanel {
        objectName: "holdEditor"
        width: parent.width
        visible: page.view.holdControlsVisible
        editor: page.view.holdEditor
        //% "Hold until"
        //: Caption over the time until which a temporary set point is held.
        caption: qsTrId("setpoint.holdUntil")
        valueText: page.view.holdLabel
        valuePixelSize: Math.round(Theme.textHeading * 3 / 2 * page.scale)
        sizeScale: page.scale
    }
}
