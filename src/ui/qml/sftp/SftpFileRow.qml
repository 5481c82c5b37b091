import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One entry of a folder: icon, name, the size of a file under it, and at
// the right the modification time over the permission string.
ItemDelegate {
    id: row
    property string name
    property bool isDir: false
    property string sizeText
    property string timeText
    property string permText
    signal tapped()
    signal held()

    height: 64
    focusPolicy: Qt.StrongFocus
    Accessible.name: name
    Accessible.description: [sizeText, timeText, permText].filter(t => t !== "").join(", ")
    onClicked: row.tapped()
    onPressAndHold: row.held()
    background: Rectangle {
        radius: 12
        color: row.visualFocus ? Shell.theme.secondaryContainer
                               : row.hovered ? Shell.theme.surfaceContainerHigh : Shell.theme.cardColor
        border.width: row.visualFocus ? 2 : 0
        border.color: Shell.theme.primary
    }
    contentItem: RowLayout {
        spacing: 12
        Icon {
            name: row.isDir ? "folder" : "draft"
            color: row.isDir ? Shell.theme.primary : Shell.theme.onSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.name
                textFormat: Text.PlainText
                color: Shell.theme.onSurface
                font.pixelSize: 15
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
            Label {
                Layout.fillWidth: true
                visible: !row.isDir && row.sizeText !== ""
                text: row.sizeText
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 12
            }
        }
        ColumnLayout {
            spacing: 2
            Label {
                Layout.alignment: Qt.AlignRight
                text: row.timeText
                color: Shell.theme.hint
                font.pixelSize: 11
                horizontalAlignment: Text.AlignRight
            }
            Label {
                Layout.alignment: Qt.AlignRight
                text: row.permText
                color: Shell.theme.hint
                font.pixelSize: 11
                font.family: "monospace"
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
