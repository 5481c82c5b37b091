import QtQuick
import Corvane

// The application icon: the server glyph on the seed colour.
Rectangle {
    id: root
    property real size: 47
    width: size
    height: size
    radius: size * 0.28
    gradient: Gradient {
        GradientStop { position: 0; color: Shell.theme.primary }
        GradientStop { position: 1; color: Shell.theme.tertiary }
    }
    Icon {
        anchors.centerIn: parent
        width: root.size * 0.58
        height: width
        name: "server"
        color: Shell.theme.onPrimary
    }
}
