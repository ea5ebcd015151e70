import QtQuick
import QtQuick.Layouts
import MyTarsel

// The home screen's layout. Every text, flag and state comes from the
// TQVHomeView it shows; taps go back to it. The screen draws no title bar and
// no back or done button: its header (location and system names) opens the
// drop-down instead. Plain items only: the home screen comes up without
// loading the controls module.
//
// From the top: the header (HomeHeader), the zone button and the outdoor
// temperature, the indoor temperature with the mode, fan, humidity and
// activity texts, the set point row (SetPointRow) and the bottom bar. The
// tablet layout follows the application's tablet flag; a short window gets
// slimmer bars, and where the window is too short to stack the indoor
// temperature above its texts they stand side by side.
Item {
    id: root

    // The screen this layout shows (set by the screen stack).
    property TQVHomeView view

    readonly property bool tablet: MyTarsel.isTablet
    readonly property bool compact: !tablet && height < 560
    readonly property real scaleUp: tablet ? Math.min(1.8, Math.min(width, height) / 400) : 1
    readonly property int margin: tablet ? 28 : compact ? 10 : 14
    readonly property color ink: "#1E2F45"
    readonly property color bar: "#E6283C57"

    // A flat button of the dark bars: white capitals on the bar.
    component BarButton: PushButton {
        id: barButton
        Layout.preferredHeight: root.compact ? 40 : Math.min(48 * root.scaleUp, bottomBar.height - 12)
        Layout.minimumWidth: 44
        Layout.preferredWidth: implicitWidth
        Layout.fillWidth: true
        font.pixelSize: Math.round(16 * root.scaleUp)
        font.bold: true
        textColor: barButton.enabled ? "white" : "#8FA0B0"
        background.radius: 6
        background.color: barButton.down ? "#33FFFFFF" : "transparent"
        background.border.color: "#66FFFFFF"
        background.border.width: 1
    }

    // A tap that no control took: the screen's background.
    MouseArea {
        objectName: "background"
        anchors.fill: parent
        onClicked: if (root.view) root.view.backgroundClicked()
    }

    Item {
        id: contentContainer
        objectName: "contentContainer"
        anchors.fill: parent
        enabled: root.view ? root.view.contentEnabled : false

        HomeHeader {
            id: headerGroup
            objectName: "headerGroup"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: (root.compact ? 52 : 64) * root.scaleUp
            view: root.view
            scaleUp: root.scaleUp
            margin: root.margin
            compact: root.compact
        }

        // --- Zone, outdoor and indoor temperature, mode, fan, activity ---------
        Item {
            id: displayArea
            anchors {
                left: parent.left; right: parent.right
                top: headerGroup.bottom; bottom: setPointRow.top
                leftMargin: root.margin; rightMargin: root.margin; bottomMargin: gap
            }
            readonly property real gap: (root.compact ? 6 : 12) * root.scaleUp
            readonly property real topRowHeight: Math.max(zoneButton.visible ? zoneButton.height : 0,
                                                          outsideGroup.height)

            PushButton {
                id: zoneButton
                objectName: "zoneButton"
                y: displayArea.gap
                height: (root.compact ? 40 : 48) * root.scaleUp
                width: Math.min(parent.width - outsideGroup.width - displayArea.gap,
                                Math.max(120 * root.scaleUp, implicitWidth))
                leftPadding: height / 3
                rightPadding: height / 3
                visible: root.view ? root.view.zoneButtonVisible : false
                text: root.view ? root.view.zoneButtonLabel : ""
                font.pixelSize: Math.round(16 * root.scaleUp)
                font.bold: true
                background.radius: height / 2
                background.color: zoneButton.down ? "#F0283C57" : root.bar
                RowLayout {
                    anchors.fill: parent
                    spacing: 8 * root.scaleUp
                    Text {
                        Layout.fillWidth: true
                        text: zoneButton.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: zoneButton.font
                        color: "white"
                    }
                    DensityImage {
                        Layout.preferredWidth: implicitWidth * root.scaleUp
                        Layout.preferredHeight: implicitHeight * root.scaleUp
                        picture: "downArrow2"
                    }
                }
                onClicked: root.view.zoneClicked()
                //% "Zone %1"
                //: Accessible name of the zone button; %1 is the zone's name it shows.
                Accessible.name: qsTrId("home.zoneButton").arg(text)
            }

            Column {
                id: outsideGroup
                anchors.right: parent.right
                y: displayArea.gap
                readonly property real maxWidth: displayArea.width * 0.4
                ReadingLabel {
                    objectName: "outsideCaption"
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, outsideGroup.maxWidth)
                    color: root.ink
                    font.pixelSize: Math.round((root.compact ? 12 : 14) * root.scaleUp)
                    //% "OUTSIDE"
                    //: Caption above the outdoor temperature on the home screen.
                    text: qsTrId("home.outside")
                }
                ReadingLabel {
                    id: oatLabel
                    objectName: "oatLabel"
                    anchors.right: parent.right
                    width: Math.min(implicitWidth, outsideGroup.maxWidth)
                    color: root.ink
                    font.pixelSize: Math.round((root.compact ? 20 : 26) * root.scaleUp)
                    font.bold: true
                    text: root.view ? root.view.oatText : ""
                }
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
                    font.family: iatLabel.label1Font.family
                    font.weight: Font.Light
                    font.pixelSize: 100
                }
                readonly property real maxTempSize: 112 * root.scaleUp
                function tempSize(roomHeight, roomWidth) {
                    const sample = root.view && root.view.iatText.length > 2 ? root.view.iatText : "88"
                    const perPixelWidth = Math.max(1, tempMetrics.advanceWidth(sample)) / 100
                    return Math.max(12, Math.min(maxTempSize, roomHeight / (tempMetrics.height / 100),
                                                 roomWidth / perPixelWidth))
                }
                readonly property real spacing: 2 * root.scaleUp
                readonly property real stackedInfoHeight:
                    Math.max(modeLabel.implicitHeight, fanLabel.implicitHeight) + humidityLabel.implicitHeight
                    + (activityLabel.visible ? activityLabel.implicitHeight : 0) + 3 * spacing
                readonly property real stackedTempSize:
                    tempSize(height - insideLabel.implicitHeight - stackedInfoHeight - 2 * spacing, width)
                readonly property real besideTempSize:
                    tempSize(height - insideLabel.implicitHeight - spacing, width / 2 - displayArea.gap)
                // Side by side only when stacking would leave the temperature small.
                readonly property bool sideBySide: stackedTempSize < Math.min(64 * root.scaleUp, maxTempSize)
                                                   && besideTempSize > stackedTempSize
                readonly property real tempFontSize: sideBySide ? besideTempSize : stackedTempSize
                readonly property real columnWidth: sideBySide ? width / 2 - displayArea.gap / 2 : width

                Column {
                    id: tempColumn
                    x: body.sideBySide ? (body.columnWidth - width) / 2 : (body.width - width) / 2
                    y: body.sideBySide ? (body.height - height) / 2
                                       : (body.height - height - infoColumn.height - body.spacing) / 2
                    spacing: body.spacing

                    ReadingLabel {
                        id: insideLabel
                        objectName: "insideCaption"
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: root.ink
                        font.pixelSize: Math.round((root.compact ? 12 : 14) * root.scaleUp)
                        //% "INSIDE"
                        //: Caption above the indoor temperature on the home screen.
                        text: qsTrId("home.inside")
                    }

                    Row {
                        id: indoorTempGroup
                        objectName: "indoorTempGroup"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: root.view ? root.view.indoorTempGap : 0

                        SplitDecimalLabel {
                            id: iatLabel
                            objectName: "iatLabel"
                            text: root.view ? root.view.iatText : ""
                            color: root.ink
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
                            color: root.ink
                            font.pixelSize: Math.round((root.compact ? 15 : 17) * root.scaleUp)
                            font.bold: true
                            text: root.view ? root.view.modeText : ""
                        }
                        Row {
                            spacing: 5
                            HomeActivityIcon {
                                id: fanIconImage
                                objectName: "fanIconImage"
                                picture: "fanIcon1"
                                size: 20 * root.scaleUp
                                visible: root.view ? root.view.fanIconVisible : false
                                //% "Fan running"
                                //: Accessible name of the icon shown while the fan runs.
                                Accessible.name: qsTrId("home.fanIcon")
                            }
                            ReadingLabel {
                                id: fanLabel
                                objectName: "fanLabel"
                                width: Math.min(implicitWidth, modeFanGroup.cellWidth
                                                - (fanIconImage.visible ? fanIconImage.width + 5 : 0))
                                color: root.ink
                                font.pixelSize: Math.round((root.compact ? 15 : 17) * root.scaleUp)
                                font.bold: true
                                //% "FAN %1"
                                //: The fan mode on the home screen; %1 is the mode in capitals (AUTO, ON, OFF).
                                text: root.view ? qsTrId("home.fanFormat").arg(root.view.fanText) : ""
                            }
                        }
                    }

                    ReadingLabel {
                        id: humidityLabel
                        objectName: "humidityLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, parent.width)
                        color: root.ink
                        font.pixelSize: Math.round((root.compact ? 13 : 15) * root.scaleUp)
                        text: root.view ? root.view.humidityText : ""
                    }

                    ReadingLabel {
                        id: activityLabel
                        objectName: "activityLabel"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, parent.width)
                        topPadding: (root.compact ? 2 : 6) * root.scaleUp
                        color: root.ink
                        font.pixelSize: Math.round((root.compact ? 16 : 19) * root.scaleUp)
                        font.bold: true
                        visible: root.view ? root.view.activityVisible : false
                        text: root.view ? root.view.activityText : ""
                    }
                }
            }
        }

        // --- Set points (each opens its screen) around the hold toggle ---------
        SetPointRow {
            id: setPointRow
            anchors {
                left: parent.left; right: parent.right; bottom: bottomBar.top
                leftMargin: root.margin; rightMargin: root.margin; bottomMargin: root.compact ? 8 : 14
            }
            height: (root.compact ? 56 : 76) * root.scaleUp
            view: root.view
            scaleUp: root.scaleUp
            compact: root.compact
        }

        // --- Bottom bar: setup menu, mode and fan, and the brand logo ----------
        Rectangle {
            id: bottomBar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: (root.compact ? 52 : 68) * root.scaleUp
            color: root.bar

            RowLayout {
                anchors { fill: parent; leftMargin: root.margin; rightMargin: root.margin }
                spacing: 8
                BarButton {
                    id: setupButton
                    objectName: "setupButton"
                    //% "SETUP"
                    //: Home screen button that opens the setup menu.
                    text: qsTrId("home.setup")
                    onClicked: root.view.setupClicked()
                }
                BarButton {
                    id: modeButton
                    objectName: "modeButton"
                    //% "MODE"
                    //: Home screen button that opens the system mode screen.
                    text: qsTrId("home.mode")
                    onClicked: root.view.modeClicked()
                }
                BarButton {
                    id: fanButton
                    objectName: "fanButton"
                    //% "FAN"
                    //: Home screen button that opens the fan mode screen.
                    text: qsTrId("home.fan")
                    onClicked: root.view.fanClicked()
                }
                DensityImage {
                    id: brandImage
                    objectName: "brandImage"
                    Layout.preferredWidth: visible ? Math.min(implicitWidth * root.scaleUp, root.width * 0.3) : 0
                    Layout.preferredHeight: implicitHeight * Layout.preferredWidth / Math.max(1, implicitWidth)
                    fillMode: Image.PreserveAspectFit
                    picture: root.view ? root.view.brandImage : ""
                    visible: picture !== ""
                    // The logo is the brand's name drawn as a wordmark.
                    Accessible.role: Accessible.Graphic
                    Accessible.name: picture.charAt(0).toUpperCase() + picture.slice(1)
                }
            }
        }

        // Dims the screen below the drop-down and the chooser; taps go on
        // to what lies under it.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: headerGroup.bottom; bottom: parent.bottom }
            color: "#80141E2B"
            visible: statusPopupLoader.active || targetListLoader.active
        }

        // --- Drop-down (state "location") ---------------------------------------
        Loader {
            id: statusPopupLoader
            anchors { left: parent.left; right: parent.right; top: headerGroup.bottom }
            active: root.view ? root.view.statusPopupVisible : false
            z: 2
            sourceComponent: HomeDropDown {
                view: root.view
                scaleUp: root.scaleUp
                margin: root.margin
                compact: root.compact
            }
        }

        // --- Chooser (state "targetSelection") ----------------------------------
        // Loaded by address, so that its file (and the controls module its
        // scroll bar needs) is only compiled once a chooser is opened.
        Loader {
            id: targetListLoader
            anchors {
                left: parent.left; right: parent.right; top: headerGroup.bottom
                leftMargin: root.margin; rightMargin: root.margin; topMargin: 10
            }
            active: root.view ? root.view.targetListVisible : false
            z: 2
            source: "../../skins/ChooserGrid.qml"
            onLoaded: {
                item.objectName = "targetList"
                item.columnCount = Qt.binding(() => root.tablet ? 3 : 2)
                item.rowCount = Qt.binding(() => root.tablet ? 4 : 3)
                item.items = Qt.binding(() => root.view ? root.view.targetCells : [])
                item.picked.connect((cell) => root.view.targetListClicked(cell))
            }
        }
    }

    Loader {
        id: busyIndicator
        anchors.centerIn: parent
        z: 3
        active: root.view ? root.view.busyIndicatorVisible : false
        // By address, like the chooser: compiled only when first shown.
        source: "../../components/BusyIndicatorContainer.qml"
    }
}
