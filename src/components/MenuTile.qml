import QtQuick
import QtQuick.Templates as T
import MyTarsel

// One tile of a menu: its label at the top, its picture below the centre.
// It reads its row of a menu's list model (roles name, label, icon, enabled,
// shown) and raises clicked() on a tap or on the press action of assistive
// technology while it is enabled. A tile whose row is not shown is left out,
// so that the others of a grid close up.
//
// The look: `skin`, a button skin (its `host` is set to the tile's button and
// its `myIconDisplay` part, when it has one, gets the tile's picture); without
// one the tile draws the plain look below. Layouts lay covers over a tile as
// its children (they fill the tile's area).
Item {
    id: tile

    required property int index
    required property string name
    required property string label
    required property string icon
    required property bool shown
    // The row itself, for its `enabled` role: an item's own `enabled` cannot
    // be a required property.
    required property var model
    property Component skin: null
    // The plain look's text and picture sizes grow by this (the tablet scale).
    property real sizeScale: 1
    readonly property bool down: button.down
    readonly property T.AbstractButton host: button
    signal clicked()

    objectName: name
    enabled: model.enabled
    visible: shown
    implicitWidth: Math.round(Theme.touchTarget * 2.2)
    implicitHeight: Math.round(Theme.touchTarget * 2.2)

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.focusable: true
    Accessible.onPressAction: if (tile.enabled) tile.clicked()

    // The plain look, while no skin is given.
    Rectangle {
        anchors.fill: parent
        visible: !skinLoader.active
        radius: Theme.radius
        color: !tile.enabled ? Theme.tileDisabled : button.down ? Theme.tilePressed : Theme.tile
        border.color: button.visualFocus ? Theme.focus : Theme.surfaceLine
        border.width: button.visualFocus ? 2 : 1

        Text {
            objectName: "labelDisplay"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
            text: tile.label
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textBody
            font.bold: true
            color: tile.enabled ? Theme.ink : Theme.tileTextDisabled
        }
        DensityImage {
            objectName: "iconDisplay"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            // The picture drops a little while the tile is held.
            anchors.verticalCenterOffset: button.down ? 19 : 10
            width: implicitWidth * tile.sizeScale
            height: implicitHeight * tile.sizeScale
            picture: skinLoader.active ? "" : tile.icon
            opacity: tile.enabled ? 1 : 0.45
        }
    }
    Loader {
        id: skinLoader
        anchors.fill: parent
        active: tile.skin !== null
        sourceComponent: tile.skin
        onLoaded: {
            item.host = button
            // A tile skin grows with the tile's scale.
            if (item["sizeScale"] !== undefined)
                item["sizeScale"] = Qt.binding(() => tile.sizeScale)
            // A skin with an icon part that the menu fills (the skin's
            // own type is not known here, so by name).
            const iconPart = item["myIconDisplay"]
            if (iconPart)
                iconPart.picture = tile.icon
        }
    }

    T.AbstractButton {
        id: button
        objectName: "tileButton"
        anchors.fill: parent
        text: tile.label
        // The picture a skin that shows its host's icon (TQVMenuFixedButtonSkin) draws.
        icon.name: tile.icon
        focusPolicy: Qt.TabFocus
        Accessible.ignored: true
        onClicked: tile.clicked()
        contentItem: Item {}
        background: null
    }
}
