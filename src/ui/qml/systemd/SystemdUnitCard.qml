import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// One unit: its scope, name (the description as a tooltip), state and type,
// and the menu of what can be done with it in its state.
Rectangle {
    id: root
    // The list model's roles.
    required property int index
    required property string name
    required property string description
    required property string scope
    required property string unitState
    required property string type
    required property var funcs
    signal chosen(string func)

    // A red that keeps white text readable in both palettes.
    readonly property color alertTint: "#d32f2f"
    readonly property var texts: ({
        "system": qsTrId("system"), "user": qsTrId("user"),
        "active": qsTrId("unitActive"), "inactive": qsTrId("unitInactive"), "failed": qsTrId("unitFailed"),
        "activating": qsTrId("unitActivating"), "deactivating": qsTrId("unitDeactivating"),
        "service": qsTrId("unitService"), "socket": qsTrId("unitSocket"), "mount": qsTrId("unitMount"),
        "timer": qsTrId("unitTimer"),
        "start": qsTrId("unitStart"), "stop": qsTrId("unitStop"), "restart": qsTrId("unitRestart"),
        "status": qsTrId("unitStatus")
    })
    readonly property var funcIcons: ({ "start": "play_arrow", "stop": "stop", "restart": "refresh", "status": "info" })

    implicitHeight: row.implicitHeight + 20
    radius: 12
    color: Shell.theme.cardColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 4
        spacing: 12
        SystemdTag {
            objectName: "scopeTag"
            // As wide as the wider scope, so every title starts at one place.
            Layout.preferredWidth: Math.max(systemMetrics.advanceWidth, userMetrics.advanceWidth) + 12
            text: root.texts[root.scope] || root.scope
            tint: root.scope === "system" ? root.alertTint : "transparent"
            TextMetrics {
                id: systemMetrics
                font.pixelSize: 11
                text: root.texts["system"]
            }
            TextMetrics {
                id: userMetrics
                font.pixelSize: 11
                text: root.texts["user"]
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                id: title
                objectName: "unitTitle"
                Layout.fillWidth: true
                text: root.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 16
                color: Shell.theme.onSurface
                Accessible.name: root.description !== "" ? text + ", " + root.description : text
                HoverHandler { id: titleHover }
                ToolTip.visible: root.description !== "" && (titleHover.hovered || titlePress.pressed)
                ToolTip.text: root.description
                ToolTip.delay: 300
                TapHandler { id: titlePress; longPressThreshold: 0.4 }
            }
            Row {
                spacing: 6
                SystemdTag {
                    objectName: "stateTag"
                    text: root.texts[root.unitState] || root.unitState
                    tint: root.unitState === "failed" ? root.alertTint : "transparent"
                }
                SystemdTag {
                    objectName: "typeTag"
                    text: root.texts[root.type] || root.type
                }
            }
        }
        IconButton {
            id: menuButton
            objectName: "unitMenuButton"
            iconName: "more_vert"
            iconColor: Shell.theme.onSurfaceVariant
            tip: qsTrId("unitActions").arg(root.name)
            onClicked: funcMenu.popup(menuButton, menuButton.width - funcMenu.width, menuButton.height)
            Menu {
                id: funcMenu
                objectName: "unitMenu"
                Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
                Repeater {
                    model: root.funcs
                    delegate: MenuItem {
                        required property string modelData
                        objectName: "func_" + modelData
                        text: root.texts[modelData] || modelData
                        Accessible.name: text
                        contentItem: Row {
                            spacing: 12
                            leftPadding: 4
                            Icon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: root.funcIcons[modelData]
                                color: Shell.theme.onSurface
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.texts[modelData] || modelData
                                color: Shell.theme.onSurface
                            }
                        }
                        onTriggered: root.chosen(modelData)
                    }
                }
            }
        }
    }
}
