import QtQuick
import MyTarsel

// The mode screen's layout: the system modes as radio choices (off, heat,
// cool, auto, emergency heat), of which the screen hides and disables those
// the system has no use for. The skins of the choices come later; until then
// they wear the plain look.
TQVChoiceTemplate {
    id: page

    required property TQVModeView view
    screen: page.view

    group: page.view.radioGroup
}
