import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Stands in for a screen that is not there yet: reachable by its route,
// showing its name.
AppPage {
    id: root
    title: routeName.startsWith("#") ? qsTrId(routeName.substring(1)) : routeName

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 88
            height: 88
            radius: 44
            color: Shell.theme.secondaryContainer
            Icon {
                anchors.centerIn: parent
                width: 40
                height: 40
                name: "construction"
                color: Shell.theme.onSecondaryContainer
            }
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            font.pixelSize: 22
            color: Shell.theme.onSurface
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.routePath
            font.family: "monospace"
            color: Shell.theme.onSurfaceVariant
        }
    }
}
