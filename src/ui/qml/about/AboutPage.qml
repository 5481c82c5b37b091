import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The app, its version and the licences of what it is built from. The
// project has no web pages of its own, so nothing links out.
ColumnLayout {
    id: root
    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8
        AppIcon { Layout.alignment: Qt.AlignHCenter; size: 47 }
        Label {
            objectName: "aboutVersion"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Shell.appName + "\nv" + Shell.build
            font.pixelSize: 16
            lineHeight: 1.2
            color: Shell.theme.onSurface
            Accessible.name: Shell.appName + " v" + Shell.build
        }
    }

    Button {
        objectName: "licenseButton"
        Layout.alignment: Qt.AlignHCenter
        text: qsTrId("license")
        flat: true
        Accessible.name: text
        onClicked: licenseDialog.open()
    }

    Dialog {
        id: licenseDialog
        objectName: "licenseDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTrId("license")
        width: Math.min(parent ? parent.width - 48 : 480, 480)
        Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
        Material.accent: Shell.theme.primary
        Material.foreground: Shell.theme.onSurface
        Material.background: "transparent"
        background: Rectangle {
            radius: 28
            color: Shell.theme.dialogBackground
        }
        footer: DialogButtonBox {
            Button {
                text: qsTrId("ok")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            color: Shell.theme.onSurface
            text: Shell.appName + " v" + Shell.build + "\n\n"
                  + "Qt 6 — LGPL-3.0\nlibssh — LGPL-2.1\nOpenSSL — Apache-2.0\nSQLite — public domain\n"
                  + "nlohmann/json — MIT\npugixml — MIT\nQtKeychain — BSD-3-Clause"
            Accessible.name: text
        }
    }
}
