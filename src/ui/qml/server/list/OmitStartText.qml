import QtQuick
import Corvane

// One line cut at its start ("...tail") when too long, fading out where it
// still overflows.
Item {
    id: root
    property string text
    property color color: Shell.theme.onSurfaceVariant
    property alias font: label.font
    implicitHeight: label.implicitHeight
    implicitWidth: 40
    clip: true

    Text {
        id: label
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.width > 0 ? TextOmitter.omitStart(root.text, font, root.width) : root.text
        color: root.color
        wrapMode: Text.NoWrap
    }
    // Fades the overflowing start out against the card.
    Rectangle {
        visible: label.implicitWidth > root.width
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(16, root.width / 4)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Shell.theme.cardColor }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
