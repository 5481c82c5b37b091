import QtQuick
import QtQuick.Controls
import Corvane

// The error text with a "Copy" action.
BaseDialog {
    id: root
    objectName: "errorDialog"
    title: args.title || qsTrId("error")
    footer: DialogButtonBox {
        Button {
            objectName: "copyButton"
            text: qsTrId("copy")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
            onClicked: {
                clipboardHelper.text = root.args.text || ""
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
    onAccepted: answer(true)

    ScrollView {
        width: parent.width
        implicitHeight: Math.min(errorText.implicitHeight, 320)
        Label {
            id: errorText
            width: root.availableWidth
            wrapMode: Text.WrapAnywhere
            font.family: "monospace"
            text: root.args.text || ""
            Accessible.name: text
        }
    }
    TextEdit { id: clipboardHelper; visible: false }
}
