import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The stored private keys to log in with: a radio per key, its id, its type
// in grey, an edit button; tapping a row chooses the key. The last row adds a
// key.
ColumnLayout {
    id: root
    property var keys: []
    property int selected: -1
    signal chosen(int index)
    signal editKey(string id)
    signal addKey()

    spacing: 0
    ButtonGroup { id: group }
    Repeater {
        model: root.keys
        delegate: ItemDelegate {
            id: row
            required property var modelData
            required property int index
            Layout.fillWidth: true
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData.id + ", " + (modelData.type || qsTrId("unknown"))
            Accessible.checked: root.selected === index
            onClicked: root.chosen(index)
            contentItem: RowLayout {
                spacing: 8
                RadioButton {
                    ButtonGroup.group: group
                    checked: root.selected === row.index
                    focusPolicy: Qt.NoFocus
                    Accessible.name: row.modelData.id
                    onClicked: root.chosen(row.index)
                }
                Label {
                    text: row.modelData.id
                    color: Shell.theme.onSurface
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    text: row.modelData.type || qsTrId("unknown")
                    color: Shell.theme.onSurfaceVariant
                    font.pixelSize: 12
                }
                IconButton {
                    iconName: "edit"
                    tip: qsTrId("edit") + " " + row.modelData.id
                    onClicked: root.editKey(row.modelData.id)
                }
            }
            background: Rectangle {
                radius: 12
                color: row.visualFocus ? Shell.theme.secondaryContainer : "transparent"
                border.width: row.visualFocus ? 2 : 0
                border.color: Shell.theme.primary
            }
        }
    }
    SettingRow {
        objectName: "addKeyRow"
        text: qsTrId("add")
        onClicked: root.addKey()
        IconButton {
            iconName: "add"
            tip: qsTrId("add")
            onClicked: root.addKey()
        }
    }
}
