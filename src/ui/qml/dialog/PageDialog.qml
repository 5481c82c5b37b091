import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// A dialog that a page declares itself (its own fields and buttons), in the
// look of the shared dialogs and parented to the window's overlay.
Dialog {
    id: root
    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }
}
