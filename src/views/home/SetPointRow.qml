import QtQuick
import QtQuick.Layouts
import MyTarsel

// The home screen's row of set points: the heat tile, the hold toggle and
// the cool tile. A tile opens its set point screen; a tile the system type
// or mode rules out is disabled and shows its icon and "--" dimmed. The set
// point texts shrink to fit a narrow tile.
RowLayout {
    id: row

    property TQVHomeView view
    property real scaleUp: 1
    property bool compact: false

    spacing: compact ? 8 : 10

    // One set point tile. Its one child is the row of icon and text; a
    // disabled tile shows `placeholder` in place of the set point.
    component SetPointTile: PushButton {
        id: tile
        property string iconPicture
        property bool labelVisible
        readonly property string shownText: labelVisible ? valueText : placeholder.text
        property string valueText
        property alias placeholder: placeholderLabel
        Layout.fillWidth: true
        Layout.fillHeight: true
        background.radius: 10
        background.color: tile.down ? "#FFFFFF" : tile.enabled ? "#D9FFFFFF" : "#66FFFFFF"
        background.border.color: "#33283C57"
        background.border.width: tile.enabled ? 0 : 1

        ReadingLabel {
            id: placeholderLabel
            anchors.centerIn: parent
            visible: !tile.labelVisible
            opacity: 0.45
            color: "#1E2F45"
            font.pixelSize: Math.round((row.compact ? 26 : 32) * row.scaleUp)
            font.bold: true
            //% "--"
            //: Stands for a number that is not known.
            text: qsTrId("blankNumber")
            leftPadding: disabledIcon.width + 4
            DensityImage {
                id: disabledIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * row.scaleUp
                height: 24 * row.scaleUp
                fillMode: Image.PreserveAspectFit
                picture: tile.iconPicture
            }
        }
    }

    SetPointTile {
        id: heatButton
        objectName: "heatButton"
        enabled: row.view ? row.view.heatButtonEnabled : false
        iconPicture: "heatIcon1"
        labelVisible: row.view ? row.view.heatLabelVisible : false
        valueText: row.view ? row.view.heatText : ""
        onClicked: row.view.heatClicked()
        //% "Heat set point %1"
        //: Accessible name of the heat set point tile; %1 is the set point it shows.
        Accessible.name: qsTrId("home.heatSetPoint").arg(shownText)
        Row {
            anchors.centerIn: parent
            spacing: 4
            visible: heatButton.labelVisible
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
            ReadingLabel {
                id: heatLabel
                objectName: "heatLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, heatButton.width - heatButton.leftPadding - heatButton.rightPadding
                                - (heatIconImage.visible ? heatIconImage.width + 4 : 0))
                color: "#B8322A"
                font.pixelSize: Math.round((row.compact ? 30 : 36) * row.scaleUp)
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                visible: row.view ? row.view.heatLabelVisible : false
                text: row.view ? row.view.heatText : ""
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
        iconPicture: "coolIcon1"
        labelVisible: row.view ? row.view.coolLabelVisible : false
        valueText: row.view ? row.view.coolText : ""
        onClicked: row.view.coolClicked()
        //% "Cool set point %1"
        //: Accessible name of the cool set point tile; %1 is the set point it shows.
        Accessible.name: qsTrId("home.coolSetPoint").arg(shownText)
        Row {
            anchors.centerIn: parent
            spacing: 4
            visible: coolButton.labelVisible
            ReadingLabel {
                id: coolLabel
                objectName: "coolLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, coolButton.width - coolButton.leftPadding - coolButton.rightPadding
                                - (coolIconImage.visible ? coolIconImage.width + 4 : 0))
                color: "#1D5F9E"
                font.pixelSize: Math.round((row.compact ? 30 : 36) * row.scaleUp)
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                visible: row.view ? row.view.coolLabelVisible : false
                text: row.view ? row.view.coolText : ""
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
        }
    }
}
