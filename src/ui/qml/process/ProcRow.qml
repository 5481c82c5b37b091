import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One process: its PID (and user) in a box on the left, the program's name
// over its command line, and its CPU and memory shares on the right.
ItemDelegate {
    id: row
    // The list model's roles.
    required property int pid
    required property string user
    required property string binary
    required property string command
    required property string cpuText
    required property string memText
    property bool selected: false
    signal held()

    height: Math.max(64, content.implicitHeight + 16)
    focusPolicy: Qt.StrongFocus
    Accessible.name: binary + ", " + row.pid
    Accessible.description: [command, row.user, cpuText !== "" ? "cpu " + cpuText + "%" : "",
                             memText !== "" ? "mem " + memText + "%" : ""].filter(t => t !== "").join(", ")
    onPressAndHold: row.held()
    background: Rectangle {
        radius: 12
        color: row.selected ? Shell.theme.secondaryContainer
                            : row.hovered ? Shell.theme.surfaceContainerHigh : Shell.theme.cardColor
        border.width: row.visualFocus ? 2 : 0
        border.color: Shell.theme.primary
    }
    // A right click stops the process as a long press does.
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: row.held()
    }
    contentItem: RowLayout {
        id: content
        spacing: 8
        ColumnLayout {
            Layout.preferredWidth: Math.max(56, row.width / 6)
            Layout.maximumWidth: Math.max(56, row.width / 6)
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: row.pid
                color: row.selected ? Shell.theme.onSecondaryContainer : Shell.theme.onSurface
                font.pixelSize: 14
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: row.user !== ""
                horizontalAlignment: Text.AlignHCenter
                text: row.user
                textFormat: Text.PlainText
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 11
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.binary
                textFormat: Text.PlainText
                color: row.selected ? Shell.theme.onSecondaryContainer : Shell.theme.onSurface
                font.pixelSize: 15
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
            Label {
                Layout.fillWidth: true
                text: row.command
                textFormat: Text.PlainText
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 12
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
        Repeater {
            model: [{ value: row.cpuText, label: "cpu" }, { value: row.memText, label: "mem" }]
            delegate: ColumnLayout {
                required property var modelData
                visible: modelData.value !== ""
                Layout.alignment: Qt.AlignVCenter
                Layout.minimumWidth: 40
                spacing: 0
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: modelData.value
                    color: Shell.theme.onSurface
                    font.pixelSize: 13
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: modelData.label
                    color: Shell.theme.hint
                    font.pixelSize: 11
                }
            }
        }
    }
}
