import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// A new container in two steps: image, name and extra arguments, then the
// exact command that will run (the extra arguments go to the shell as
// typed), with Cancel and Run.
Item {
    id: root
    property ContainerPageModel model
    readonly property alias form: formDialog
    readonly property alias preview: previewDialog

    function open() {
        imageField.text = ""
        nameField.text = ""
        extraField.text = ""
        formDialog.open()
    }
    function showPreview() {
        const command = root.model.runCommand(imageField.text, nameField.text, extraField.text)
        if (command === "") {
            Shell.dialogs.snack(qsTrId("empty"))
            return
        }
        previewDialog.command = command
        previewDialog.open()
    }

    PageDialog {
        id: formDialog
        objectName: "runFormDialog"
        title: qsTrId("newContainer")
        onOpened: imageField.forceActiveFocus()
        contentItem: ColumnLayout {
            spacing: 4
            Label { text: qsTrId("image"); color: Shell.theme.onSurfaceVariant; font.pixelSize: 12 }
            TextField {
                id: imageField
                objectName: "imageField"
                Layout.fillWidth: true
                placeholderText: "xxx:1.1"
                Accessible.name: qsTrId("image")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: formDialog.accept()
            }
            Label { text: qsTrId("name"); color: Shell.theme.onSurfaceVariant; font.pixelSize: 12 }
            TextField {
                id: nameField
                objectName: "nameField"
                Layout.fillWidth: true
                placeholderText: "xxx"
                Accessible.name: qsTrId("name")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: formDialog.accept()
            }
            Label { text: qsTrId("extraArgs"); color: Shell.theme.onSurfaceVariant; font.pixelSize: 12 }
            TextField {
                id: extraField
                objectName: "extraField"
                Layout.fillWidth: true
                placeholderText: "-p 2222:22 -v ~/.xxx/:/xxx"
                Accessible.name: qsTrId("extraArgs")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: formDialog.accept()
            }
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
        onAccepted: root.showPreview()
    }

    PageDialog {
        id: previewDialog
        objectName: "runPreviewDialog"
        property string command
        title: qsTrId("preview")
        contentItem: Rectangle {
            implicitHeight: commandText.implicitHeight + 24
            radius: 8
            color: Shell.theme.surfaceContainerHighest
            Label {
                id: commandText
                objectName: "runCommandText"
                anchors.fill: parent
                anchors.margins: 12
                text: previewDialog.command
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.family: "monospace"
                color: Shell.theme.onSurface
                Accessible.name: text
            }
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
                objectName: "runButton"
                text: qsTrId("run")
                flat: true
                Material.foreground: Shell.theme.error
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: root.model.runContainer(imageField.text, nameField.text, extraField.text)
    }
}
