import QtQuick
import MyTarsel

// The About screen's layout: the application logo, the copyright text and
// the two version lines.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVAboutView view

    readonly property real scale: Theme.scaleFor(width, height)

    TQVViewFrame {
        anchors.fill: parent
        view: page.view

        Flickable {
            id: scroller
            objectName: "aboutScroller"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: column.height + 2 * Theme.margin
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                x: Math.max(Theme.margin, (scroller.width - width) / 2)
                y: Theme.margin
                width: Math.min(scroller.width - 2 * Theme.margin, 480 * page.scale)
                spacing: Theme.margin

                DensityImage {
                    objectName: "logoImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    picture: page.view.logo
                    width: Math.min(implicitWidth, column.width)
                    height: implicitWidth > 0 ? implicitHeight * width / implicitWidth : 0
                    fillMode: Image.PreserveAspectFit
                }

                ReadingLabel {
                    objectName: "copyrightLabel"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: page.view.copyrightLabel
                    font.pixelSize: Math.round(Theme.textSmall * page.scale)
                    color: Theme.ink
                }

                ReadingLabel {
                    objectName: "versionLabel"
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: page.view.versionLabel
                    font.pixelSize: Math.round(Theme.textBody * page.scale)
                    font.bold: true
                    color: Theme.ink
                }
            }
        }
    }
}
