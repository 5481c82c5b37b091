import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// A tab's page until its own screen comes: its title and an empty state.
Item {
    id: root
    property string title
    property string iconName
    property real textScale: 1.0

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.topMargin: 4
            text: root.title
            font.pixelSize: 28 * root.textScale
            color: Shell.theme.onSurface
            elide: Text.ElideRight
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 24
            color: Shell.theme.cardColor
            border.width: Shell.theme.pureBlack ? 1 : 0
            border.color: Shell.theme.outlineVariant

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 360)
                spacing: 14
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 80 * root.textScale
                    height: width
                    radius: width / 2
                    color: Shell.theme.primaryContainer
                    Icon {
                        anchors.centerIn: parent
                        width: parent.width * 0.45
                        height: width
                        name: root.iconName
                        color: Shell.theme.onPrimaryContainer
                    }
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("empty")
                    font.pixelSize: 16 * root.textScale
                    color: Shell.theme.onSurfaceVariant
                }
            }
        }
    }
}
