import QtQuick
import MyTarsel

// What every skin shares: its table (by `skinName`), its host control and
// its state. A button host sets the state through Skins.buttonState from its
// enabled, down, hovered and (where the skin has toggled-on states) checked
// flags; a skin whose host is not set yet is in its first state. The parts
// (SkinImage, SkinText, SkinFill) read their looks for the state from the
// table. A tinted skin multiplies its parts by the host's `baseColor`, if the
// host has one (white, no change, otherwise).
Item {
    id: root

    property string skinName
    property Item host
    readonly property SkinTable look: Skins.table(skinName)
    readonly property color baseColor: host && host.baseColor !== undefined ? host.baseColor : "white"

    state: !look ? "" : !host ? look.initialState
                  : Skins.buttonState(host.enabled, host.down, host.hovered, look.toggles && !!host.checked)
    opacity: look ? look.opacity(state, "skin") : 1

    implicitWidth: look ? look.minimumWidth : 0
    implicitHeight: look ? look.minimumHeight : 0

    function picture(part) { return look ? look.picture(state, part) : "" }
    function partOpacity(part) { return look ? look.opacity(state, part) : 1 }
    function offset(part) { return look ? look.offset(state, part) : 0 }
    function tintOf(part) { return look ? look.tintOf(part, baseColor) : "white" }
    function drawnColor(part, property) { return look ? look.drawnColor(state, part, property, baseColor) : "transparent" }
}
