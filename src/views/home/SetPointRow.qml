import QtQuick
import QtQuick.Layouts
import MyTarsel

// The home screen's row of set points: the heat tile, the hold toggle and
// the cool tile. A tile opens its set point screen; a tile the system type
// or mode rules out is disabled and shows its icon and "--" dimmed. The
// activity icons follow the status in every mode. The set point texts shrink
// to fit a narrow tile.
RowLayout {
    id: row

    property TQVHomeView view
    property real scaleUp: 1
    property bool compact: false

    spacing: compact ? 8 : 10

    // One set point tile; its one child is the row of icon and text.
    component SetPointTile: PushButton {
        id: tile
        // The set point is offered and shown.
        property bool labelVisible
        // Both tiles share the room left by the hold toggle equally.
        Layout.fillWidth: true
        Layout.preferredWidth: 100
        Layout.minimumWidth: 0
        Layout.fillHeight: true
        background.radius: 10
        background.color: tile.down ? "#FFFFFF" : tile.enabled ? "#D9FFFFFF" : "#66FFFFFF"
        background.border.color: "#33283C57"
        background.border.width: tile.enabled ? 0 : 1
    }
    // A tile's set point, shrunk to fit the tile beside its icon.
    component SetPointLabel: ReadingLabel {
        required property Item tile
        required property Item icon
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, tile.width - tile.leftPadding - tile.rightPadding
                        - (icon.visible ? icon.width + 4 : 0))
        font.pixelSize: Math.round((row.compact ? 30 : 36) * row.scaleUp)
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
    // What a disabled tile shows in place of its set point, dimmed.
    component Placeholder: ReadingLabel {
        anchors.verticalCenter: parent.verticalCenter
        opacity: 0.45
        color: "#1E2F45"
        font.pixelSize: Math.round((row.compact ? 26 : 32) * row.scaleUp)
        font.bold: true
        //% "--"
        //: Stands for a number that is not known.
        text: qsTrId("blankNumber")
    }
    // A disabled tile's icon, dimmed; the activity icon takes its place
    // while the status reports that activity.
    component DimmedIcon: DensityImage {
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * row.scaleUp
        height: 24 * row.scaleUp
        fillMode: Image.PreserveAspectFit
        opacity: 0.45
    }

    SetPointTile {
        id: heatButton
        objectName: "heatButton"
        enabled: row.view ? row.view.heatButtonEnabled : false
        labelVisible: row.view ? row.view.heatLabelVisible : false
        onClicked: row.view.heatClicked()
        //% "Heat set point %1"
        //: Accessible name of the heat set point tile; %1 is the set point it shows.
        Accessible.name: qsTrId("home.heatSetPoint").arg(labelVisible ? heatLabel.text : heatPlaceholder.text)
        Row {
            anchors.centerIn: parent
            spacing: 4
            HomeActivityIcon {
                id: heatIconImage
                objectName: "heatIconImage"
                picture: "heatIcon1"
                size: 24 * row.scaleUp
                visible: row.view ? row.view.heatIconVisible : false
                //% "Heating"
                //: Accessible name of the icon shown while the equipment heats.
                Accessible.name: qsTrId("home.heatingIcon")
            }
            DimmedIcon {
                picture: "heatIcon1"
                visible: !heatButton.labelVisible && !heatIconImage.visible
            }
            SetPointLabel {
                id: heatLabel
                objectName: "heatLabel"
                tile: heatButton
                icon: heatIconImage
                color: "#B8322A"
                visible: heatButton.labelVisible
                text: row.view ? row.view.heatText : ""
            }
            Placeholder {
                id: heatPlaceholder
                visible: !heatButton.labelVisible
            }
        }
    }

    PushButton {
        id: holdButton
        objectName: "holdButton"
        Layout.preferredWidth: (row.compact ? 84 : 100) * row.scaleUp
        Layout.preferredHeight: (row.compact ? 44 : 56) * row.scaleUp
        visible: row.view ? row.view.holdButtonVisible : false
        enabled: row.view ? row.view.holdButtonEnabled : false
        text: row.view ? row.view.holdButtonLabel : ""
        font.pixelSize: Math.round(17 * row.scaleUp)
        font.bold: true
        textColor: holdButton.enabled ? "white" : "#B8C4CE"
        onClicked: row.view.holdClicked()
        background.radius: height / 2
        background.color: holdButton.down ? "#F0283C57" : "#E6283C57"
        background.opacity: holdButton.enabled ? 1 : 0.5
    }

    SetPointTile {
        id: coolButton
        objectName: "coolButton"
        enabled: row.view ? row.view.coolButtonEnabled : false
        labelVisible: row.view ? row.view.coolLabelVisible : false
        onClicked: row.view.coolClicked()
        //% "Cool set point %1"
        //: Accessible name of the cool set point tile; %1 is the set point it shows.
        Accessible.name: qsTrId("home.coolSetPoint").arg(labelVisible ? coolLabel.text : coolPlaceholder.text)
        Row {
            anchors.centerIn: parent
            spacing: 4
            SetPointLabel {
                id: coolLabel
                objectName: "coolLabel"
                tile: coolButton
                icon: coolIconImage
                color: "#1D5F9E"
                visible: coolButton.labelVisible
                text: row.view ? row.view.coolText : ""
            }
            Placeholder {
                id: coolPlaceholder
                visible: !coolButton.labelVisible
            }
            HomeActivityIcon {
                id: coolIconImage
                objectName: "coolIconImage"
                picture: "coolIcon1"
                size: 24 * row.scaleUp
                visible: row.view ? row.view.coolIconVisible : false
                //% "Cooling"
                //: Accessible name of the icon shown while the equipment cools.
                Accessible.name: qsTrId("home.coolingIcon")
            }
            DimmedIcon {
                picture: "coolIcon1"
                visible: !coolButton.labelVisible && !coolIconImage.visible
            }
        }
    }
}
