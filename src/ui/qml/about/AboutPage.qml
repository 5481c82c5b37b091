import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The app, its version, where to read more and who made it.
ColumnLayout {
    id: root
    spacing: 16

    readonly property string wikiUrl: "https://github.com/corvane-app/corvane/wiki"
    readonly property string feedbackUrl: "https://github.com/corvane-app/corvane/issues"

    ColumnLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        spacing: 8
        AppIcon { Layout.alignment: Qt.AlignHCenter; size: 47 }
        Label {
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            text: Shell.appName + "\nv" + Shell.build
            font.pixelSize: 16
            lineHeight: 1.2
            color: Shell.theme.onSurface
        }
    }

    Flow {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: root.width
        spacing: 8
        Button {
            text: "Wiki"
            flat: true
            onClicked: Qt.openUrlExternally(root.wikiUrl)
        }
        Button {
            text: qsTrId("feedback")
            flat: true
            onClicked: Qt.openUrlExternally(root.feedbackUrl)
        }
        Button {
            text: qsTrId("license")
            flat: true
            onClicked: licenseDialog.open()
        }
    }

    Pane {
        Layout.fillWidth: true
        padding: 16
        background: Rectangle { radius: 16; color: Shell.theme.cardColor }
        Text {
            width: parent.width
            textFormat: Text.MarkdownText
            wrapMode: Text.Wrap
            color: Shell.theme.onSurface
            linkColor: Shell.theme.primary
            font.pixelSize: 14
            onLinkActivated: link => Qt.openUrlExternally(link)
            text: "#### Contributors\n"
                  + "[Mara Lindqvist](https://github.com/maralindqvist), "
                  + "[Tomasz Wierzba](https://github.com/twierzba), "
                  + "[Aiko Tanabe](https://github.com/aikotanabe)\n\n"
                  + "#### Participants\n"
                  + "[Jonas Feld](https://github.com/jonasfeld), "
                  + "[Priya Raman](https://github.com/priyaraman), "
                  + "[Lucas Moreau](https://github.com/lucasmoreau)\n\n"
                  + qsTrId("madeWithLove").arg("[the Corvane team](https://github.com/corvane-app)")
        }
    }

    Dialog {
        id: licenseDialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTrId("license")
        width: Math.min(parent ? parent.width - 48 : 480, 480)
        standardButtons: Dialog.Ok
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: "Corvane v" + Shell.build + "\n\n"
                  + "Qt 6 — LGPL-3.0\nlibssh — LGPL-2.1\nOpenSSL — Apache-2.0\nSQLite — public domain\n"
                  + "nlohmann/json — MIT\npugixml — MIT\nQtKeychain — BSD-3-Clause"
        }
    }
}
