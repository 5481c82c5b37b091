import QtQuick
import QtQuick.Controls
import Corvane

BaseDialog {
    id: root
    standardButtons: Dialog.Ok | Dialog.Cancel
    onAccepted: answer(true)
    Label {
        width: parent.width
        wrapMode: Text.Wrap
        text: root.args.text || ""
    }
}
