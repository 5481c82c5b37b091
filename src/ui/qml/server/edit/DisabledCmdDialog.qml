import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The status segments the script may leave out, one checkbox each; every
// tick changes the form at once.
Dialog {
    id: root
    property var names: []
    property var disabled: []
    signal toggled(string name, bool disabled)

    objectName: "disabledCmdDialog"
    modal: true
    anchors.centerIn: parent
    width: 270
    height: Math.min(parent ? parent.height - 48 : 600, 560)
    title: qsTrId("disabled") + " " + qsTrId("cmd")
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }
    contentItem: ListView {
        id: list
        clip: true
        model: root.names
        focus: true
        keyNavigationEnabled: true
        delegate: CheckDelegate {
            required property string modelData
            width: ListView.view.width
            height: 50
            text: modelData
            checked: root.disabled.indexOf(modelData) >= 0
            Accessible.name: modelData
            onToggled: root.toggled(modelData, checked)
        }
        ScrollBar.vertical: ScrollBar { Accessible.name: root.title }
    }
    footer: DialogButtonBox {
        Button {
            text: qsTrId("ok")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
