import QtQuick

// The stack the screen navigator drives. It only ever holds the screen on
// top: the navigator creates that screen and asks for it to be shown here,
// with the given QML layout bound to it through its "view" property, which
// is set as the layout is made (a layout declares it required). The
// screen coming in slides in as the one going out slides away; the one going
// out is dropped once the slide ends. Plain items only: the first screen
// comes up without loading the controls module.
FocusScope {
    id: stack

    // The item on top (the screen shown), the number of items held (0 or 1)
    // and whether a slide is under way.
    readonly property Item currentItem: d.current
    readonly property int depth: d.current ? 1 : 0
    readonly property bool busy: slide.running

    // operation: 0 at once, 1 as a push, 2 as a pop, 3 as a replace.
    // Returns the item made from the layout, or null when it cannot be made.
    function showScreen(url, view, operation) {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("ScreenStack: cannot load", url, component.errorString())
            return null
        }
        // Initial properties: a layout's required "view" is set before any
        // of its bindings runs.
        const item = component.createObject(stack, { "view": view, "width": stack.width,
                                                     "height": stack.height })
        if (!item) {
            console.warn("ScreenStack: cannot make the layout", url, component.errorString())
            return null
        }
        item.width = Qt.binding(() => stack.width)
        item.height = Qt.binding(() => stack.height)

        // A slide still under way ends at once.
        slide.complete()
        d.settle()

        const leaving = d.current
        d.current = item
        item.focus = true
        if (!leaving || operation === 0 || stack.width <= 0) {
            if (leaving)
                leaving.destroy()
            return item
        }
        // A pop comes in from the left, a push or a replace from the right.
        const side = operation === 2 ? -1 : 1
        d.leaving = leaving
        enter.target = item
        enter.from = side * stack.width
        exit.target = leaving
        exit.to = -side * stack.width
        item.x = enter.from
        slide.start()
        return item
    }

    QtObject {
        id: d

        property Item current: null
        property Item leaving: null

        function settle() {
            if (d.current)
                d.current.x = 0
            if (d.leaving) {
                d.leaving.destroy()
                d.leaving = null
            }
        }
    }

    ParallelAnimation {
        id: slide
        onRunningChanged: if (!running) d.settle()

        XAnimator {
            id: enter
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
        XAnimator {
            id: exit
            from: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }

    // No tap reaches either screen while they slide.
    MouseArea {
        anchors.fill: parent
        z: 1000000
        enabled: stack.busy
        visible: enabled
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }
}
