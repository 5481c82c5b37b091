import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// A question of the edit screen with OK and Cancel, one of them red.
// `confirmed` fires only for OK.
Dialog {
    id: root
    property string text
    property bool redOk: false
    property bool markdown: false
    property bool cancelButton: true
    signal confirmed()

    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    title: qsTrId("attention")
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }
    contentItem: Label {
        wrapMode: Text.Wrap
        text: root.text
        textFormat: root.markdown ? Text.MarkdownText : Text.PlainText
        color: Shell.theme.onSurface
        Accessible.name: text
    }
    footer: DialogButtonBox {
        Button {
            objectName: "okButton"
            text: qsTrId("ok")
            flat: true
            Material.foreground: root.redOk ? Shell.theme.error : Shell.theme.primary
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "cancelButton"
            visible: root.cancelButton
            text: qsTrId("cancel")
            flat: true
            Material.foreground: root.redOk ? Shell.theme.primary : Shell.theme.error
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    onAccepted: confirmed()
}
