import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// A modal dialog of the dialog service: answers once, with finished(value).
Dialog {
    id: root
    property int requestId: 0
    property var args: ({})
    property bool answered: false
    signal finished(var value)

    function answer(value) {
        if (answered) return
        answered = true
        finished(value)
        close()
    }

    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    title: args.title || ""
    onRejected: answer(undefined)
    onClosed: answer(undefined)
    // The theme's colours, whatever the dialog is parented to. The title and
    // button bars paint Material's background in square corners over the
    // rounded one, so theirs is see-through.
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }
}
