import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// A titled text (plain or Markdown) that scrolls when long, with one
// closing button.
Dialog {
    id: root
    property string text
    property int format: Text.PlainText
    property string buttonText: qsTrId("ok")
    property bool monospace: false

    parent: Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 480, 520)
    height: Math.min(implicitHeight, parent ? parent.height - 96 : 600)
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        implicitHeight: body.implicitHeight
        contentWidth: availableWidth
        TextArea {
            id: body
            objectName: "dialogText"
            width: scroll.availableWidth
            readOnly: true
            wrapMode: Text.Wrap
            textFormat: root.format
            text: root.text
            font.family: root.monospace ? "monospace" : Qt.application.font.family
            color: Shell.theme.onSurface
            background: null
            padding: 0
            Accessible.name: root.title
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "dialogClose"
            text: root.buttonText
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
