import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Until the settings screen comes: the way to the logs and the About page.
AppPage {
    id: root
    title: qsTrId("setting")

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            width: Math.min(root.width - 32, 640)
            x: (root.width - width) / 2
            y: 16
            spacing: 16

            Pane {
                Layout.fillWidth: true
                padding: 0
                background: Rectangle { radius: 16; color: Shell.theme.cardColor }
                ItemDelegate {
                    objectName: "logsEntry"
                    width: parent.width
                    Accessible.name: qsTrId("log")
                    height: 56
                    leftPadding: 16
                    contentItem: RowLayout {
                        spacing: 16
                        Icon { name: "bug"; color: Shell.theme.onSurfaceVariant }
                        Label {
                            Layout.fillWidth: true
                            text: qsTrId("log")
                            color: Shell.theme.onSurface
                            font.pixelSize: 16
                        }
                    }
                    onClicked: Shell.router.push("/debug", true)
                }
            }

            Label {
                Layout.leftMargin: 8
                Layout.topMargin: 8
                text: qsTrId("about")
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Shell.theme.primary
            }

            AboutPage { Layout.fillWidth: true }
        }
    }
}
