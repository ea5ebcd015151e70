import QtQuick
import QtQuick.Controls

// The stack view the screen navigator drives. It only ever holds the screen
// on top: the navigator creates that screen and asks for it to be shown
// here, with the given QML layout bound to it through its "view" property.
StackView {
    id: stack

    // operation: 0 at once, 1 as a push, 2 as a pop, 3 as a replace.
    // Returns the item made from the layout.
    function showScreen(url, view, operation) {
        const operations = [StackView.Immediate, StackView.PushTransition,
                            StackView.PopTransition, StackView.ReplaceTransition]
        const properties = { "view": view }
        if (stack.depth === 0)
            return stack.push(url, properties, StackView.Immediate)
        return stack.replace(null, url, properties, operations[operation])
    }
}
