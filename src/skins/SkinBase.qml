import QtQuick
import MyTarsel

// What every skin shares: its table (by `skinName`) and its state, the first
// of the table's until the skin's host sets another (ButtonSkinBase for a
// button host). The parts (SkinImage, SkinText, SkinFill) read their looks
// for the state from the table. A tinted skin multiplies its parts by
// `baseColor` (white: no change).
Item {
    id: root

    property string skinName
    readonly property SkinTable look: Skins.table(skinName)
    property color baseColor: "white"

    state: look ? look.initialState : ""
    opacity: look ? look.opacity(state, "skin") : 1

    implicitWidth: look ? look.minimumWidth : 0
    implicitHeight: look ? look.minimumHeight : 0

    function picture(part) { return look ? look.picture(state, part) : "" }
    function partOpacity(part) { return look ? look.opacity(state, part) : 1 }
    function offset(part) { return look ? look.offset(state, part) : 0 }
    function tintOf(part) { return look ? look.tintOf(part, baseColor) : "white" }
    function drawnColor(part, property) { return look ? look.drawnColor(state, part, property, baseColor) : "transparent" }
}
