import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Picks a snippet, filtered by its tags ("All" lists every one); `picked`
// gets the names of the chosen snippets.
Dialog {
    id: root
    objectName: "snippetPickDialog"
    signal picked(var names)
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 360, 360)
    height: Math.min(parent ? parent.height - 48 : 560, 560)
    title: qsTrId("snippet")
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }

    SnippetListModel { id: snippets }

    contentItem: ColumnLayout {
        spacing: 4
        TagSwitcher {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            tags: snippets.tags
            selected: snippets.selectedTag
            onChosen: tag => snippets.selectedTag = tag
        }
        ListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: snippets
            keyNavigationEnabled: true
            delegate: ItemDelegate {
                required property string name
                required property string subtitle
                objectName: "pickSnippet_" + name
                width: ListView.view.width
                text: name
                Accessible.name: name
                onClicked: {
                    root.close()
                    root.picked([name])
                }
            }
            Label {
                anchors.centerIn: parent
                visible: snippets.count === 0
                text: qsTrId("empty")
                color: Shell.theme.onSurfaceVariant
            }
            ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("snippet") }
        }
    }
    footer: DialogButtonBox {
        Button {
            text: qsTrId("cancel")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
