import QtQuick
import MyTarsel

// A filled rectangle of a skin: the fill colour and fill opacity that the
// skin's table gives `part` in the skin's state, tinted, at the part's opacity.
Rectangle {
    property SkinBase skin
    property string part: "fill"

    objectName: part
    opacity: skin ? skin.partOpacity(part) : 1
    color: skin ? skin.drawnColor(part, "fillColor") : "transparent"
}
