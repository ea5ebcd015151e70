import QtQuick
import QtQuick.Controls
import MyTarsel

// The box with a spinning busy indicator that screens show while they wait
// for the service: a group of 100 by 100 holding, from the back to the front,
// a background rectangle and the indicator. It spins only while it exists.
Item {
    id: root
    objectName: "busyIndicator"
    width: 100
    height: 100

    Accessible.role: Accessible.Indicator
    //% "Loading"
    //: Accessible name of the busy indicator shown while the service is asked.
    Accessible.name: qsTrId("busy.loading")

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        radius: 12
        color: Theme.surfaceGlass
        border.color: Theme.frame
        border.width: 1
    }

    BusyIndicator {
        anchors.centerIn: parent
        width: 64
        height: 64
        running: root.visible
    }
}
