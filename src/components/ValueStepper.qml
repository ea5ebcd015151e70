import QtQuick
import QtQuick.Controls
import MyTarsel

// The up and down buttons of a value stepper, one above the other. The
// logic is the `editor` (a TQVSetPointEditor or TQVTempSetPointEditor): a
// button going down starts a step and its repeat, a release anywhere ends it.
// The layout gives the buttons their skins through upSkin and downSkin; the
// temperature stepper always wears the red up and the blue down arrow skins.
Item {
    id: root

    property TQVSetPointEditor editor
    property Component upSkin: Component { TQVSetpointUpButtonSkin {} }
    property Component downSkin: Component { TQVSetpointDownButtonSkin {} }
    property string upLabel
    property string downLabel
    //% "Up"
    //: Accessible name of a value stepper's button that raises the value.
    property string upAccessibleName: qsTrId("stepper.up")
    //% "Down"
    //: Accessible name of a value stepper's button that lowers the value.
    property string downAccessibleName: qsTrId("stepper.down")
    property int buttonWidth: 72
    property int buttonHeight: 56
    property int spacing: 8
    // False where a stepper panel speaks for the two buttons as one value
    // control: the buttons then stay out of the accessibility tree.
    property bool buttonsAccessible: true

    readonly property bool temperatureLook: editor !== null && editor.temperatureLook
    readonly property Component upButtonSkin: temperatureLook ? redUpSkin : upSkin
    readonly property Component downButtonSkin: temperatureLook ? blueDownSkin : downSkin

    implicitWidth: buttonWidth
    implicitHeight: 2 * buttonHeight + spacing

    Component { id: redUpSkin; TQVSetpointUpRedButtonSkin {} }
    Component { id: blueDownSkin; TQVSetpointDownBlueButtonSkin {} }

    Button {
        id: upButton
        objectName: "upButton"
        width: root.buttonWidth
        height: root.buttonHeight
        text: root.upLabel
        enabled: root.editor !== null
        onPressed: root.editor.pressUp()
        onReleased: root.editor.release()
        onCanceled: root.editor.release()
        Accessible.name: root.upAccessibleName
        Accessible.ignored: !root.buttonsAccessible
        Accessible.onPressAction: if (enabled) root.editor.stepUp()
        contentItem: Item {}
        background: Loader {
            sourceComponent: root.upButtonSkin
            onLoaded: item.host = upButton
        }
    }

    Button {
        id: downButton
        objectName: "downButton"
        y: root.buttonHeight + root.spacing
        width: root.buttonWidth
        height: root.buttonHeight
        text: root.downLabel
        enabled: root.editor !== null
        onPressed: root.editor.pressDown()
        onReleased: root.editor.release()
        onCanceled: root.editor.release()
        Accessible.name: root.downAccessibleName
        Accessible.ignored: !root.buttonsAccessible
        Accessible.onPressAction: if (enabled) root.editor.stepDown()
        contentItem: Item {}
        background: Loader {
            sourceComponent: root.downButtonSkin
            onLoaded: item.host = downButton
        }
    }
}
