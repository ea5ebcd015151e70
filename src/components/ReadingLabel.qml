import QtQuick
import MyTarsel

// A line of text a user reads on a screen (a value, a caption, a fixed
// label): plain text, offered to assistive technology with what it shows.
// Give it a width to elide a text that does not fit.
Text {
    id: label
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    elide: Text.ElideRight
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
}
