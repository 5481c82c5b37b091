import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One text field with Cancel and Okay; `submitted` carries the text as typed.
SftpDialog {
    id: root
    objectName: "sftpNameDialog"
    property alias text: field.text
    property string label: qsTrId("name")
    signal submitted(string text)

    onOpened: {
        field.forceActiveFocus()
        field.selectAll()
    }
    contentItem: TextField {
        id: field
        objectName: "sftpNameField"
        placeholderText: root.label
        Accessible.name: root.label
        onAccepted: root.accept()
    }
    footer: DialogButtonBox {
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "okayButton"
            text: qsTrId("okay")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onAccepted: root.submitted(field.text)
}
