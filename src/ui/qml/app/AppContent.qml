import QtQuick
import QtQuick.Controls
import Corvane

// The root view's content: the home page under the stack of routes, and the
// shared dialogs and snack bar above everything.
Item {
    id: root
    property alias stack: stack

    StackView {
        id: stack
        objectName: "routeStack"
        anchors.fill: parent
        initialItem: HomePage {}

        Connections {
            target: Shell.router
            function onPushed(page, props) {
                const item = stack.push(page, props)
                if (!item) console.warn("Route page failed to load:", page)
            }
            function onPopped() { stack.pop() }
        }
    }

    DialogHost { anchors.fill: parent }

    SnackBar {
        id: snack
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
    }
}
