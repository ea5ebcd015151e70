import QtQuick
import MyTarsel

// A decimal text in two labels on one baseline: label1 the whole part,
// label2 the point and the decimals, `gap` apart. Give each label its own
// text style through label1Font and label2Font.
Item {
    id: root

    property alias text: split.text
    property alias gap: split.gap
    property font label1Font: Qt.font({ family: Theme.fontFamily })
    property font label2Font: Qt.font({ family: Theme.fontFamily })
    property color color: Theme.barText

    implicitWidth: split.label2X + label2.implicitWidth
    implicitHeight: Math.max(label1.implicitHeight, split.label2Y + label2.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    FloatingPointLabel {
        id: split
        label1Width: label1.implicitWidth
        label1Baseline: label1.baselineOffset
        label2Baseline: label2.baselineOffset
    }

    Text {
        id: label1
        objectName: "label1"
        text: split.label1Text
        textFormat: Text.PlainText
        font: root.label1Font
        color: root.color
    }

    Text {
        id: label2
        objectName: "label2"
        x: split.label2X
        y: split.label2Y
        text: split.label2Text
        textFormat: Text.PlainText
        font: root.label2Font
        color: root.color
    }
}
