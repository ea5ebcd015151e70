import QtQuick
import MyTarsel

// The middle of the home screen: the zone button and the outdoor temperature
// in the top row, and below them the indoor temperature with the mode, fan,
// humidity and activity texts. The temperature takes the room left; where
// stacking it above its texts would leave it small (a short window), the
// two stand side by side.
Item {
    id: displayArea

    required property TQVHomeView view
    property real scaleUp: 1
    property bool compact: false

    readonly property real gap: (displayArea.compact ? 6 : 12) * displayArea.scaleUp
    readonly property real topRowHeight: Math.max(zoneButton.visible ? zoneButton.height : 0,
                                                  outsideGroup.height)

    PushButton {
        id: zoneButton
        objectName: "zoneButton"
        y: displayArea.gap
        height: (displayArea.compact ? 40 : 48) * displayArea.scaleUp
        width: Math.min(parent.width - outsideGroup.width - displayArea.gap,
                        Math.max(120 * displayArea.scaleUp, implicitWidth))
        leftPadding: height / 3
        rightPadding: height / 3
        visible: displayArea.view.zoneButtonVisible
        text: displayArea.view.zoneButtonLabel
        font.pixelSize: Math.round(16 * displayArea.scaleUp)
        font.bold: true
        background.radius: height / 2
        background.color: zoneButton.down ? Theme.barPressed : Theme.bar
        // The zone's name, elided before the chevron at the right.
        Item {
            readonly property real spacing: 8 * displayArea.scaleUp
            anchors.fill: parent
            implicitWidth: zoneText.implicitWidth + spacing + zoneChevron.width
            implicitHeight: Math.max(zoneText.implicitHeight, zoneChevron.height)
            Text {
                id: zoneText
                anchors {
                    left: parent.left; right: zoneChevron.left; rightMargin: parent.spacing
                    verticalCenter: parent.verticalCenter
                }
                text: zoneButton.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: zoneButton.font
                color: Theme.barText
            }
            DensityImage {
                id: zoneChevron
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: implicitWidth * displayArea.scaleUp
                height: implicitHeight * displayArea.scaleUp
                picture: "downArrow2"
            }
        }
        onClicked: displayArea.view.zoneClicked()
        //% "Zone %1"
        //: Accessible name of the zone button; %1 is the zone's name it shows.
        Accessible.name: qsTrId("home.zoneButton").arg(text)
    }

    CaptionedReading {
        id: outsideGroup
        anchors.right: parent.right
        y: displayArea.gap
        alignment: Qt.AlignRight
        maxWidth: displayArea.width * 0.4
        captionObjectName: "outsideCaption"
        readingObjectName: "oatLabel"
        captionPixelSize: Math.round((displayArea.compact ? 12 : 14) * displayArea.scaleUp)
        readingPixelSize: Math.round((displayArea.compact ? 20 : 26) * displayArea.scaleUp)
        //% "OUTSIDE"
        //: Caption above the outdoor temperature on the home screen.
        caption: qsTrId("home.outside")
        reading: displayArea.view.oatText
    }

    // Below the zone and outside row: the indoor temperature above its
    // texts, or beside them where the window is too short for that.
    Item {
        id: body
        width: parent.width
        y: displayArea.gap + displayArea.topRowHeight + displayArea.gap
        height: Math.max(0, parent.height - y)

        // Font sizes of the indoor temperature that fit a room of that
        // height and width, from the metrics of its whole-part font.
        FontMetrics {
            id: tempMetrics
            font.family: Theme.fontFamily
            font.weight: Font.Light
            font.pixelSize: 100
        }
        readonly property real maxTempSize: 112 * displayArea.scaleUp
        function tempSize(roomHeight, roomWidth) {
            const sample = displayArea.view.iatText.length > 2 ? displayArea.view.iatText : "88"
            const perPixelWidth = Math.max(1, tempMetrics.advanceWidth(sample)) / 100
            return Math.max(12, Math.min(maxTempSize, roomHeight / (tempMetrics.height / 100),
                                         roomWidth / perPixelWidth))
        }
        readonly property real spacing: 2 * displayArea.scaleUp
        readonly property real stackedInfoHeight:
            Math.max(modeLabel.implicitHeight, fanLabel.implicitHeight) + humidityLabel.implicitHeight
            + (activityLabel.visible ? activityLabel.implicitHeight : 0) + 3 * spacing
        readonly property real stackedTempSize:
            tempSize(height - insideLabel.implicitHeight - stackedInfoHeight - 2 * spacing, width)
        readonly property real besideTempSize:
            tempSize(height - insideLabel.implicitHeight - spacing, width / 2 - displayArea.gap)
        // Side by side only when stacking would leave the temperature small.
        readonly property bool sideBySide: stackedTempSize < Math.min(64 * displayArea.scaleUp, maxTempSize)
                                           && besideTempSize > stackedTempSize
        readonly property real tempFontSize: sideBySide ? besideTempSize : stackedTempSize
        readonly property real columnWidth: sideBySide ? width / 2 - displayArea.gap / 2 : width

        Column {
            id: tempColumn
            x: body.sideBySide ? (body.columnWidth - width) / 2 : (body.width - width) / 2
            y: body.sideBySide ? (body.height - height) / 2
                               : (body.height - height - infoColumn.height - body.spacing) / 2
            spacing: body.spacing
            // The caption and the temperature are read as one item.
            Accessible.role: Accessible.StaticText
            Accessible.name: insideLabel.text + " " + iatLabel.text

            ReadingLabel {
                id: insideLabel
                Accessible.ignored: true
                objectName: "insideCaption"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.ink
                font.pixelSize: Math.round((displayArea.compact ? 12 : 14) * displayArea.scaleUp)
                //% "INSIDE"
                //: Caption above the indoor temperature on the home screen.
                text: qsTrId("home.inside")
            }

            Row {
                id: indoorTempGroup
                objectName: "indoorTempGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: displayArea.view.indoorTempGap

                SplitDecimalLabel {
                    id: iatLabel
                    objectName: "iatLabel"
                    Accessible.ignored: true
                    text: displayArea.view.iatText
                    color: Theme.ink
                    // Styles "indoorTempLabel" and "indoorTempLabelC".
                    label1Font.pixelSize: body.tempFontSize
                    label1Font.weight: Font.Light
                    label2Font.pixelSize: body.tempFontSize * 3 / 7
                    label2Font.weight: Font.Light
                }
            }
        }

        Column {
            id: infoColumn
            width: body.columnWidth
            x: body.sideBySide ? body.width - width : 0
            y: body.sideBySide ? (body.height - height) / 2 : tempColumn.y + tempColumn.height + body.spacing
            spacing: body.spacing

            // Mode and fan on one line, or one above the other beside
            // the temperature.
            Grid {
                id: modeFanGroup
                anchors.horizontalCenter: parent.horizontalCenter
                columns: body.sideBySide ? 1 : 2
                columnSpacing: 18
                rowSpacing: body.spacing
                horizontalItemAlignment: Grid.AlignHCenter
                readonly property real cellWidth: body.sideBySide ? infoColumn.width
                                                                  : (infoColumn.width - columnSpacing) / 2

                ReadingLabel {
                    id: modeLabel
                    objectName: "modeLabel"
                    width: Math.min(implicitWidth, modeFanGroup.cellWidth)
                    color: Theme.ink
                    font.pixelSize: Math.round((displayArea.compact ? 15 : 17) * displayArea.scaleUp)
                    font.bold: true
                    text: displayArea.view.modeText
                }
                Row {
                    spacing: 5
                    HomeActivityIcon {
                        id: fanIconImage
                        objectName: "fanIconImage"
                        picture: "fanIcon1"
                        size: 20 * displayArea.scaleUp
                        visible: displayArea.view.fanIconVisible
                        //% "Fan running"
                        //: Accessible name of the icon shown while the fan runs.
                        Accessible.name: qsTrId("home.fanIcon")
                    }
                    ReadingLabel {
                        id: fanLabel
                        objectName: "fanLabel"
                        width: Math.min(implicitWidth, modeFanGroup.cellWidth
                                        - (fanIconImage.visible ? fanIconImage.width + 5 : 0))
                        color: Theme.ink
                        font.pixelSize: Math.round((displayArea.compact ? 15 : 17) * displayArea.scaleUp)
                        font.bold: true
                        //% "FAN %1"
                        //: The fan mode on the home screen; %1 is the mode in capitals (AUTO, ON, OFF).
                        text: qsTrId("home.fanFormat").arg(displayArea.view.fanText)
                    }
                }
            }

            ReadingLabel {
                id: humidityLabel
                objectName: "humidityLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                color: Theme.ink
                font.pixelSize: Math.round((displayArea.compact ? 13 : 15) * displayArea.scaleUp)
                text: displayArea.view.humidityText
            }

            ReadingLabel {
                id: activityLabel
                objectName: "activityLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                topPadding: (displayArea.compact ? 2 : 6) * displayArea.scaleUp
                color: Theme.ink
                font.pixelSize: Math.round((displayArea.compact ? 16 : 19) * displayArea.scaleUp)
                font.bold: true
                visible: displayArea.view.activityVisible
                text: displayArea.view.activityText
            }
        }
    }
}
