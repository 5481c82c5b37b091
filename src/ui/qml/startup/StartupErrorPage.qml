import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Why start-up stopped: the message, a button that copies it with the
// diagnostics log, and the log itself, which holds what start-up logged on
// the way.
Page {
    id: root
    objectName: "startupErrorPage"
    readonly property string message: Shell.startupError

    background: Rectangle { color: Shell.theme.pageBackground }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Icon {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Layout.alignment: Qt.AlignTop
                name: "error"
                color: Shell.theme.error
            }
            Label {
                objectName: "startupErrorTitle"
                Layout.fillWidth: true
                text: qsTrId("startupFailed")
                wrapMode: Text.Wrap
                font.pixelSize: 22
                font.weight: Font.Medium
                color: Shell.theme.onSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Label {
            Layout.fillWidth: true
            text: qsTrId("startupFailedTip")
            wrapMode: Text.Wrap
            color: Shell.theme.onSurfaceVariant
            Accessible.name: text
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(messageText.implicitHeight + 24, root.height / 3)
            visible: root.message.length > 0
            radius: 12
            color: Shell.theme.errorContainer

            ScrollView {
                anchors.fill: parent
                anchors.margins: 12
                clip: true
                TextEdit {
                    id: messageText
                    objectName: "startupErrorMessage"
                    width: root.width - 56
                    text: root.message
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 14
                    color: Shell.theme.onErrorContainer
                    selectionColor: Shell.theme.primary
                    selectedTextColor: Shell.theme.onPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        Button {
            objectName: "copyStartupErrorButton"
            text: qsTrId("copy")
            Accessible.name: text
            onClicked: Shell.debugLog.copyWithHeading(
                           root.message.length > 0 ? qsTrId("startupFailed") + "\n" + root.message
                                                   : qsTrId("startupFailed"))
        }

        Label {
            Layout.topMargin: 4
            text: qsTrId("log")
            font.pixelSize: 16
            font.weight: Font.Medium
            color: Shell.theme.onSurface
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        DebugLogView {
            objectName: "startupErrorLog"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120
            radius: 8
        }
    }
}
