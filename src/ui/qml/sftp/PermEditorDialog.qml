import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The permission editor in a dialog: started from a mode, `confirmed` with
// the edited bits when Okay is pressed.
SftpDialog {
    id: root
    objectName: "permEditorDialog"
    property int mode: 0
    signal confirmed(int mode)

    title: qsTrId("permission")
    contentItem: UnixPermEditor {
        id: editor
        mode: root.mode
        onChanged: newMode => root.mode = newMode
    }
    footer: DialogButtonBox {
        Button {
            objectName: "okayButton"
            text: qsTrId("okay")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onAccepted: root.confirmed(root.mode)
}
