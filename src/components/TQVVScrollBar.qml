import QtQuick
import QtQuick.Templates as T
import MyTarsel

// The application's vertical scroll bar: Qt Quick's scroll bar (a Flickable
// drives it through ScrollBar.vertical, or TQVScrollerSkin hands it over)
// drawn as TQVVScrollBarSkin, four buttons of its own.
T.ScrollBar {
    id: bar

    orientation: Qt.Vertical
    policy: T.ScrollBar.AlwaysOn
    implicitWidth: implicitBackgroundWidth
    implicitHeight: 120
    contentItem: Item {}
    background: TQVVScrollBarSkin { host: bar }
}
