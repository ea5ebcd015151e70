import QtQuick
import MyTarsel

// The home screen's row of set points: the heat tile, the hold toggle and
// the cool tile. A tile opens its set point screen; a tile the system type
// or mode rules out is disabled and shows its icon and "--" dimmed. The
// activity icons follow the status in every mode. The set point texts shrink
// to fit a narrow tile. The tiles fill the row's height and share the width
// the hold toggle leaves them.
Item {
    id: row

    required property TQVHomeView view
    property real scaleUp: 1
    property bool compact: false

    // The sizes of a tile's set point and of the placeholder that stands
    // for it.
    readonly property int labelSize: Math.round((row.compact ? 30 : 36) * row.scaleUp)
    readonly property int placeholderSize: Math.round((row.compact ? 26 : 32) * row.scaleUp)
    readonly property real iconSize: 24 * row.scaleUp
    //% "--"
    //: Stands for a number that is not known.
    readonly property string blank: qsTrId("blankNumber")

    readonly property real spacing: compact ? 8 : 10
    readonly property real tileWidth:
        Math.max(0, (width - spacing - (holdButton.visible ? holdButton.width + spacing : 0)) / 2)

    SetPointTile {
        id: heatButton
        objectName: "heatButton"
        width: row.tileWidth
        height: row.height
        enabled: row.view.heatButtonEnabled
        labelVisible: row.view.heatLabelVisible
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
                size: row.iconSize
                visible: row.view.heatIconVisible
                //% "Heating"
                //: Accessible name of the icon shown while the equipment heats.
                Accessible.name: qsTrId("home.heatingIcon")
            }
            DimmedIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: row.iconSize
                picture: "heatIcon1"
                visible: !heatButton.labelVisible && !heatIconImage.visible
            }
            ReadingLabel {
                id: heatLabel
                objectName: "heatLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, heatButton.contentWidth
                                - (heatIconImage.visible ? heatIconImage.width + 4 : 0))
                color: Theme.heat
                font.pixelSize: row.labelSize
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                visible: heatButton.labelVisible
                text: row.view.heatText
            }
            ReadingLabel {
                id: heatPlaceholder
                anchors.verticalCenter: parent.verticalCenter
                opacity: 0.45
                color: Theme.ink
                font.pixelSize: row.placeholderSize
                font.bold: true
                visible: !heatButton.labelVisible
                text: row.blank
            }
        }
    }

    PushButton {
        id: holdButton
        objectName: "holdButton"
        x: heatButton.width + row.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: (row.compact ? 84 : 100) * row.scaleUp
        height: (row.compact ? 44 : 56) * row.scaleUp
        visible: row.view.holdButtonVisible
        enabled: row.view.holdButtonEnabled
        text: row.view.holdButtonLabel
        font.pixelSize: Math.round(17 * row.scaleUp)
        font.bold: true
        textColor: holdButton.enabled ? Theme.barText : Theme.tileTextDisabled
        onClicked: row.view.holdClicked()
        background.radius: height / 2
        background.color: holdButton.down ? Theme.barPressed : Theme.bar
        background.opacity: holdButton.enabled ? 1 : 0.5
    }

    SetPointTile {
        id: coolButton
        objectName: "coolButton"
        anchors.right: parent.right
        width: row.tileWidth
        height: row.height
        enabled: row.view.coolButtonEnabled
        labelVisible: row.view.coolLabelVisible
        onClicked: row.view.coolClicked()
        //% "Cool set point %1"
        //: Accessible name of the cool set point tile; %1 is the set point it shows.
        Accessible.name: qsTrId("home.coolSetPoint").arg(labelVisible ? coolLabel.text : coolPlaceholder.text)
        Row {
            anchors.centerIn: parent
            spacing: 4
            ReadingLabel {
                id: coolLabel
                objectName: "coolLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, coolButton.contentWidth
                                - (coolIconImage.visible ? coolIconImage.width + 4 : 0))
                color: Theme.cool
                font.pixelSize: row.labelSize
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                visible: coolButton.labelVisible
                text: row.view.coolText
            }
            ReadingLabel {
                id: coolPlaceholder
                anchors.verticalCenter: parent.verticalCenter
                opacity: 0.45
                color: Theme.ink
                font.pixelSize: row.placeholderSize
                font.bold: true
                visible: !coolButton.labelVisible
                text: row.blank
            }
            HomeActivityIcon {
                id: coolIconImage
                objectName: "coolIconImage"
                picture: "coolIcon1"
                size: row.iconSize
                visible: row.view.coolIconVisible
                //% "Cooling"
                //: Accessible name of the icon shown while the equipment cools.
                Accessible.name: qsTrId("home.coolingIcon")
            }
            DimmedIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: row.iconSize
                picture: "coolIcon1"
                visible: !coolButton.labelVisible && !coolIconImage.visible
            }
        }
    }
}
