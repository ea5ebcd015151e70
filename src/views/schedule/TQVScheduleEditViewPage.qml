import QtQuick
import MyTarsel

// The schedule editor's layout: the zone and the day group, the chosen
// period on its bar as the record now holds it for the group ("--:--" or
// "--" where the days differ) and the one stepper the choice shows; below
// them the radio choices of what to change (the period, its start, its heat
// or its cool set point). SAVE and CANCEL are the title bar's buttons.
Item {
    id: page

    required property TQVScheduleEditView view

    TQVChoiceTemplate {
        id: frame
        anchors.fill: parent
        screen: page.view

        group: page.view.editGroup

        above: [
            Row {
                objectName: "editHeading"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 0

                ReadingLabel {
                    objectName: "zoneLabel"
                    visible: page.view.zoneLabelVisible
                    text: page.view.zoneLabel
                    font.pixelSize: Math.round(Theme.textField * frame.scale)
                    font.bold: true
                    color: Theme.ink
                }
                ReadingLabel {
                    objectName: "editLabel"
                    text: page.view.editLabel
                    font.pixelSize: Math.round(Theme.textField * frame.scale)
                    font.bold: true
                    color: Theme.ink
                }
            }
,
            PeriodRow {
                objectName: "periodRow"
                width: parent.width
                height: Math.round(Theme.touchTarget * frame.scale)
                scaleUp: frame.scale
                background: page.view.rowBackgroundSource
                name: page.view.activityLabel
                start: page.view.startTimeLabel
                end: ""
                heat: page.view.heatLabel
                cool: page.view.coolLabel
                heatShown: page.view.heatLabelVisible
                coolShown: page.view.coolLabelVisible
            }
,
            StepperPanel {
                objectName: "editor0Panel"
                width: parent.width
                visible: page.view.editor0Visible
                editor: page.view.editor0
                //% "Period"
                //: Caption of the schedule editor's stepper that picks the period (Wake to Sleep).
                caption: qsTrId("schedule.period")
                valueText: page.view.activityLabel
                upSkin: Component { TQVSetpointUpSmallButtonSkin {} }
                downSkin: Component { TQVSetpointDownSmallButtonSkin {} }
            },
            StepperPanel {
                objectName: "editor1Panel"
                width: parent.width
                visible: page.view.editor1Visible
                editor: page.view.editor1
                //% "Start"
                //: Caption of the schedule editor's stepper of the period's start time.
                caption: qsTrId("schedule.start")
                valueText: page.view.startTimeLabel
                upSkin: Component { TQVSetpointUpSmallButtonSkin {} }
                downSkin: Component { TQVSetpointDownSmallButtonSkin {} }
            },
            StepperPanel {
                objectName: "editor2Panel"
                width: parent.width
                visible: page.view.editor2Visible
                editor: page.view.editor2
                //% "Heat"
                //: Caption of the schedule editor's stepper of the period's heat set point.
                caption: qsTrId("heat")
                valueText: page.view.heatLabel
                valueColor: Theme.heat
            },
            StepperPanel {
                objectName: "editor3Panel"
                width: parent.width
                visible: page.view.editor3Visible
                editor: page.view.editor3
                //% "Cool"
                //: Caption of the schedule editor's stepper of the period's cool set point.
                caption: qsTrId("cool")
                valueText: page.view.coolLabel
                valueColor: Theme.cool
            }
        ]
    }
}
