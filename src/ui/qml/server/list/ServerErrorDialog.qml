import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// A server's error: the advice and the message as Markdown, with Copy. Other
// panels for particular error kinds go into `extra` (below the text).
Dialog {
    id: root
    objectName: "serverErrorDialog"
    property string serverId
    property string body
    // The body is the advice as Markdown followed by the message in a
    // ```sh fence (see errorBodyWith).
    readonly property var parts: {
        const fence = "\n\n```sh\n"
        const at = body.indexOf(fence)
        if (at < 0)
            return { advice: body, code: "" }
        let code = body.substring(at + fence.length)
        if (code.endsWith("\n```"))
            code = code.substring(0, code.length - 4)
        return { advice: body.substring(0, at), code: code }
    }
    // A panel shown under the text for some kinds of error; it is given
    // `serverId` and `body` through the loader.
    property alias extra: extraLoader.sourceComponent
    // A refused changed host key: both fingerprints and the choice to trust
    // the new one (the panel hides itself for any other error).
    extra: Component {
        HostKeyChangedPanel {
            serverId: root.serverId
            onDone: root.close()
        }
    }

    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 480, 480)
    title: qsTrId("error")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }

    // The hidden clipboard helper is a second content item, and a popup
    // takes its content size from a single one only: without this the
    // scroll view, and with it the message, gets no height at all.
    contentHeight: scroll.implicitHeight

    ScrollView {
        id: scroll
        anchors.fill: parent
        implicitHeight: Math.min(content.implicitHeight, 360)
        contentWidth: availableWidth
        ColumnLayout {
            id: content
            width: root.availableWidth
            spacing: 12
            Text {
                objectName: "errorBody"
                Layout.fillWidth: true
                textFormat: Text.MarkdownText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: root.parts.advice
                color: Shell.theme.onSurface
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: root.body
            }
            // Markdown code blocks never wrap, so a long message would run
            // off the dialog's edge: the message gets a wrapped monospace
            // text of its own.
            Rectangle {
                visible: root.parts.code.length > 0
                Layout.fillWidth: true
                implicitHeight: codeText.implicitHeight + 16
                radius: 8
                color: Shell.theme.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.05)
                TextEdit {
                    id: codeText
                    objectName: "errorMessage"
                    x: 8
                    y: 8
                    width: parent.width - 16
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    textFormat: TextEdit.PlainText
                    text: root.parts.code
                    color: Shell.theme.onSurface
                    font.family: "monospace"
                    font.pixelSize: 13
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Loader {
                id: extraLoader
                objectName: "errorExtra"
                Layout.fillWidth: true
                active: sourceComponent !== null
                property string serverId: root.serverId
                property string body: root.body
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "copyButton"
            text: qsTrId("copy")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: {
                clipboardHelper.text = root.body
                clipboardHelper.selectAll()
                clipboardHelper.copy()
            }
        }
        Button {
            objectName: "okButton"
            text: qsTrId("ok")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    TextEdit { id: clipboardHelper; visible: false }
}
