import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The server's record as a QR code, to be scanned by another device.
Dialog {
    id: root
    property alias payload: code.text
    readonly property alias modules: code.modules

    parent: Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }

    ColumnLayout {
        spacing: 12
        QrCodeItem {
            id: code
            objectName: "qrCode"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 200
            implicitHeight: 200
            Accessible.role: Accessible.Graphic
            Accessible.name: root.title
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("server") + " ~ Corvane"
            color: Shell.theme.onSurfaceVariant
        }
    }

    footer: DialogButtonBox {
        Button {
            text: qsTrId("close")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
