import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Corvane

// The app's own title bar when the system one is hidden: drag to move,
// double-click to maximise, and the three window buttons.
Rectangle {
    id: root
    required property var window
    implicitHeight: 36
    color: Shell.theme.pageBackground
    Behavior on color { ColorAnimation { duration: 200 } }

    MouseArea {
        anchors.fill: parent
        onPressed: root.window.startSystemMove()
        onDoubleClicked: root.toggleMaximized()
    }

    function toggleMaximized() {
        if (window.visibility === Window.Maximized) window.showNormal()
        else window.showMaximized()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        spacing: 0
        AppIcon { size: 18 }
        Label {
            Layout.leftMargin: 10
            Layout.fillWidth: true
            text: Shell.appName
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Shell.theme.onSurfaceVariant
        }
        Repeater {
            model: [
                { icon: "minimize", action: "min", name: qsTrId("minimize") },
                { icon: "maximize", action: "max", name: qsTrId("maximize") },
                { icon: "close", action: "close", name: qsTrId("close") }
            ]
            delegate: AbstractButton {
                id: button
                required property var modelData
                Layout.fillHeight: true
                implicitWidth: 46
                hoverEnabled: true
                Accessible.name: modelData.name
                background: Rectangle {
                    color: !button.hovered ? "transparent"
                                           : button.modelData.action === "close" ? "#E81123"
                                                                                 : Qt.rgba(Shell.theme.onSurface.r, Shell.theme.onSurface.g,
                                                                                           Shell.theme.onSurface.b, 0.08)
                }
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        name: button.modelData.icon
                        color: button.hovered && button.modelData.action === "close" ? "white" : Shell.theme.onSurfaceVariant
                    }
                }
                onClicked: {
                    if (modelData.action === "min") root.window.showMinimized()
                    else if (modelData.action === "max") root.toggleMaximized()
                    else root.window.close()
                }
            }
        }
    }
}
