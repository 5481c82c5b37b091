import QtQuick
import Corvane

// A 7 px usage bar in the primary colour on a translucent grey track.
Rectangle {
    id: root
    // 0 .. 1
    property real value: 0
    implicitHeight: 7
    radius: 3.5
    color: "#257D7D7D"
    Rectangle {
        width: parent.width * Math.max(0, Math.min(1, root.value))
        height: parent.height
        radius: parent.radius
        color: Shell.theme.primary
    }
}
