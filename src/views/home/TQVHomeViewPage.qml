import QtQuick
import MyTarsel

// The home screen's layout. Every text, flag and state comes from the
// TQVHomeView it shows; taps go back to it. The screen draws no title bar and
// no back or done button: its header (location and system names) opens the
// drop-down instead. Plain items only: the home screen comes up without
// loading the controls module.
//
// From the top: the header (HomeHeader), the zone button, the outdoor and
// indoor temperatures with the mode, fan, humidity and activity texts
// (HomeDisplay), the set point row (SetPointRow) and the bottom bar; over
// them the drop-down (HomeDropDown) or the chooser on a dimming backdrop.
// The tablet layout follows the application's tablet flag; a short window
// gets slimmer bars.
Item {
    id: root

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVHomeView view

    readonly property bool tablet: Theme.tablet
    readonly property bool compact: !tablet && height < 560
    readonly property real scaleUp: Theme.scaleFor(width, height)
    readonly property int margin: tablet ? 28 : compact ? 10 : 14
    readonly property real barButtonHeight: compact ? 40 : Math.min(48 * scaleUp, bottomBar.height - 12)

    // A tap that no control took: the screen's background.
    MouseArea {
        objectName: "background"
        anchors.fill: parent
        onClicked: root.view.backgroundClicked()
    }

    Item {
        id: contentContainer
        objectName: "contentContainer"
        anchors.fill: parent
        enabled: root.view.contentEnabled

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
        HomeDisplay {
            id: displayArea
            anchors {
                left: parent.left; right: parent.right
                top: headerGroup.bottom; bottom: setPointRow.top
                leftMargin: root.margin; rightMargin: root.margin; bottomMargin: displayArea.gap
            }
            view: root.view
            scaleUp: root.scaleUp
            compact: root.compact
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
            color: Theme.bar

            // The three buttons share the width the logo leaves them.
            Row {
                id: barRow
                readonly property real buttonWidth:
                    Math.max(44, (width - 2 * spacing - (brandImage.visible ? brandImage.width + spacing : 0)) / 3)
                anchors { fill: parent; leftMargin: root.margin; rightMargin: root.margin }
                spacing: 8
                BarButton {
                    id: setupButton
                    objectName: "setupButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: barRow.buttonWidth
                    height: root.barButtonHeight
                    scaleUp: root.scaleUp
                    //% "SETUP"
                    //: Home screen button that opens the setup menu.
                    text: qsTrId("home.setup")
                    onClicked: root.view.setupClicked()
                }
                BarButton {
                    id: modeButton
                    objectName: "modeButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: barRow.buttonWidth
                    height: root.barButtonHeight
                    scaleUp: root.scaleUp
                    enabled: root.view.modeButtonEnabled
                    //% "MODE"
                    //: Home screen button that opens the system mode screen.
                    text: qsTrId("home.mode")
                    onClicked: root.view.modeClicked()
                }
                BarButton {
                    id: fanButton
                    objectName: "fanButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: barRow.buttonWidth
                    height: root.barButtonHeight
                    scaleUp: root.scaleUp
                    enabled: root.view.fanButtonEnabled
                    //% "FAN"
                    //: Home screen button that opens the fan mode screen.
                    text: qsTrId("home.fan")
                    onClicked: root.view.fanClicked()
                }
                DensityImage {
                    id: brandImage
                    objectName: "brandImage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? Math.min(implicitWidth * root.scaleUp, root.width * 0.3) : 0
                    height: implicitHeight * width / Math.max(1, implicitWidth)
                    fillMode: Image.PreserveAspectFit
                    picture: root.view.brandImage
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
            color: Theme.dim
            visible: statusPopupLoader.active || targetListLoader.active
        }

        // --- Drop-down (state "location") ---------------------------------------
        // Loaded by address, like the chooser below: its file and the
        // controls its skins are made of are only compiled once it is opened.
        Loader {
            id: statusPopupLoader
            anchors { left: parent.left; right: parent.right; top: headerGroup.bottom }
            active: root.view.statusPopupVisible
            z: 2
            Component.onCompleted: setSource("HomeDropDown.qml", { view: root.view })
            onLoaded: {
                item.scaleUp = Qt.binding(() => root.scaleUp)
                item.margin = Qt.binding(() => root.margin)
                item.compact = Qt.binding(() => root.compact)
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
            active: root.view.targetListVisible
            z: 2
            source: "../../skins/ChooserGrid.qml"
            onLoaded: {
                item.objectName = "targetList"
                item.columnCount = Qt.binding(() => root.tablet ? 3 : 2)
                item.rowCount = Qt.binding(() => root.tablet ? 4 : 3)
                item.cells = root.view.targetList
                item.picked.connect((cell) => root.view.targetListClicked(cell))
            }
        }
    }

    Loader {
        id: busyIndicator
        anchors.centerIn: parent
        z: 3
        active: root.view.busyIndicatorVisible
        // By address, like the chooser: compiled only when first shown.
        source: "../../components/BusyIndicatorContainer.qml"
    }
}
