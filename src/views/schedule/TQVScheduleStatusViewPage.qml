pragma ComponentBehavior: Bound
import QtQuick
import MyTarsel

// The schedule status screen's layout: above the rows the day group with
// buttons to the group before (navButton1) and after (navButton2), the zone
// with its arrows (zoneDownButton, zoneUpButton) and the column captions;
// then the four period rows, each on its bar, all in one scrolling column.
// EDIT is the title bar's done button. Hidden buttons take no room.
Item {
    id: page

    required property TQVScheduleStatusView view
    readonly property real scaleUp: Theme.scaleFor(width, height)
    readonly property int lineHeight: Math.round(Theme.touchTarget * scaleUp)

    TQVViewFrame {
        anchors.fill: parent
        view: page.view

        Flickable {
            id: scroller
            objectName: "periodScroller"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: column.height + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: Math.max(Theme.margin, (scroller.width - width) / 2)
                y: Theme.margin
                width: Math.min(scroller.width - 2 * Theme.margin, 560 * page.scaleUp)
                spacing: Theme.spacing * page.scaleUp

                // The day group and its neighbours.
                Item {
                    width: parent.width
                    height: page.lineHeight
                    visible: page.view.dayLabel !== ""

                    PushButton {
                        objectName: "navButton1"
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                        width: parent.width * 0.3
                        visible: page.view.navButton1Visible
                        text: page.view.navButton1Label
                        font.pixelSize: Math.round(Theme.textButton * page.scaleUp)
                        font.bold: true
                        textColor: Theme.ink
                        background.color: down ? Theme.glassPressed : Theme.glass
                        background.radius: Theme.radius
                        onClicked: page.view.navButton1Clicked()
                    }
                    ReadingLabel {
                        objectName: "dayLabel"
                        anchors.centerIn: parent
                        width: parent.width * 0.4 - 2 * Theme.spacing
                        horizontalAlignment: Text.AlignHCenter
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        text: page.view.dayLabel
                        font.pixelSize: Math.round(Theme.textTitle * page.scaleUp)
                        font.bold: true
                        color: Theme.ink
                    }
                    PushButton {
                        objectName: "navButton2"
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: parent.width * 0.3
                        visible: page.view.navButton2Visible
                        text: page.view.navButton2Label
                        font.pixelSize: Math.round(Theme.textButton * page.scaleUp)
                        font.bold: true
                        textColor: Theme.ink
                        background.color: down ? Theme.glassPressed : Theme.glass
                        background.radius: Theme.radius
                        onClicked: page.view.navButton2Clicked()
                    }
                }

                // The zone and the arrows to the zone before and after.
                Item {
                    width: parent.width
                    height: page.lineHeight
                    visible: page.view.zoneControlsVisible

                    PushButton {
                        objectName: "zoneDownButton"
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                        width: page.lineHeight
                        //% "Previous zone"
                        //: Accessible name of the schedule status screen's arrow to the zone before.
                        text: qsTrId("schedule.zoneDown")
                        background.color: down ? Theme.glassPressed : Theme.glass
                        background.radius: Theme.radius
                        onClicked: page.view.zoneDownClicked()
                        Image {
                            anchors.centerIn: parent
                            source: Pictures.source("rightArrow1")
                            mirror: true
                        }
                    }
                    Item {
                        objectName: "zoneContainer"
                        anchors {
                            left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom
                            leftMargin: page.lineHeight + Theme.spacing
                            rightMargin: page.lineHeight + Theme.spacing
                        }
                        ReadingLabel {
                            objectName: "zoneLabel"
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                            text: page.view.zoneLabel
                            font.pixelSize: Math.round(Theme.textField * page.scaleUp)
                            font.bold: true
                            color: Theme.ink
                        }
                    }
                    PushButton {
                        objectName: "zoneUpButton"
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: page.lineHeight
                        //% "Next zone"
                        //: Accessible name of the schedule status screen's arrow to the zone after.
                        text: qsTrId("schedule.zoneUp")
                        background.color: down ? Theme.glassPressed : Theme.glass
                        background.radius: Theme.radius
                        onClicked: page.view.zoneUpClicked()
                        Image {
                            anchors.centerIn: parent
                            source: Pictures.source("rightArrow1")
                        }
                    }
                }

                PeriodRow {
                    objectName: "captionRow"
                    width: parent.width
                    captionLook: true
                    scaleUp: page.scaleUp
                    name: ""
                    start: ""
                    end: ""
                    heat: ""
                    cool: ""
                    heatShown: page.view.heatVisible
                    coolShown: page.view.coolVisible
                    startCaption: page.view.startCaption
                    endCaption: page.view.endCaption
                    heatCaption: page.view.heatCaption
                    coolCaption: page.view.coolCaption
                }

                Column {
                    objectName: "periodRows"
                    width: parent.width
                    spacing: 1

                    Repeater {
                        model: page.view.periods
                        PeriodRow {
                            // "1" (Wake) to "4" (Sleep).
                            required property string period
                            objectName: "periodRow" + period
                            width: parent.width
                            height: page.lineHeight
                            scaleUp: page.scaleUp
                            background: page.view.rowBackgroundSource
                            startCaption: page.view.startCaption
                            endCaption: page.view.endCaption
                            heatCaption: page.view.heatCaption
                            coolCaption: page.view.coolCaption
                        }
                    }
                }
            }
        }
    }
}
