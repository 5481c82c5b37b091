import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The unit files of one connected server with their scope, state and type;
// a unit's menu runs start, stop, restart or status in a terminal after a
// confirmation. Pull down (or the refresh button on desktops) to read again.
AppPage {
    id: page
    objectName: "systemdPage"
    property alias model: systemd

    title: qsTrId("systemd")
    subtitle: systemd.serverName
    actions: [
        IconButton {
            objectName: "refreshButton"
            visible: Shell.isDesktop
            iconName: "refresh"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("refresh")
            onClicked: systemd.refresh()
        }
    ]

    SystemdPageModel {
        id: systemd
        args: page.routeArg
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    function ask(row, func) {
        const command = systemd.command(row, func)
        if (command === "") return
        cmdDialog.command = command
        cmdDialog.open()
    }
    function openTerminal(command) {
        Shell.router.pushThen("/ssh/page", { id: systemd.serverId, initialCommand: command, standalone: true },
                              function() { systemd.refresh() })
    }

    Item {
        id: busyBar
        objectName: "systemdBusy"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: systemd.busy ? 50 : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 250 } }
        BusyIndicator {
            anchors.centerIn: parent
            height: 36
            width: 36
            running: systemd.busy
            Accessible.name: qsTrId("loading")
        }
    }

    Label {
        objectName: "systemdEmptyLabel"
        anchors.centerIn: list
        visible: systemd.units.count === 0 && !systemd.busy
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
        font.pixelSize: 16
    }

    ListView {
        id: list
        objectName: "systemdList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: busyBar.bottom
        anchors.bottom: parent.bottom
        anchors.topMargin: 4
        clip: true
        spacing: 8
        bottomMargin: 12
        model: systemd.units
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("systemd") }
        // Pull down past the top to read again.
        onDragEnded: if (contentY < -72) systemd.refresh()
        delegate: SystemdUnitCard {
            id: card
            objectName: "unit_" + scope + "_" + name + "_" + type
            width: Math.min(list.width - 24, 900)
            x: (list.width - width) / 2
            onChosen: func => page.ask(card.index, func)
        }
    }

    SystemdCmdDialog {
        id: cmdDialog
        onConfirmed: command => page.openTerminal(command)
    }
}
