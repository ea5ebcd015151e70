import QtQuick
import MyTarsel

// The servicing dealer's layout: the logo of the system's brand (none for a
// brand without one), then the dealer's six lines as plain text. Nothing
// here is a link.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property TQVServiceView view

    readonly property real scale: Theme.scaleFor(width, height)

    TQVViewFrame {
        anchors.fill: parent
        view: page.view

        Flickable {
            id: scroller
            objectName: "serviceScroller"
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

                // The brand logos are drawn for the dark bars: on a plate of
                // the bars' colour.
                Rectangle {
                    objectName: "brandPlate"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: page.view.brandImage !== ""
                    width: Math.min(brandImage.implicitWidth * 2 * page.scale, column.width) + 2 * Theme.margin
                    height: brandImage.height + 2 * Theme.margin
                    radius: Theme.radius
                    color: Theme.frame

                    DensityImage {
                        id: brandImage
                        objectName: "brandImage"
                        anchors.centerIn: parent
                        picture: page.view.brandImage
                        // Twice its size, no wider than the column, in its own proportions.
                        width: parent.width - 2 * Theme.margin
                        height: implicitWidth > 0 ? implicitHeight * width / implicitWidth : 0
                        fillMode: Image.PreserveAspectFit
                    }
                }

                ReadingLabel {
                    objectName: "serviceLabel"
                    width: parent.width
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.15
                    text: page.view.serviceLabel
                    font.pixelSize: Math.round(Theme.textField * page.scale)
                    color: Theme.ink
                }
            }
        }
    }
}
