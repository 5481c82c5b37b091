import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The throughput test: a host and a port, and the send button opens a
// terminal on the server running the iperf client towards them. Nothing
// typed here is kept.
AppPage {
    id: page
    objectName: "iperfPage"
    title: "iperf"
    // The server's id from the record or the id the page was opened with.
    readonly property string serverId: {
        const a = page.routeArg
        if (typeof a === "string") return a
        if (!a) return ""
        if (a.spi && typeof a.spi === "object") return a.spi.id || ""
        if (typeof a.spi === "string") return a.spi
        return a.id || ""
    }

    function start() {
        const problem = IperfForm.problem(hostField.text, portField.text)
        if (problem !== "") {
            Shell.dialogs.snack(problem)
            return
        }
        Shell.router.push("/ssh/page", {
            id: page.serverId,
            initialCommand: IperfForm.command(hostField.text, portField.text),
            standalone: true
        })
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 16
        width: Math.min(parent.width - 32, 560)
        spacing: 16
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Icon {
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 12
                name: "computer"
                color: Shell.theme.onSurfaceVariant
            }
            EditField {
                id: hostField
                objectName: "hostField"
                Layout.fillWidth: true
                label: qsTrId("host")
                hint: "10.0.0.2"
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                onAccepted: portField.focusField()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Icon {
                Layout.alignment: Qt.AlignBottom
                Layout.bottomMargin: 12
                name: "numbers"
                color: Shell.theme.onSurfaceVariant
            }
            EditField {
                id: portField
                objectName: "portField"
                Layout.fillWidth: true
                label: qsTrId("port")
                hint: "5201"
                inputMethodHints: Qt.ImhDigitsOnly
                onAccepted: page.start()
            }
        }
    }

    RoundButton {
        objectName: "iperfStartButton"
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        highlighted: true
        Material.accent: Shell.theme.filledButton
        contentItem: Icon {
            name: "send"
            color: "white"
        }
        ToolTip.visible: hovered
        ToolTip.text: "iperf"
        Accessible.name: "iperf"
        onClicked: page.start()
    }
}
