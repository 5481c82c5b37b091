import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The tabs down the left edge of wide layouts, labels always shown, with
// the settings button at the foot.
Rectangle {
    id: root
    property var tabs: []
    property int currentIndex: 0
    signal selected(int index)

    implicitWidth: 88
    color: Shell.theme.barBackground
    Behavior on color { ColorAnimation { duration: 200 } }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 12
        spacing: 12

        Repeater {
            model: root.tabs
            delegate: AbstractButton {
                id: item
                required property var modelData
                required property int index
                readonly property bool active: index === root.currentIndex
                objectName: "railTab" + index
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 80
                implicitHeight: 56
                onClicked: root.selected(index)
                Accessible.name: modelData.label
                contentItem: Column {
                    spacing: 4
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: item.active ? 56 : (item.hovered ? 56 : 32)
                        height: 32
                        radius: 16
                        color: item.active ? Shell.theme.secondaryContainer
                                           : item.hovered ? Qt.rgba(Shell.theme.onSurface.r, Shell.theme.onSurface.g,
                                                                    Shell.theme.onSurface.b, 0.08)
                                                          : "transparent"
                        Behavior on width { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                        Icon {
                            anchors.centerIn: parent
                            name: item.modelData.icon
                            color: item.active ? Shell.theme.onSecondaryContainer : Shell.theme.onSurfaceVariant
                        }
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: item.modelData.label
                        font.pixelSize: 12
                        font.weight: item.active ? Font.Bold : Font.Medium
                        color: item.active ? Shell.theme.onSurface : Shell.theme.onSurfaceVariant
                    }
                }
            }
        }

        Item { Layout.fillHeight: true }

        IconButton {
            objectName: "railSettings"
            Layout.alignment: Qt.AlignHCenter
            iconName: "settings"
            tip: qsTrId("setting")
            onClicked: Shell.router.push("/settings")
        }
    }
}
