import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The in-memory log: copy it, clear it, watch it grow.
AppPage {
    id: root
    title: routeArg !== undefined && routeArg !== null ? "Logs(" + Shell.build + ")" : qsTrId("log")

    actions: [
        IconButton {
            iconName: "copy"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("copy")
            onClicked: Shell.debugLog.copy()
        },
        IconButton {
            objectName: "clearLogsButton"
            iconName: "delete"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("delete")
            onClicked: clearDialog.open()
        }
    ]

    DebugLogView {
        anchors.fill: parent
    }

    Dialog {
        id: clearDialog
        objectName: "clearLogsDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: Math.min(root.width - 48, 360)
        title: qsTrId("attention")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label { text: qsTrId("askClearLogs") }
        onAccepted: Shell.debugLog.clear()
    }
}
