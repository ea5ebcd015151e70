import QtQuick
import QtQuick.Controls
import MyTarsel

// The frame every screen but the sign-in screen is laid out in: the title
// bar with the back and done buttons (WhiteBlueTextButtonSkin), the content
// area and, while the screen is "loading", the busy indicator. A screen's layout declares its own
// controls inside it; they go into contentContainer in the order given.
Item {
    id: frame

    // The screen this layout shows, given by the screen stack as the layout
    // is made. A layout built on this frame reads its own screen's members
    // through a typed handle: `readonly property TQVMenuView menu: view as TQVMenuView`.
    required property TQVView view
    default property alias content: contentContainer.data
    // Height of the title bar, in layout units.
    readonly property int barHeight: 56

    // A tap that no control took: the screen's background.
    MouseArea {
        objectName: "background"
        anchors.fill: parent
        onClicked: frame.view.backgroundClicked()
    }

    Image {
        id: navigationBarImage
        objectName: "navigationBarImage"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: frame.barHeight
        source: Pictures.source(frame.view.navigationBarSource)
        fillMode: Image.Stretch
    }

    Button {
        id: backButton
        objectName: "backButton"
        anchors { left: parent.left; leftMargin: 6; verticalCenter: navigationBarImage.verticalCenter }
        height: 48
        width: Math.max(72, implicitWidth)
        text: frame.view.backButtonLabel
        enabled: frame.view.backButtonEnabled
        // The skin draws alike in every state: a disabled button is dimmed.
        opacity: enabled ? 1 : 0.5
        onClicked: frame.view.backClicked()
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
        contentItem: Item {}
        background: WhiteBlueTextButtonSkin { host: backButton }
    }

    Label {
        id: titleLabel
        objectName: "titleLabel"
        anchors {
            left: backButton.right; right: doneButton.left
            leftMargin: 6; rightMargin: 6
            verticalCenter: navigationBarImage.verticalCenter
        }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: Theme.barText
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
        text: frame.view.titleText
    }

    Button {
        id: doneButton
        objectName: "doneButton"
        anchors { right: parent.right; rightMargin: 6; verticalCenter: navigationBarImage.verticalCenter }
        height: 48
        width: Math.max(72, implicitWidth)
        text: frame.view.doneButtonLabel
        enabled: frame.view.doneButtonEnabled
        // The skin draws alike in every state: a disabled button is dimmed.
        opacity: enabled ? 1 : 0.5
        onClicked: frame.view.doneClicked()
        Accessible.name: text
        Accessible.onPressAction: if (enabled) clicked()
        contentItem: Item {}
        background: WhiteBlueTextButtonSkin { host: doneButton }
    }

    Item {
        id: contentContainer
        objectName: "contentContainer"
        anchors { left: parent.left; right: parent.right; top: navigationBarImage.bottom; bottom: parent.bottom }
        enabled: frame.view.contentEnabled
    }

    Loader {
        id: busyIndicator
        objectName: "busyIndicatorLoader"
        active: frame.view.busyIndicatorVisible
        anchors.centerIn: parent
        // By address: the module's QML types are not always found by name
        // from inside the module (Qt 6.4), its C++ types always are.
        source: "../../components/BusyIndicatorContainer.qml"
    }
}
