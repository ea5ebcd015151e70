import QtQuick
import MyTarsel

// The home screen's header: the location and system names over the dark bar,
// and the arrow of the drop-down, which a tap on the header opens and closes.
// To assistive technology the header is one button named by both names.
Rectangle {
    id: header

    required property TQVHomeView view
    property real scaleUp: 1
    property int margin: 14
    property bool compact: false

    color: Theme.bar
    Accessible.role: Accessible.Button
    Accessible.name: header.view.locationText + ", " + header.view.systemText
    Accessible.onPressAction: if (header.enabled) header.view.headerClicked()

    MouseArea {
        anchors.fill: parent
        onClicked: header.view.headerClicked()
    }

    Column {
        anchors {
            left: parent.left; right: arrowImage.left
            leftMargin: header.margin; rightMargin: 8
            verticalCenter: parent.verticalCenter
        }
        spacing: 1
        ReadingLabel {
            id: locationLabel
            objectName: "locationLabel"
            width: parent.width
            color: Theme.barText
            font.pixelSize: Math.round((header.compact ? 18 : 21) * header.scaleUp)
            font.bold: true
            text: header.view.locationText
        }
        ReadingLabel {
            id: systemLabel
            objectName: "systemLabel"
            width: parent.width
            color: Theme.barTextSoft
            font.pixelSize: Math.round((header.compact ? 14 : 16) * header.scaleUp)
            text: header.view.systemText
        }
    }

    // Down while the drop-down is closed, up while it is open.
    DensityImage {
        id: arrowImage
        objectName: "arrowImage"
        anchors { right: parent.right; rightMargin: header.margin; verticalCenter: parent.verticalCenter }
        width: implicitWidth * header.scaleUp
        height: implicitHeight * header.scaleUp
        picture: header.view.statusPopupVisible ? "upArrow1" : "downArrow1"
    }
}
