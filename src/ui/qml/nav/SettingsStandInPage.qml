import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The settings page's tabs. The app tab holds, until the settings list
// comes, the way to the logs; the private keys and the About page are whole.
AppPage {
    id: root
    objectName: "settingsPage"
    title: qsTrId("setting")
    property alias currentTab: tabs.currentIndex

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: root.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs
            objectName: "settingsTabs"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            Material.background: Shell.theme.pageBackground
            Material.accent: Shell.theme.primary
            Repeater {
                model: [qsTrId("app"), qsTrId("privateKey"), qsTrId("about")]
                TabButton {
                    required property string modelData
                    required property int index
                    objectName: "settingsTab" + index
                    text: modelData
                    width: implicitWidth
                    font.capitalization: Font.MixedCase
                    Material.foreground: tabs.currentIndex === index ? Shell.theme.primary
                                                                     : Shell.theme.onSurfaceVariant
                    Accessible.name: text
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            Flickable {
                contentHeight: appColumn.implicitHeight + 32
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}
                ColumnLayout {
                    id: appColumn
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
                    Pane {
                        Layout.fillWidth: true
                        padding: 0
                        background: Rectangle { radius: 16; color: Shell.theme.cardColor }
                        ItemDelegate {
                            objectName: "backupEntry"
                            width: parent.width
                            Accessible.name: qsTrId("backup")
                            height: 56
                            leftPadding: 16
                            contentItem: RowLayout {
                                spacing: 16
                                Icon { name: "cloud"; color: Shell.theme.onSurfaceVariant }
                                Label {
                                    Layout.fillWidth: true
                                    text: qsTrId("backup")
                                    color: Shell.theme.onSurface
                                    font.pixelSize: 16
                                }
                            }
                            onClicked: Shell.router.push("/backup", true)
                        }
                    }
                }
            }

            // Made each time the tab is opened, so the ~/.ssh offer comes
            // once per opening of the list.
            Loader {
                objectName: "keysTab"
                active: tabs.currentIndex === 1
                sourceComponent: PrivateKeyListView {}
            }

            Flickable {
                contentHeight: aboutColumn.implicitHeight + 32
                clip: true
                ScrollIndicator.vertical: ScrollIndicator {}
                ColumnLayout {
                    id: aboutColumn
                    width: Math.min(root.width - 32, 640)
                    x: (root.width - width) / 2
                    y: 16
                    AboutPage { Layout.fillWidth: true }
                }
            }
        }
    }
}
