import QtQuick
import QtQuick.Controls
import Corvane

BaseDialog {
    id: root
    objectName: "confirmDialog"
    footer: DialogButtons {}
    onAccepted: answer(true)
    Label {
        width: parent.width
        wrapMode: Text.Wrap
        text: root.args.text || ""
        Accessible.name: text
    }
}
