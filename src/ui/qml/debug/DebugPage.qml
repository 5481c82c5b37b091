import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The in-memory log: copy it, clear it, watch it grow.
AppPage {
    id: root
    title: routeArg !== undefined && routeArg !== null ? "Logs(" + Shell.build + ")" : qsTrId("log")

    actions: [
        IconButton {
            iconName: "copy"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("copy")
            onClicked: Shell.debugLog.copy()
        },
        IconButton {
            objectName: "clearLogsButton"
            iconName: "delete"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("delete")
            onClicked: clearDialog.open()
        }
    ]

    Rectangle {
        anchors.fill: parent
        color: "black"

        ListView {
            id: list
            objectName: "debugList"
            anchors.fill: parent
            anchors.margins: 10
            clip: true
            model: Shell.debugLog
            ScrollBar.vertical: ScrollBar {}
            onCountChanged: if (atYEnd || count < 2) positionViewAtEnd()
            delegate: Loader {
                id: entry
                width: ListView.view.width
                required property string kind
                required property string header
                required property color entryColor
                required property string text
                sourceComponent: kind === "spacer" ? spacer : kind === "trace" ? trace : headerEntry

                Component {
                    id: spacer
                    Item { height: 13 }
                }
                Component {
                    id: headerEntry
                    Text {
                        width: list.width
                        wrapMode: Text.WrapAnywhere
                        textFormat: Text.StyledText
                        font.family: "monospace"
                        font.pixelSize: 12
                        color: "white"
                        text: "<font color=\"" + entry.entryColor + "\">" + htmlEscape(entry.header) + "</font><br>"
                              + htmlEscape(entry.text).replace(/\n/g, "<br>")
                        function htmlEscape(s) {
                            return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        }
                    }
                }
                Component {
                    id: trace
                    Flickable {
                        width: list.width
                        height: traceText.implicitHeight
                        contentWidth: traceText.implicitWidth
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Text {
                            id: traceText
                            text: entry.text
                            font.family: "monospace"
                            font.pixelSize: 12
                            color: "white"
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: clearDialog
        objectName: "clearLogsDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: Math.min(root.width - 48, 360)
        title: qsTrId("attention")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label { text: qsTrId("askClearLogs") }
        onAccepted: Shell.debugLog.clear()
    }
}
