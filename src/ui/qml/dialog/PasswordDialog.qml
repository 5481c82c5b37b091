import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One obscured field, pre-filled with what was last typed for the same key.
BaseDialog {
    id: root
    objectName: "passwordDialog"
    title: args.title || qsTrId("pwd")
    standardButtons: Dialog.Ok | Dialog.Cancel
    onAccepted: answer(field.text)
    onOpened: field.forceActiveFocus()

    TextField {
        id: field
        objectName: "passwordField"
        width: parent.width
        echoMode: TextInput.Password
        placeholderText: root.args.label || qsTrId("pwd")
        text: root.args.initial || ""
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onAccepted: root.accept()
    }
}
