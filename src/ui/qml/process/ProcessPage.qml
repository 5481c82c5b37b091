import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The processes of a connected server: sorted, refreshed on the status
// interval (or by hand), a tap selects a row, a long press or right click
// stops its process after asking.
AppPage {
    id: page
    objectName: "processPage"
    property alias model: procModel

    title: procModel.serverName !== "" ? procModel.serverName : qsTrId("process")
    subtitle: procModel.serverName !== "" ? qsTrId("process") : ""
    actions: [
        IconButton {
            objectName: "errorButton"
            visible: procModel.errorText !== ""
            iconName: "error"
            iconColor: Shell.theme.error
            tip: qsTrId("error")
            onClicked: Shell.dialogs.showError(qsTrId("error"), procModel.errorText)
        },
        IconButton {
            id: sortButton
            objectName: "sortButton"
            iconName: "sort"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("sort")
            onClicked: sortMenu.popup(sortButton, sortButton.width - sortMenu.width, sortButton.height)
            Menu {
                id: sortMenu
                objectName: "sortMenu"
                Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
                Repeater {
                    model: procModel.sortModes
                    delegate: MenuItem {
                        required property string modelData
                        readonly property bool active: procModel.sortMode === modelData
                        objectName: "sort_" + modelData
                        text: modelData
                        font.bold: active
                        Material.foreground: active ? Shell.theme.primary : Shell.theme.onSurface
                        Accessible.name: qsTrId("sort") + ": " + modelData
                        onTriggered: procModel.chooseSort(modelData)
                    }
                }
            }
        },
        IconButton {
            objectName: "refreshButton"
            visible: Shell.isDesktop || procModel.intervalSeconds === 0
            iconName: "refresh"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("refresh")
            onClicked: procModel.refresh()
        }
    ]

    ProcessPageModel {
        id: procModel
        args: page.routeArg
    }

    Component.onCompleted: Qt.callLater(procModel.refresh)

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    BusyIndicator {
        objectName: "procLoading"
        anchors.centerIn: parent
        running: visible
        visible: procModel.ready && procModel.procs.count === 0 && procModel.failure === ""
        Accessible.name: qsTrId("process")
    }

    Label {
        objectName: "procFailure"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: procModel.procs.count === 0 && procModel.failure !== ""
        text: procModel.failure
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Shell.theme.onSurfaceVariant
        font.pixelSize: 15
    }

    ListView {
        id: list
        objectName: "procList"
        anchors.fill: parent
        anchors.topMargin: 4
        clip: true
        spacing: 6
        bottomMargin: 8
        model: procModel.procs
        currentIndex: procModel.selectedRow
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("process") }
        onDragEnded: if (contentY < -72) procModel.refresh()
        Keys.onDeletePressed: if (procModel.selectedPid >= 0) procModel.askStop(procModel.selectedPid)
        delegate: ProcRow {
            width: Math.min(list.width - 16, 900)
            x: (list.width - width) / 2
            objectName: "proc_" + pid
            selected: procModel.selectedPid === pid
            onClicked: {
                procModel.select(pid)
                list.forceActiveFocus()
            }
            onHeld: procModel.askStop(pid)
        }
    }
}
