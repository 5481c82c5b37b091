import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One obscured field, pre-filled with what was last typed for the same key.
// The label (the asking server) stays above the field: pre-filled text would
// hide a placeholder.
BaseDialog {
    id: root
    objectName: "passwordDialog"
    title: args.title || qsTrId("pwd")
    footer: DialogButtons {}
    onAccepted: answer(field.text)
    onOpened: field.forceActiveFocus()

    ColumnLayout {
        width: parent.width
        spacing: 12
        Label {
            objectName: "passwordAsker"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.args.label || ""
            wrapMode: Text.WrapAnywhere
            font.weight: Font.Medium
            Accessible.name: text
        }
        TextField {
            id: field
            objectName: "passwordField"
            Layout.fillWidth: true
            echoMode: TextInput.Password
            text: root.args.initial || ""
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            Accessible.name: qsTrId("pwd")
            Accessible.description: root.args.label || ""
            onAccepted: root.accept()
        }
    }
}
