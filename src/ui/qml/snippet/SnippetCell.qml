import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One snippet in the grid: its name, below it in grey the note (or the
// script) in up to three lines, and an arrow.
AbstractButton {
    id: root
    property string title
    property string body
    property real textScale: 1.0

    padding: 4
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: body

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: root.padding
            radius: 14
            color: root.down || root.hovered ? Shell.theme.surfaceContainerHigh : Shell.theme.cardColor
            border.width: root.visualFocus ? 2 : Shell.theme.pureBlack ? 1 : 0
            border.color: root.visualFocus ? Shell.theme.primary : Shell.theme.outlineVariant
        }
    }
    contentItem: RowLayout {
        spacing: 4
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 10
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            spacing: 1
            Label {
                Layout.fillWidth: true
                text: root.title
                font.pixelSize: 14 * root.textScale
                font.weight: Font.Medium
                color: Shell.theme.onSurface
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                Layout.fillWidth: true
                Layout.fillHeight: true
                text: root.body
                font.pixelSize: 11 * root.textScale
                color: Shell.theme.onSurfaceVariant
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                clip: true
            }
        }
        Icon {
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: 6
            width: 20
            height: 20
            name: "chevron_right"
            color: Shell.theme.onSurfaceVariant
        }
    }
}
