import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// One container: its name and menu button, the image and state in grey, and
// when the engine gave usage figures two rows of them (CPU and memory,
// network and disk).
ColumnLayout {
    id: root
    property string containerId
    property string name
    property string detail
    property bool hasStats
    property string cpu
    property string mem
    property string net
    property string disk
    // The menu's entries: {key, text}.
    property var entries: []
    signal chosen(string key)

    Layout.fillWidth: true
    spacing: 2

    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        Label {
            objectName: "containerName"
            Layout.fillWidth: true
            text: root.name
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: Shell.theme.onSurface
            elide: Text.ElideRight
            Accessible.name: text
        }
        IconButton {
            id: menuButton
            objectName: "containerMenuButton"
            implicitWidth: 32
            implicitHeight: 32
            padding: 4
            iconName: "more_vert"
            tip: root.name
            Accessible.name: root.name + ": " + qsTrId("more")
            onClicked: menu.popup(menuButton, menuButton.width - menu.width, menuButton.height)
            Menu {
                id: menu
                objectName: "containerMenu"
                Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
                Repeater {
                    model: root.entries
                    delegate: MenuItem {
                        required property var modelData
                        objectName: "menu_" + modelData.key
                        text: modelData.text
                        Accessible.name: text
                        onTriggered: root.chosen(modelData.key)
                    }
                }
            }
        }
    }
    Label {
        objectName: "containerDetail"
        Layout.fillWidth: true
        text: root.detail
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Shell.theme.onSurfaceVariant
        wrapMode: Text.Wrap
        Accessible.name: text
    }
    // Two rows of two figures, each half the row wide.
    Column {
        Layout.fillWidth: true
        Layout.topMargin: 2
        visible: root.hasStats
        spacing: 2
        Repeater {
            model: [[{ icon: "memory", text: root.cpu, what: "CPU" }, { icon: "sd_card", text: root.mem, what: qsTrId("mem") }],
                    [{ icon: "swapVert", text: root.net, what: qsTrId("net") }, { icon: "storage", text: root.disk, what: qsTrId("disk") }]]
            delegate: Row {
                id: figureRow
                required property var modelData
                width: parent.width
                spacing: 8
                Repeater {
                    model: figureRow.modelData
                    delegate: Row {
                        id: figure
                        required property var modelData
                        width: (figureRow.width - figureRow.spacing) / 2
                        spacing: 4
                        Icon {
                            width: 13
                            height: 13
                            anchors.verticalCenter: parent.verticalCenter
                            name: figure.modelData.icon
                            color: Shell.theme.onSurfaceVariant
                        }
                        Label {
                            width: figure.width - 17
                            text: figure.modelData.text
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: Shell.theme.onSurfaceVariant
                            elide: Text.ElideRight
                            Accessible.name: figure.modelData.what + ": " + text
                        }
                    }
                }
            }
        }
    }
}
