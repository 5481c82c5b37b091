import QtQuick
import QtQuick.Controls
import Corvane

// The diagnostics log's entries on black, 10 pixels in from the edges. It
// opens at the newest entry and follows new ones while the reader is at the
// end; a reader who scrolled back keeps their place until they return there.
Rectangle {
    id: root
    color: "black"
    property alias list: list

    ListView {
        id: list
        objectName: "debugList"
        anchors.fill: parent
        anchors.margins: 10
        clip: true
        model: Shell.debugLog
        Accessible.name: qsTrId("log")
        Accessible.role: Accessible.List
        // Inserted rows grow the content below the view, so the view's own
        // position cannot tell "was at the end"; only the reader moves this.
        property bool following: true
        readonly property bool readerMoving: moving || scrollBar.pressed

        function followIfReading() {
            if (following && !readerMoving) positionViewAtEnd()
        }
        onReaderMovingChanged: if (!readerMoving) following = atYEnd
        onCountChanged: Qt.callLater(followIfReading)
        // Delegates have different heights: the first placement is an
        // estimate until they are laid out.
        onContentHeightChanged: Qt.callLater(followIfReading)
        Component.onCompleted: Qt.callLater(followIfReading)

        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            Accessible.name: qsTrId("log")
        }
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
