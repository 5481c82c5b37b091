import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Shows the command about to run. Its one button counts down for a second
// before it acts, so a stray double tap does not start anything.
Dialog {
    id: root
    objectName: "systemdCmdDialog"
    property string command
    property int secondsLeft: 0
    signal confirmed(string command)

    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    title: qsTrId("attention")
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }

    onAboutToShow: {
        secondsLeft = 1
        countdown.restart()
    }
    onClosed: countdown.stop()

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: {
            root.secondsLeft = Math.max(0, root.secondsLeft - 1)
            if (root.secondsLeft === 0) stop()
        }
    }

    contentItem: Rectangle {
        implicitHeight: commandText.implicitHeight + 24
        radius: 8
        color: Shell.theme.surfaceContainerHighest
        Label {
            id: commandText
            objectName: "commandText"
            anchors.fill: parent
            anchors.margins: 12
            text: root.command
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            font.family: "monospace"
            color: Shell.theme.onSurface
            Accessible.name: text
        }
    }
    footer: DialogButtonBox {
        Button {
            objectName: "okButton"
            flat: true
            enabled: root.secondsLeft === 0
            text: root.secondsLeft > 0 ? qsTrId("countdownSeconds").arg(root.secondsLeft) : qsTrId("ok")
            Material.foreground: root.secondsLeft > 0 ? Shell.theme.onSurfaceVariant : Shell.theme.error
            Accessible.name: text
            onClicked: {
                if (root.secondsLeft > 0) return
                root.close()
                root.confirmed(root.command)
            }
        }
    }
}
