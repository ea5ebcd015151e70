pragma Singleton
import QtQuick
import MyTarsel

// The application's look in one place: colours, text sizes, margins and the
// tablet scale. Layouts and controls read these; none writes a colour of its
// own.
QtObject {
    // --- Colours ---------------------------------------------------------
    // The blue-grey of bars, frames and pop-up borders.
    readonly property color frame: "#283C57"
    // The same blue-grey, slightly see-through, of the home screen's bars
    // and of the buttons drawn on the background picture; and pressed.
    readonly property color bar: "#E6283C57"
    readonly property color barPressed: "#F0283C57"
    // The frame of a flat button on a bar, and the line between the
    // entries of a drop-down.
    readonly property color barButtonLine: "#66FFFFFF"
    readonly property color separator: "#55FFFFFF"
    // Dark ink for texts on light backgrounds.
    readonly property color ink: "#1E2F45"
    readonly property color inkSoft: "#1b2f44"
    // The main action's blue, and its pressed and faded forms.
    readonly property color accent: "#1D5F9E"
    readonly property color accentPressed: "#17497a"
    readonly property color accentFaded: "#7f1D5F9E"
    // The text on the accent, and its disabled form (accentOnText).
    readonly property color textOnAccent: "#ffffff"
    readonly property color accentOnText: "#d0dbe6"
    // Heat and cool readings.
    readonly property color heat: "#B8322A"
    readonly property color cool: "#1D5F9E"
    // Texts on the dark bars, and their disabled form.
    readonly property color barText: "white"
    readonly property color barTextDisabled: "#8FA0B0"
    // The second line of a bar (the system under the location's name).
    readonly property color barTextSoft: "#DDE6EE"
    readonly property color tileTextDisabled: "#B8C4CE"
    // The window behind the screens, and light surfaces.
    readonly property color window: "#9DAEBA"
    readonly property color surface: "#F7F9FB"
    readonly property color surfaceLine: "#DDE6EE"
    readonly property color field: "#ffffff"
    readonly property color fieldDisabled: "#d6d6d6"
    readonly property color fieldPressed: "#f6f6f6"
    readonly property color fieldText: "#353637"
    readonly property color fieldTextDisabled: "#7f353637"
    readonly property color fieldPlaceholder: "#88353637"
    readonly property color buttonText: "#26282a"
    readonly property color buttonTextDisabled: "#bdbebf"
    // The text of a pale or flat button while it is disabled.
    readonly property color buttonTextFaded: "#7f26282a"
    readonly property color selectedText: "#090909"
    readonly property color focus: "#0066ff"
    readonly property color mid: "#bdbdbd"
    // Translucent whites of tiles over the background picture.
    readonly property color tile: "#D9FFFFFF"
    readonly property color tilePressed: "#FFFFFF"
    readonly property color tileDisabled: "#66FFFFFF"
    // The line around a disabled tile.
    readonly property color tileLine: "#33283C57"
    readonly property color glass: "#b3ffffff"
    readonly property color glassPressed: "#d6e2ee"
    readonly property color glassFlat: "#33ffffff"
    // The chooser grid's cell texts, pressed cells and separators.
    readonly property color chooserText: "#4A5B6E"
    readonly property color chooserPressed: "#E3EAF0"
    readonly property color chooserLine: "#B4C2CE"

    // The busy indicator's box.
    readonly property color surfaceGlass: "#E6F7F9FB"
    // Dims the screen below a drop-down or a chooser; below a modal message.
    readonly property color dim: "#80141E2B"
    readonly property color modalDim: "#40000000"
    // A shadow: where it starts, and each of the faint layers a pop-up casts.
    readonly property color shadow: "#66000000"
    readonly property color shadowLayer: Qt.rgba(0, 0, 0, 0.07)
    // No fill at all.
    readonly property color clear: "transparent"

    // --- Text ------------------------------------------------------------
    readonly property string fontFamily: "Liberation Sans Narrow"
    readonly property int textSmall: 14
    readonly property int textBody: 16
    readonly property int textButton: 15
    readonly property int textField: 18
    readonly property int textTitle: 20
    readonly property int textHeading: 22

    // --- Metrics ---------------------------------------------------------
    // The smallest touch target, and the margins between parts.
    readonly property int touchTarget: 48
    readonly property int margin: 12
    readonly property int spacing: 8
    readonly property int radius: 6
    // The corners of a message pop-up.
    readonly property int popupRadius: 10

    // The tablet layout: set by the application when the window is large
    // enough (never without the application object, as in the tests of a
    // single control). A layout of that width and height multiplies its
    // sizes by scaleFor(width, height).
    readonly property bool tablet: MyTarsel ? MyTarsel.isTablet : false
    function scaleFor(width: real, height: real): real {
        return tablet ? Math.min(1.8, Math.min(width, height) / 400) : 1
    }
}
