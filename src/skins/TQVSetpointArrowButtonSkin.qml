import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import MyTarsel

// The look of a set-point arrow button: a background picture that changes
// while the button is pressed, an arrow picture on top and the button's
// label. Its host button sets the state: "disabled" while not enabled, else
// "down" while pressed, else "over" while hovered, else "up".
Item {
    id: skin

    // The host button.
    property T.AbstractButton host
    // Picture sources: the background, the pressed background and the arrow.
    property string bkgUp
    property string bkgDown
    property string arrow

    implicitWidth: Math.max(21, backgroundImage.implicitWidth, labelDisplay.implicitWidth)
    implicitHeight: Math.max(21, backgroundImage.implicitHeight, labelDisplay.implicitHeight)

    state: !host ? "up" : !host.enabled ? "disabled" : host.down ? "down" : host.hovered ? "over" : "up"

    DensityImage {
        id: backgroundImage
        objectName: "backgroundImage"
        anchors.fill: parent
        picture: skin.bkgUp
        fillMode: Image.Stretch
    }

    DensityImage {
        id: arrowImage
        objectName: "arrowImage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        picture: skin.arrow
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        text: skin.host ? skin.host.text : ""
        textFormat: Text.PlainText
        color: Theme.barText
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: true
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: backgroundImage; picture: skin.bkgDown }
            PropertyChanges { target: arrowImage; anchors.verticalCenterOffset: 1 }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
            PropertyChanges { target: backgroundImage; opacity: 0.9 }
            PropertyChanges { target: arrowImage; opacity: 0.9 }
        }
    ]
}
