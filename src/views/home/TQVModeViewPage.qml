import QtQuick
import MyTarsel

// The mode screen's layout: the system modes as radio choices (off, heat,
// cool, auto, emergency heat), of which the screen hides and disables those
// the system has no use for. The choices wear ModeButtonSkin.
TQVChoiceTemplate {
    id: page

    required property TQVModeView view
    screen: page.view

    group: page.view.radioGroup
    choiceSkin: Component { ModeButtonSkin {} }
}
