import QtQuick
import MyTarsel

// The view frame (TQVViewFrame) for a layout typed by its screen. A layout
// starts with `required property <ScreenClass> view`, which hides the
// frame's own `view` from the frame's bindings; so it also hands its screen
// to the frame here:
//
//     TQVChoiceTemplate {           // or TQVScreenFrame, or another template
//         id: page
//         required property TQVModeView view
//         screen: page.view
//         ...
//     }
//
// Every screen template derives from this frame, and takes its `scale`.
TQVViewFrame {
    id: frame

    required property TQVView screen
    // The tablet scale of the frame's size, for the sizes its layout sets.
    readonly property real scale: Theme.scaleFor(width, height)

    view: frame.screen
}
