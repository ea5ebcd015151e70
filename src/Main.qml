import QtQuick
import MyTarsel

// The application's window. Its look is the application skin: the background
// picture, the group that holds the screen stack the navigator drives, and
// the layer that shows the message pop-up.
Window {
    id: window

    width: 360
    height: 640
    minimumWidth: 320
    minimumHeight: 320
    title: "My Tarsel"
    color: Theme.window

    TQVViewNavigatorApplicationSkin {
        id: skin
        anchors.fill: parent

        // The application object hands it to the screen navigator.
        ScreenStack {
            id: navigator
            objectName: "navigator"
            anchors.fill: parent
            focus: true
        }
    }
}
