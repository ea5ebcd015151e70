import QtQuick
import QtQuick.Controls
import MyTarsel

// A text part of a skin, in the colour and at the opacity that the skin's
// table gives `part` in the skin's state (tinted unless it is excluded).
Label {
    property SkinBase skin
    property string part
    readonly property real offset: skin ? skin.offset(part) : 0

    objectName: part
    opacity: skin ? skin.partOpacity(part) : 1
    color: skin ? skin.drawnColor(part, "textColor") : "white"
    textFormat: Text.PlainText
    font.pixelSize: 15
    font.bold: true
}
