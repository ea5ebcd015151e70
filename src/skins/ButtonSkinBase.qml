import QtQuick
import QtQuick.Templates as T
import MyTarsel

// A skin whose host is a button: the button sets the skin's state through
// Skins.buttonState from its enabled, down, hovered and (where the skin has
// toggled-on states) checked flags, and a tinted skin takes the button's
// base colour, `palette.base` (white unless a layout sets another). Until
// `host` is set the skin is in its first state.
SkinBase {
    id: root

    property T.AbstractButton host

    baseColor: host ? host.palette.base : "white"
    state: !look ? "" : !host ? look.initialState
                  : Skins.buttonState(host.enabled, host.down, host.hovered, look.toggles && host.checked)
}
