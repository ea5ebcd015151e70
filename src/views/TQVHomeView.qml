import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import MyTarsel

// The home screen's layout. Every text, flag and state comes from the
// TQVHomeView it shows; taps go back to it. The screen draws no title bar and
// no back or done button: its header (location and system names) opens the
// drop-down instead.
Item {
    id: root

    // The screen this layout shows (set by the screen stack).
    property TQVHomeView view

    readonly property bool tablet: width >= 494 && height >= 494
    readonly property real scaleUp: tablet ? Math.min(1.8, Math.min(width, height) / 400) : 1
    readonly property int margin: tablet ? 28 : 14
    readonly property color ink: "#1E2F45"
    readonly property color bar: "#E6283C57"
    readonly property color heatColor: "#B8322A"
    readonly property color coolColor: "#1D5F9E"

    // A flat button of the dark bars: white capitals on the bar.
    component BarButton: Button {
        id: barButton
        Layout.preferredHeight: 48
        Layout.minimumWidth: 64
        Layout.fillWidth: true
        flat: true
        font.pixelSize: 16 * root.scaleUp
        font.bold: true
        contentItem: Label {
            text: barButton.text
            textFormat: Text.PlainText
            font: barButton.font
            color: barButton.enabled ? "white" : "#8FA0B0"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 6
            color: barButton.down ? "#33FFFFFF" : "transparent"
            border.color: "#66FFFFFF"
            border.width: 1
        }
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
    }

    // An entry of the drop-down.
    component DropDownButton: Button {
        id: entry
        width: parent.width
        height: visible ? 56 : 0
        flat: true
        font.pixelSize: 17 * root.scaleUp
        contentItem: Label {
            leftPadding: root.margin - entry.leftPadding
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: "white"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { color: entry.down ? "#33FFFFFF" : "transparent" }
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
    }
    // A line between two entries.
    component Separator: Rectangle {
        width: parent.width
        height: visible ? 1 : 0
        color: "#55FFFFFF"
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

        // --- Header: location and system; a tap toggles the drop-down ---------
        Rectangle {
            id: headerGroup
            objectName: "headerGroup"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 64 * root.scaleUp
            color: root.bar

            MouseArea {
                anchors.fill: parent
                onClicked: root.view.headerClicked()
                Accessible.role: Accessible.Button
                Accessible.name: root.view ? root.view.locationText + ", " + root.view.systemText : ""
                Accessible.onPressAction: if (enabled) root.view.headerClicked()
            }

            Column {
                anchors {
                    left: parent.left; right: arrowImage.left
                    leftMargin: root.margin; rightMargin: 8
                    verticalCenter: parent.verticalCenter
                }
                spacing: 1
                Label {
                    id: locationLabel
                    objectName: "locationLabel"
                    width: parent.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 21 * root.scaleUp
                    font.bold: true
                    text: root.view ? root.view.locationText : ""
                }
                Label {
                    id: systemLabel
                    objectName: "systemLabel"
                    width: parent.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#DDE6EE"
                    font.pixelSize: 16 * root.scaleUp
                    text: root.view ? root.view.systemText : ""
                }
            }

            // Down while the drop-down is closed, up while it is open.
            DensityImage {
                id: arrowImage
                objectName: "arrowImage"
                anchors { right: parent.right; rightMargin: root.margin; verticalCenter: parent.verticalCenter }
                picture: root.view && root.view.statusPopupVisible ? "upArrow1" : "downArrow1"
            }
        }

        // --- Zone, outdoor and indoor temperature, mode, fan, activity ---------
        Item {
            id: displayArea
            anchors {
                left: parent.left; right: parent.right
                top: headerGroup.bottom; bottom: setPointRow.top
                leftMargin: root.margin; rightMargin: root.margin
            }

            Button {
                id: zoneButton
                objectName: "zoneButton"
                anchors { left: parent.left; top: parent.top; topMargin: 12 }
                height: 48
                width: Math.min(parent.width * 0.55, Math.max(120, implicitWidth))
                visible: root.view ? root.view.zoneButtonVisible : false
                text: root.view ? root.view.zoneButtonLabel : ""
                font.pixelSize: 16 * root.scaleUp
                font.bold: true
                contentItem: RowLayout {
                    spacing: 6
                    Label {
                        Layout.fillWidth: true
                        text: zoneButton.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: zoneButton.font
                        color: "white"
                    }
                    DensityImage { picture: "downArrow2" }
                }
                background: Rectangle { radius: 24; color: zoneButton.down ? "#F0283C57" : root.bar }
                onClicked: root.view.zoneClicked()
                Accessible.name: qsTr("Zone %1").arg(text)
                Accessible.onPressAction: if (enabled) clicked()
            }

            Column {
                anchors { right: parent.right; top: parent.top; topMargin: 12 }
                Label {
                    anchors.right: parent.right
                    color: root.ink
                    font.pixelSize: 14 * root.scaleUp
                    text: qsTr("OUTSIDE")
                }
                Label {
                    id: oatLabel
                    objectName: "oatLabel"
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    color: root.ink
                    font.pixelSize: 26 * root.scaleUp
                    font.bold: true
                    text: root.view ? root.view.oatText : ""
                }
            }

            Column {
                id: centreColumn
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 14
                spacing: 2

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: root.ink
                    font.pixelSize: 14 * root.scaleUp
                    text: qsTr("INSIDE")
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
                        label1Font.pixelSize: 112 * root.scaleUp
                        label1Font.weight: Font.Light
                        label2Font.pixelSize: 48 * root.scaleUp
                        label2Font.weight: Font.Light
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 18
                    Label {
                        id: modeLabel
                        objectName: "modeLabel"
                        textFormat: Text.PlainText
                        color: root.ink
                        font.pixelSize: 17 * root.scaleUp
                        font.bold: true
                        text: root.view ? root.view.modeText : ""
                    }
                    Row {
                        spacing: 5
                        DensityImage {
                            id: fanIconImage
                            objectName: "fanIconImage"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            fillMode: Image.PreserveAspectFit
                            picture: "fanIcon1"
                            visible: root.view ? root.view.fanIconVisible : false
                        }
                        Label {
                            id: fanLabel
                            objectName: "fanLabel"
                            textFormat: Text.PlainText
                            color: root.ink
                            font.pixelSize: 17 * root.scaleUp
                            font.bold: true
                            text: root.view ? qsTr("FAN %1").arg(root.view.fanText) : ""
                        }
                    }
                }

                Label {
                    id: humidityLabel
                    objectName: "humidityLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    color: root.ink
                    font.pixelSize: 15 * root.scaleUp
                    text: root.view ? root.view.humidityText : ""
                }

                Label {
                    id: activityLabel
                    objectName: "activityLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 8
                    textFormat: Text.PlainText
                    color: root.ink
                    font.pixelSize: 19 * root.scaleUp
                    font.bold: true
                    visible: root.view ? root.view.activityVisible : false
                    text: root.view ? root.view.activityText : ""
                }
            }
        }

        // --- Set points (each opens its screen) around the hold toggle ---------
        RowLayout {
            id: setPointRow
            anchors {
                left: parent.left; right: parent.right; bottom: bottomBar.top
                leftMargin: root.margin; rightMargin: root.margin; bottomMargin: 14
            }
            height: 76 * root.scaleUp
            spacing: 10

            Button {
                id: heatButton
                objectName: "heatButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: root.view ? root.view.heatButtonEnabled : false
                onClicked: root.view.heatClicked()
                Accessible.name: qsTr("Heat set point %1").arg(heatLabel.text)
                Accessible.onPressAction: if (enabled) clicked()
                background: Rectangle {
                    radius: 10
                    color: heatButton.down ? "#FFFFFF" : "#D9FFFFFF"
                    opacity: heatButton.enabled ? 1 : 0.45
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        DensityImage {
                            id: heatIconImage
                            objectName: "heatIconImage"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            fillMode: Image.PreserveAspectFit
                            picture: "heatIcon1"
                            visible: root.view ? root.view.heatIconVisible : false
                        }
                        Label {
                            id: heatLabel
                            objectName: "heatLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            color: root.heatColor
                            font.pixelSize: 36 * root.scaleUp
                            font.bold: true
                            visible: root.view ? root.view.heatLabelVisible : false
                            text: root.view ? root.view.heatText : ""
                        }
                    }
                }
            }

            Button {
                id: holdButton
                objectName: "holdButton"
                Layout.preferredWidth: 100 * root.scaleUp
                Layout.preferredHeight: 56 * root.scaleUp
                visible: root.view ? root.view.holdButtonVisible : false
                enabled: root.view ? root.view.holdButtonEnabled : false
                text: root.view ? root.view.holdButtonLabel : ""
                font.pixelSize: 17 * root.scaleUp
                font.bold: true
                onClicked: root.view.holdClicked()
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
                contentItem: Label {
                    text: holdButton.text
                    textFormat: Text.PlainText
                    font: holdButton.font
                    color: holdButton.enabled ? "white" : "#B8C4CE"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 28 * root.scaleUp
                    color: holdButton.down ? "#F0283C57" : root.bar
                    opacity: holdButton.enabled ? 1 : 0.5
                }
            }

            Button {
                id: coolButton
                objectName: "coolButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: root.view ? root.view.coolButtonEnabled : false
                onClicked: root.view.coolClicked()
                Accessible.name: qsTr("Cool set point %1").arg(coolLabel.text)
                Accessible.onPressAction: if (enabled) clicked()
                background: Rectangle {
                    radius: 10
                    color: coolButton.down ? "#FFFFFF" : "#D9FFFFFF"
                    opacity: coolButton.enabled ? 1 : 0.45
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Label {
                            id: coolLabel
                            objectName: "coolLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            color: root.coolColor
                            font.pixelSize: 36 * root.scaleUp
                            font.bold: true
                            visible: root.view ? root.view.coolLabelVisible : false
                            text: root.view ? root.view.coolText : ""
                        }
                        DensityImage {
                            id: coolIconImage
                            objectName: "coolIconImage"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            fillMode: Image.PreserveAspectFit
                            picture: "coolIcon1"
                            visible: root.view ? root.view.coolIconVisible : false
                        }
                    }
                }
            }
        }

        // --- Bottom bar: setup menu, mode and fan, and the brand logo ----------
        Rectangle {
            id: bottomBar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 68 * root.scaleUp
            color: root.bar

            RowLayout {
                anchors { fill: parent; leftMargin: root.margin; rightMargin: root.margin }
                spacing: 8
                BarButton {
                    id: setupButton
                    objectName: "setupButton"
                    text: qsTr("SETUP")
                    onClicked: root.view.setupClicked()
                }
                BarButton {
                    id: modeButton
                    objectName: "modeButton"
                    text: qsTr("MODE")
                    onClicked: root.view.modeClicked()
                }
                BarButton {
                    id: fanButton
                    objectName: "fanButton"
                    text: qsTr("FAN")
                    onClicked: root.view.fanClicked()
                }
                DensityImage {
                    id: brandImage
                    objectName: "brandImage"
                    Layout.preferredWidth: visible ? Math.min(implicitWidth, root.width * 0.3) : 0
                    Layout.preferredHeight: implicitHeight
                    fillMode: Image.PreserveAspectFit
                    picture: root.view ? root.view.brandImage : ""
                    visible: picture !== ""
                }
            }
        }

        // --- Drop-down (state "location") ---------------------------------------
        Loader {
            id: statusPopupLoader
            anchors { left: parent.left; right: parent.right; top: headerGroup.bottom }
            active: root.view ? root.view.statusPopupVisible : false
            z: 2
            sourceComponent: Rectangle {
                id: statusPopup
                objectName: "statusPopup"
                height: statusTimeButton.y + statusTimeButton.height
                color: "#283C57"

                // Entries stacked by bindings, so that each one is in place as
                // soon as the drop-down exists.
                DropDownButton {
                    id: currentLocationButton
                    objectName: "currentLocationButton"
                    visible: root.view.currentLocationVisible
                    text: root.view.currentLocationLabel
                    onClicked: root.view.currentLocationClicked()
                }
                Separator {
                    id: locationSystemSeparator
                    objectName: "locationSystemSeparator"
                    anchors.top: currentLocationButton.bottom
                    visible: root.view.currentLocationVisible
                }
                DropDownButton {
                    id: currentSystemButton
                    objectName: "currentSystemButton"
                    anchors.top: locationSystemSeparator.bottom
                    visible: root.view.currentSystemVisible
                    text: root.view.currentSystemLabel
                    onClicked: root.view.currentSystemClicked()
                }
                Separator {
                    id: systemZoneSeparator
                    objectName: "systemZoneSeparator"
                    anchors.top: currentSystemButton.bottom
                    visible: root.view.currentSystemVisible
                }
                DropDownButton {
                    id: statusTimeButton
                    objectName: "statusTimeButton"
                    anchors.top: systemZoneSeparator.bottom
                    visible: root.view.statusTimeVisible
                    text: root.view.statusTimeLabel
                    onClicked: root.view.statusTimeClicked()
                    Accessible.name: qsTr("Refresh, updated %1").arg(text)
                    DensityImage {
                        anchors { right: parent.right; rightMargin: root.margin; verticalCenter: parent.verticalCenter }
                        picture: "syncIconWhiteSmall"
                    }
                }
            }
        }

        // --- Chooser (state "targetSelection") ----------------------------------
        Loader {
            id: targetListLoader
            anchors {
                left: parent.left; right: parent.right; top: headerGroup.bottom
                leftMargin: root.margin; rightMargin: root.margin; topMargin: 10
            }
            active: root.view ? root.view.targetListVisible : false
            z: 2
            sourceComponent: ChooserGrid {
                objectName: "targetList"
                items: root.view.targetCells
                columnCount: root.tablet ? 3 : 2
                rowCount: root.tablet ? 4 : 3
                onPicked: (cell) => root.view.targetListClicked(cell)
            }
        }
    }

    Loader {
        id: busyIndicator
        anchors.centerIn: parent
        z: 3
        active: root.view ? root.view.busyIndicatorVisible : false
        sourceComponent: BusyIndicatorContainer {}
    }
}
