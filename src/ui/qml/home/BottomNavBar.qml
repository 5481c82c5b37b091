import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The tabs along the bottom of phone layouts; only the selected tab shows
// its label.
Rectangle {
    id: root
    property var tabs: []
    property int currentIndex: 0
    signal selected(int index)

    implicitHeight: 61.6
    color: Shell.theme.barBackground
    Behavior on color { ColorAnimation { duration: 200 } }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: root.tabs
            delegate: AbstractButton {
                id: item
                required property var modelData
                required property int index
                readonly property bool active: index === root.currentIndex
                objectName: "barTab" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: root.selected(index)
                Accessible.name: modelData.label
                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: item.active ? 56 : 32
                            height: 30
                            radius: 15
                            color: item.active ? Shell.theme.secondaryContainer : "transparent"
                            Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                            Behavior on color { ColorAnimation { duration: 250 } }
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
                            font.weight: Font.Bold
                            color: Shell.theme.onSurface
                            opacity: item.active ? 1 : 0
                            height: item.active ? 16 : 0
                            verticalAlignment: Text.AlignVCenter
                            Behavior on opacity { NumberAnimation { duration: 250 } }
                        }
                    }
                }
            }
        }
    }
}
