import QtQuick
import QtQuick.Layouts
import MyTarsel

// The home screen's layout. Every text, flag and state comes from the
// TQVHomeView it shows; taps go back to it. The screen draws no title bar and
// no back or done button: its header (location and system names) opens the
// drop-down instead. Plain items only: the home screen comes up without
// loading the controls module.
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

    // A push button: a tap, the Space key or the press action of assistive
    // technology raises clicked() while it is enabled. Its one child is the
    // content, laid out inside the usual padding (8 on the sides, 6 above and
    // below); `background` is the rectangle behind it.
    component PushButton: Item {
        id: button
        property string text
        property font font
        readonly property bool down: tapArea.pressed
        readonly property alias background: backgroundRect
        default property alias content: area.data
        signal clicked()

        implicitWidth: area.implicitWidth + 16
        implicitHeight: area.implicitHeight + 12
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.focusable: true
        Accessible.onPressAction: if (enabled) clicked()
        Keys.onSpacePressed: if (enabled) clicked()

        Rectangle {
            id: backgroundRect
            anchors.fill: parent
            color: "transparent"
        }
        MouseArea {
            id: tapArea
            anchors.fill: parent
            onClicked: button.clicked()
        }
        Item {
            id: area
            anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 6; bottomMargin: 6 }
            implicitWidth: children.length ? children[0].implicitWidth : 0
            implicitHeight: children.length ? children[0].implicitHeight : 0
        }
    }

    // A flat button of the dark bars: white capitals on the bar.
    component BarButton: PushButton {
        id: barButton
        Layout.preferredHeight: 48
        Layout.minimumWidth: 64
        Layout.fillWidth: true
        font.pixelSize: Math.round(16 * root.scaleUp)
        font.bold: true
        background.radius: 6
        background.color: barButton.down ? "#33FFFFFF" : "transparent"
        background.border.color: "#66FFFFFF"
        background.border.width: 1
        Text {
            anchors.fill: parent
            text: barButton.text
            textFormat: Text.PlainText
            font: barButton.font
            color: barButton.enabled ? "white" : "#8FA0B0"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    // An entry of the drop-down.
    component DropDownButton: PushButton {
        id: entry
        width: parent.width
        height: visible ? 56 : 0
        font.pixelSize: Math.round(17 * root.scaleUp)
        background.color: entry.down ? "#33FFFFFF" : "transparent"
        Text {
            anchors.fill: parent
            leftPadding: root.margin - 8
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: "white"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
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
                Text {
                    id: locationLabel
                    objectName: "locationLabel"
                    width: parent.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: Math.round(21 * root.scaleUp)
                    font.bold: true
                    text: root.view ? root.view.locationText : ""
                }
                Text {
                    id: systemLabel
                    objectName: "systemLabel"
                    width: parent.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#DDE6EE"
                    font.pixelSize: Math.round(16 * root.scaleUp)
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

            PushButton {
                id: zoneButton
                objectName: "zoneButton"
                anchors { left: parent.left; top: parent.top; topMargin: 12 }
                height: 48
                width: Math.min(parent.width * 0.55, Math.max(120, implicitWidth))
                visible: root.view ? root.view.zoneButtonVisible : false
                text: root.view ? root.view.zoneButtonLabel : ""
                font.pixelSize: Math.round(16 * root.scaleUp)
                font.bold: true
                background.radius: 24
                background.color: zoneButton.down ? "#F0283C57" : root.bar
                RowLayout {
                    anchors.fill: parent
                    spacing: 6
                    Text {
                        Layout.fillWidth: true
                        text: zoneButton.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: zoneButton.font
                        color: "white"
                    }
                    DensityImage { picture: "downArrow2" }
                }
                onClicked: root.view.zoneClicked()
                Accessible.name: qsTr("Zone %1").arg(text)
            }

            Column {
                anchors { right: parent.right; top: parent.top; topMargin: 12 }
                Text {
                    anchors.right: parent.right
                    color: root.ink
                    font.pixelSize: Math.round(14 * root.scaleUp)
                    text: qsTr("OUTSIDE")
                }
                Text {
                    id: oatLabel
                    objectName: "oatLabel"
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    color: root.ink
                    font.pixelSize: Math.round(26 * root.scaleUp)
                    font.bold: true
                    text: root.view ? root.view.oatText : ""
                }
            }

            Column {
                id: centreColumn
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 14
                spacing: 2

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: root.ink
                    font.pixelSize: Math.round(14 * root.scaleUp)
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
                    Text {
                        id: modeLabel
                        objectName: "modeLabel"
                        textFormat: Text.PlainText
                        color: root.ink
                        font.pixelSize: Math.round(17 * root.scaleUp)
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
                        Text {
                            id: fanLabel
                            objectName: "fanLabel"
                            textFormat: Text.PlainText
                            color: root.ink
                            font.pixelSize: Math.round(17 * root.scaleUp)
                            font.bold: true
                            text: root.view ? qsTr("FAN %1").arg(root.view.fanText) : ""
                        }
                    }
                }

                Text {
                    id: humidityLabel
                    objectName: "humidityLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    color: root.ink
                    font.pixelSize: Math.round(15 * root.scaleUp)
                    text: root.view ? root.view.humidityText : ""
                }

                Text {
                    id: activityLabel
                    objectName: "activityLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: 8
                    textFormat: Text.PlainText
                    color: root.ink
                    font.pixelSize: Math.round(19 * root.scaleUp)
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

            PushButton {
                id: heatButton
                objectName: "heatButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: root.view ? root.view.heatButtonEnabled : false
                onClicked: root.view.heatClicked()
                Accessible.name: qsTr("Heat set point %1").arg(heatLabel.text)
                background.radius: 10
                background.color: heatButton.down ? "#FFFFFF" : "#D9FFFFFF"
                background.opacity: heatButton.enabled ? 1 : 0.45
                Item {
                    anchors.fill: parent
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
                        Text {
                            id: heatLabel
                            objectName: "heatLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            color: root.heatColor
                            font.pixelSize: Math.round(36 * root.scaleUp)
                            font.bold: true
                            visible: root.view ? root.view.heatLabelVisible : false
                            text: root.view ? root.view.heatText : ""
                        }
                    }
                }
            }

            PushButton {
                id: holdButton
                objectName: "holdButton"
                Layout.preferredWidth: 100 * root.scaleUp
                Layout.preferredHeight: 56 * root.scaleUp
                visible: root.view ? root.view.holdButtonVisible : false
                enabled: root.view ? root.view.holdButtonEnabled : false
                text: root.view ? root.view.holdButtonLabel : ""
                font.pixelSize: Math.round(17 * root.scaleUp)
                font.bold: true
                onClicked: root.view.holdClicked()
                background.radius: 28 * root.scaleUp
                background.color: holdButton.down ? "#F0283C57" : root.bar
                background.opacity: holdButton.enabled ? 1 : 0.5
                Text {
                    anchors.fill: parent
                    text: holdButton.text
                    textFormat: Text.PlainText
                    font: holdButton.font
                    color: holdButton.enabled ? "white" : "#B8C4CE"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            PushButton {
                id: coolButton
                objectName: "coolButton"
                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: root.view ? root.view.coolButtonEnabled : false
                onClicked: root.view.coolClicked()
                Accessible.name: qsTr("Cool set point %1").arg(coolLabel.text)
                background.radius: 10
                background.color: coolButton.down ? "#FFFFFF" : "#D9FFFFFF"
                background.opacity: coolButton.enabled ? 1 : 0.45
                Item {
                    anchors.fill: parent
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        Text {
                            id: coolLabel
                            objectName: "coolLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            color: root.coolColor
                            font.pixelSize: Math.round(36 * root.scaleUp)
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
                    enabled: root.view ? root.view.modeButtonEnabled : false
                    text: qsTr("MODE")
                    onClicked: root.view.modeClicked()
                }
                BarButton {
                    id: fanButton
                    objectName: "fanButton"
                    enabled: root.view ? root.view.fanButtonEnabled : false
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
                        // In the entry's content area, 8 in from its right edge.
                        anchors { right: parent.right; rightMargin: root.margin - 8; verticalCenter: parent.verticalCenter }
                        picture: "syncIconWhiteSmall"
                    }
                }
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
