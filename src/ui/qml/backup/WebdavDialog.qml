import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The WebDAV settings: address, user and password, tested before they are
// kept. Enter moves to the next field, and in the last one confirms.
Dialog {
    id: root
    objectName: "webdavDialog"
    property var model: null

    function openWithStored() {
        const stored = root.model ? root.model.webdavSettings() : ({})
        urlField.text = stored.url || ""
        userField.text = stored.user || ""
        pwdField.text = stored.pwd || ""
        open()
    }
    function confirm() {
        if (root.model) root.model.saveWebdavSettings(urlField.text, userField.text, pwdField.text)
    }

    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 460, 460)
    title: qsTrId("webdavTitle")
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.foreground: Shell.theme.onSurface
    Material.background: "transparent"
    background: Rectangle {
        radius: 28
        color: Shell.theme.dialogBackground
    }
    onOpened: urlField.focusField()
    onClosed: pwdField.text = ""

    ColumnLayout {
        width: parent.width
        spacing: 12
        EditField {
            id: urlField
            objectName: "webdavUrlField"
            label: qsTrId("url")
            hint: qsTrId("webdavUrlHint")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onAccepted: userField.focusField()
        }
        EditField {
            id: userField
            objectName: "webdavUserField"
            label: qsTrId("user")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onAccepted: pwdField.focusField()
        }
        EditField {
            id: pwdField
            objectName: "webdavPwdField"
            label: qsTrId("pwd")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            onAccepted: root.confirm()
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            flat: true
            Accessible.name: text
            onClicked: root.close()
        }
        Button {
            objectName: "okButton"
            text: qsTrId("ok")
            flat: true
            Accessible.name: text
            onClicked: root.confirm()
        }
    }
}
