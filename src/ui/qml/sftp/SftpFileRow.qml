import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One entry of a folder: icon, name, the size of a file under it, and at
// the right the modification time over the permission string.
ItemDelegate {
    id: row
    property string fileName
    property bool folder: false
    property string sizeLabel
    property string timeLabel
    property string permLabel
    signal tapped()
    signal held()

    height: 64
    focusPolicy: Qt.StrongFocus
    Accessible.name: fileName
    Accessible.description: [sizeLabel, timeLabel, permLabel].filter(t => t !== "").join(", ")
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
            name: row.folder ? "folder" : "draft"
            color: row.folder ? Shell.theme.primary : Shell.theme.onSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.fileName
                textFormat: Text.PlainText
                color: Shell.theme.onSurface
                font.pixelSize: 15
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
            Label {
                Layout.fillWidth: true
                visible: !row.folder && row.sizeLabel !== ""
                text: row.sizeLabel
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 12
            }
        }
        ColumnLayout {
            spacing: 2
            Label {
                Layout.alignment: Qt.AlignRight
                text: row.timeLabel
                color: Shell.theme.hint
                font.pixelSize: 11
                horizontalAlignment: Text.AlignRight
            }
            Label {
                Layout.alignment: Qt.AlignRight
                text: row.permLabel
                color: Shell.theme.hint
                font.pixelSize: 11
                font.family: "monospace"
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
