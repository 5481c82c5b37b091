import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The processes of one GPU; each row's info button tells its memory and
// name.
Dialog {
    id: root
    property var processes: []

    parent: Overlay.overlay
    modal: true
    focus: true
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

    ListView {
        id: list
        anchors.left: parent.left
        anchors.right: parent.right
        implicitHeight: Math.min(5, Math.max(1, count)) * 47
        clip: true
        model: root.processes
        keyNavigationEnabled: true
        focus: true
        delegate: ItemDelegate {
            id: row
            required property var modelData
            width: ListView.view.width
            height: 47
            padding: 0
            Accessible.name: modelData.name + ", " + modelData.text
            onClicked: detail.show(modelData)
            Keys.onReturnPressed: detail.show(modelData)
            contentItem: RowLayout {
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.name
                        elide: Text.ElideMiddle
                        color: Shell.theme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.modelData.text
                        font.pixelSize: 12
                        color: Shell.theme.onSurfaceVariant
                    }
                }
                IconButton {
                    iconName: "info"
                    tip: row.modelData.name
                    focusPolicy: Qt.NoFocus
                    onClicked: detail.show(row.modelData)
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            text: qsTrId("ok")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }

    TextDialog {
        id: detail
        objectName: "gpuProcessDetail"
        buttonText: qsTrId("close")
        function show(p) {
            title = p.detailTitle
            text = p.detail
            open()
        }
    }
}
