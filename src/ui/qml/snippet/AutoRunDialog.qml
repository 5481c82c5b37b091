import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// Picks the servers a snippet runs on when a terminal opens there. Opens
// with `chosen` ticked; OK hands the new choice to `picked`, Cancel keeps
// the old one.
Dialog {
    id: root
    // Every server as {id, name}.
    property var choices: []
    property var chosen: []
    property var draft: []
    signal picked(var ids)

    objectName: "autoRunDialog"
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 320)
    height: Math.min(parent ? parent.height - 48 : 600, 160 + 50 * Math.max(1, choices.length))
    title: qsTrId("autoRun")
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }
    onAboutToShow: draft = chosen.slice()

    contentItem: ListView {
        clip: true
        model: root.choices
        focus: true
        keyNavigationEnabled: true
        delegate: CheckDelegate {
            required property var modelData
            objectName: "autoRun_" + modelData.id
            width: ListView.view.width
            height: 50
            text: modelData.name
            checked: root.draft.indexOf(modelData.id) >= 0
            Accessible.name: modelData.name
            onToggled: {
                const rest = root.draft.filter(id => id !== modelData.id)
                root.draft = checked ? rest.concat([modelData.id]) : rest
                // A tap breaks the binding; the next opening starts from `chosen` again.
                checked = Qt.binding(() => root.draft.indexOf(modelData.id) >= 0)
            }
        }
        Label {
            anchors.centerIn: parent
            visible: root.choices.length === 0
            text: qsTrId("empty")
            color: Shell.theme.onSurfaceVariant
        }
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("autoRun") }
    }
    footer: DialogButtonBox {
        Button {
            objectName: "okButton"
            text: qsTrId("ok")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
    // In the server list's order.
    onAccepted: picked(choices.map(c => c.id).filter(id => draft.indexOf(id) >= 0))
}
