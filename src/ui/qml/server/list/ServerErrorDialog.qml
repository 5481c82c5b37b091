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
                text: root.body
                color: Shell.theme.onSurface
                font.pixelSize: 14
                Accessible.role: Accessible.StaticText
                Accessible.name: root.body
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
