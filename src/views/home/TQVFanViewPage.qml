import QtQuick
import MyTarsel

// The fan screen's layout: auto and either low, med and high or on, as radio
// choices, wearing ModeButtonSkin; the screen hides the ones the indoor unit
// has no use for.
TQVChoiceTemplate {
    id: page

    required property TQVFanView view
    screen: page.view

    group: page.view.radioGroup
    choiceSkin: Component { ModeButtonSkin {} }
}
