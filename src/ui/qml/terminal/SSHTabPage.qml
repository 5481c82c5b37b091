import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The home screen's terminal tab: a tab bar over the terminals, the first tab
// a picker of the servers to open a new one on. Every terminal stays alive,
// shell and all, while another tab is shown.
Item {
    id: root
    objectName: "sshTabPage"
    property int current: 0
    property alias tabs: tabs
    property real textScale: Shell.theme.textFactor

    SshTabsModel { id: tabs }
    ServerListModel {
        id: servers
        ignoreTag: true
    }

    function goTo(index) {
        root.current = index
        Qt.callLater(() => {
            const slot = pageRepeater.itemAt(index)
            if (slot && slot.item && index > 0) slot.item.forceActiveFocus()
        })
    }
    function openTab(serverId, serverName) {
        const row = tabs.open(serverId, serverName)
        openDelay.row = row
        openDelay.restart()
    }
    function askClose(name) {
        closeDialog.tabName = name
        closeDialog.open()
    }
    function removeTab(name) {
        const row = tabs.remove(name)
        if (row < 0) return
        if (root.current >= row) root.current = Math.max(0, root.current - 1)
    }

    Timer {
        id: openDelay
        property int row: 0
        interval: 150
        onTriggered: root.goTo(row)
    }

    ListView {
        id: bar
        objectName: "sshTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 48
        orientation: ListView.Horizontal
        clip: true
        model: tabs
        spacing: 0
        delegate: Row {
            id: tab
            required property int index
            required property string name
            required property bool isAdd
            readonly property bool isCurrent: index === root.current
            height: 48
            Rectangle {
                visible: tab.index > 0
                width: 3
                height: 48
                color: "#3D9E9E9E"
            }
            AbstractButton {
                objectName: "sshTab_" + tab.index
                width: tab.isAdd ? 48 : (tab.isCurrent ? 90 : 60)
                height: 48
                Accessible.name: tab.isAdd ? qsTrId("add") : tab.name
                Behavior on width { NumberAnimation { duration: 350 } }
                onClicked: root.goTo(tab.index)
                contentItem: RowLayout {
                    spacing: 0
                    Icon {
                        visible: tab.isAdd
                        Layout.alignment: Qt.AlignCenter
                        name: "add"
                        color: tab.isCurrent ? Shell.theme.primary : Shell.theme.onSurface
                    }
                    ToolButton {
                        objectName: "closeTab_" + tab.index
                        visible: !tab.isAdd && tab.isCurrent
                        Layout.preferredWidth: 26
                        Layout.preferredHeight: 26
                        padding: 3
                        Accessible.name: qsTrId("close")
                        contentItem: Icon {
                            name: "close"
                            color: Shell.theme.onSurface
                        }
                        onClicked: root.askClose(tab.name)
                    }
                    Label {
                        visible: !tab.isAdd
                        Layout.fillWidth: true
                        text: tab.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignHCenter
                        color: tab.isCurrent ? Shell.theme.onSurface : "grey"
                    }
                }
            }
        }
    }

    StackLayout {
        id: pages
        objectName: "sshTabPages"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        currentIndex: root.current
        Repeater {
            id: pageRepeater
            model: tabs
            Loader {
                id: slot
                required property int index
                required property string name
                required property string serverId
                required property bool isAdd
                objectName: "sshTabSlot_" + index
                Component.onCompleted: {
                    if (isAdd) sourceComponent = pickerComponent
                    else setSource("SSHPage.qml", { pageArgs: { id: serverId, standalone: false } })
                }
                Connections {
                    target: slot.isAdd ? null : slot.item
                    ignoreUnknownSignals: true
                    function onEnded() { root.removeTab(slot.name) }
                }
            }
        }
    }

    Component {
        id: pickerComponent
        Item {
            objectName: "serverPicker"
            Label {
                anchors.centerIn: parent
                visible: servers.count === 0
                text: qsTrId("empty")
                color: Shell.theme.onSurfaceVariant
            }
            GridView {
                id: grid
                objectName: "serverPickerGrid"
                anchors.fill: parent
                anchors.margins: 7
                visible: servers.count > 0
                cellWidth: width / tabs.pickerColumns(root.width)
                cellHeight: 58
                model: servers
                clip: true
                delegate: ItemDelegate {
                    id: card
                    required property string serverId
                    required property string name
                    objectName: "pickServer_" + serverId
                    width: grid.cellWidth - 6
                    height: 50
                    Accessible.name: name
                    Accessible.description: qsTrId("openTerminal")
                    background: Rectangle {
                        radius: 12
                        color: card.pressed ? Shell.theme.secondaryContainer : Shell.theme.cardColor
                    }
                    contentItem: RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: card.name
                            font.pixelSize: 18 * root.textScale
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Shell.theme.onSurface
                        }
                        Icon {
                            name: "chevron_right"
                            color: Shell.theme.onSurfaceVariant
                        }
                    }
                    onClicked: root.openTab(serverId, name)
                }
            }
        }
    }

    RoundButton {
        objectName: "sshAddServer"
        visible: root.current === 0
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        highlighted: true
        Accessible.name: qsTrId("add")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("add")
        contentItem: Icon {
            name: "add"
            color: Shell.theme.onPrimary
        }
        onClicked: Shell.router.push("/servers/edit")
    }

    Dialog {
        id: closeDialog
        Material.accent: Shell.theme.primary
        Material.background: "transparent"
        background: Rectangle {
            radius: 28
            color: Shell.theme.dialogBackground
        }
        objectName: "closeTabDialog"
        property string tabName
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 360)
        modal: true
        title: qsTrId("attention")
        Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
        contentItem: Label {
            objectName: "closeTabText"
            wrapMode: Text.Wrap
            text: qsTrId("close") + " SSH " + qsTrId("conn") + "(" + closeDialog.tabName + ") ?"
            color: Shell.theme.onSurface
        }
        footer: DialogButtonBox {
            Button {
                objectName: "closeTabOk"
                text: qsTrId("ok")
                flat: true
                Material.foreground: "red"
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: root.removeTab(tabName)
        onClosed: dropFocus.restart()
    }
    Timer {
        id: dropFocus
        interval: 50
        onTriggered: root.forceActiveFocus()
    }
}
