import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Corvane

// Every way the app's data goes in and out: automatic sync (cloud drive,
// WebDAV), manual WebDAV transfers, file and clipboard backups, and the bulk
// imports. Two groups, side by side on wide screens.
Item {
    id: root
    objectName: "backupView"

    readonly property BackupModel model: backup
    readonly property bool wide: width >= 840
    // The answer of a sync switch waiting for its first sync.
    property var pendingSwitch: null
    // What the backup password dialog is asked for: "backup:file",
    // "backup:clipboard", "store" or "sync".
    property string passwordPurpose: ""
    property string importKind: ""

    function openWebdavSettings() { webdavDialog.openWithStored() }

    function show(dialog) {
        if (dialog.answered !== undefined) dialog.answered = false
        dialog.open()
    }

    function checkSwitch(which, on, answer) {
        const verdict = backup.checkSwitch(which, on)
        if (verdict === "accept") return true
        if (verdict === "refused") return false
        root.pendingSwitch = { which: which, answer: answer }
        if (backup.uploadsInClear()) {
            root.show(clearDialog)
            return undefined
        }
        backup.syncSwitch(which)
        return undefined
    }
    function answerSwitch(ok) {
        const pending = root.pendingSwitch
        root.pendingSwitch = null
        if (pending) pending.answer(ok)
    }

    // Backup to a file or the clipboard: which password first.
    function startBackup(destination) {
        root.passwordPurpose = "backup:" + destination
        if (backup.hasBackupPassword) {
            root.show(passwordChoice)
        } else {
            root.askPassword("")
        }
    }
    function askPassword(initial) {
        passwordDialog.initial = initial
        root.show(passwordDialog)
    }
    function passwordGiven(text) {
        const purpose = root.passwordPurpose
        root.passwordPurpose = ""
        if (purpose.startsWith("backup:")) {
            backup.backup(purpose.substring(7), text)
        } else if (purpose === "store") {
            backup.setBackupPassword(text)
        } else if (purpose === "sync") {
            backup.setBackupPassword(text)
            if (root.pendingSwitch) backup.syncSwitch(root.pendingSwitch.which)
        }
    }
    function passwordCancelled() {
        if (root.passwordPurpose === "sync") root.answerSwitch(false)
        root.passwordPurpose = ""
    }

    function startImport(kind) {
        root.importKind = kind
        root.show(importDialog)
    }
    function previewImport(text) {
        if (text.length === 0) {
            Shell.dialogs.snack(qsTrId("empty"))
            return
        }
        const preview = backup.previewImport(root.importKind, text)
        if (!preview.ok) return
        if (preview.errors.length > 0) {
            messageDialog.title = qsTrId("error")
            messageDialog.text = preview.errors.join("\n")
            root.show(messageDialog)
            return
        }
        if (preview.count === 0) {
            Shell.dialogs.snack(qsTrId("empty"))
            return
        }
        let what = root.importKind === "snippet"
            ? qsTrId("import") + " [" + preview.names.join(", ") + "]"
            : preview.count + " " + qsTrId("server")
        let text2 = qsTrId("askContinue").arg(what)
        if (preview.replaced.length > 0)
            text2 += "\n\n" + qsTrId("importReplaces").arg(preview.replaced.join(", "))
        importConfirm.title = root.importKind === "snippet" ? qsTrId("attention") : qsTrId("import")
        importConfirm.text = text2
        root.show(importConfirm)
    }

    BackupModel {
        id: backup
        objectName: "backupModel"
        onSwitchSynced: root.answerSwitch(true)
        onImportFetched: text => root.previewImport(text)
        onRestoreChoices: names => {
            restoreChoice.names = names
            restoreChoice.picked = ""
            root.show(restoreChoice)
        }
        onBackupWritten: path => {
            saveDialog.sourcePath = path
            saveDialog.selectedFile = "file://" + path
            saveDialog.open()
        }
        onWebdavTested: ok => { if (ok) webdavDialog.close() }
    }

    PrefBool { id: webdavSync; key: "webdav_sync" }
    PrefBool { id: icloudSync; key: "icloud_sync" }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("backup") }

        GridLayout {
            id: grid
            columns: root.wide ? 2 : 1
            columnSpacing: 10
            rowSpacing: 10
            width: Math.min(flick.width - 24, root.wide ? 1200 : 640)
            x: (flick.width - width) / 2
            y: 12

            ColumnLayout {
                objectName: "syncGroup"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: 10

                GroupTitle { text: qsTrId("sync") }

                BackupCard {
                    objectName: "tipCard"
                    color: Shell.theme.cardColor
                    title: qsTrId("attention")
                    iconName: "warning"
                    Label {
                        Layout.fillWidth: true
                        Layout.leftMargin: 56
                        Layout.rightMargin: 16
                        Layout.bottomMargin: 14
                        text: qsTrId("backupTip")
                        color: Shell.theme.onSurfaceVariant
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                    BackupRow {
                        objectName: "backupPasswordRow"
                        iconName: "key"
                        title: qsTrId("backupPassword")
                        subtitle: backup.hasBackupPassword ? qsTrId("backupPasswordSet") : qsTrId("notSet")
                        onClicked: {
                            root.passwordPurpose = "store"
                            root.askPassword(backup.storedBackupPassword())
                        }
                        Icon { name: "chevron_right"; color: Shell.theme.onSurfaceVariant }
                    }
                }

                BackupCard {
                    objectName: "icloudCard"
                    visible: backup.icloudAvailable
                    title: qsTrId("icloud")
                    iconName: "cloud"
                    trailing: StoreSwitch {
                        objectName: "icloudSwitch"
                        name: qsTrId("icloud")
                        prop: icloudSync
                        validator: (v, answer) => root.checkSwitch("icloud", v, answer)
                    }
                }

                BackupCard {
                    objectName: "webdavCard"
                    title: qsTrId("webdavTitle")
                    iconName: "cloud"
                    foldable: true
                    expanded: true
                    BackupRow {
                        objectName: "webdavSettingsRow"
                        iconName: "settings"
                        title: qsTrId("setting")
                        onClicked: webdavDialog.openWithStored()
                        Icon { name: "chevron_right"; color: Shell.theme.onSurfaceVariant }
                    }
                    BackupRow {
                        objectName: "webdavAutoRow"
                        iconName: "swapVert"
                        title: qsTrId("auto")
                        subtitle: webdavSync.value && !backup.hasBackupPassword ? qsTrId("syncUnencrypted") : ""
                        acts: false
                        StoreSwitch {
                            id: webdavSwitch
                            objectName: "webdavSwitch"
                            name: qsTrId("auto")
                            prop: webdavSync
                            validator: (v, answer) => root.checkSwitch("webdav", v, answer)
                        }
                    }
                    BackupRow {
                        objectName: "webdavManualRow"
                        iconName: "open"
                        title: qsTrId("manual")
                        acts: false
                        BusyIndicator {
                            objectName: "webdavBusy"
                            width: 32
                            height: 32
                            visible: backup.webdavBusy
                            running: visible
                            Material.accent: Shell.theme.primary
                            Accessible.name: qsTrId("manual")
                        }
                        Button {
                            objectName: "webdavRestoreButton"
                            visible: !backup.webdavBusy
                            text: qsTrId("restore")
                            flat: true
                            font.capitalization: Font.MixedCase
                            Material.foreground: Shell.theme.primary
                            Accessible.name: text
                            onClicked: backup.manualRestoreList()
                        }
                        Button {
                            objectName: "webdavBackupButton"
                            visible: !backup.webdavBusy
                            text: qsTrId("backup")
                            flat: true
                            font.capitalization: Font.MixedCase
                            Material.foreground: Shell.theme.primary
                            Accessible.name: text
                            onClicked: backup.manualBackup()
                        }
                    }
                }

                BackupCard {
                    objectName: "fileCard"
                    title: qsTrId("file")
                    iconName: "file"
                    foldable: true
                    BackupRow {
                        objectName: "fileBackupRow"
                        iconName: "save"
                        title: qsTrId("backup")
                        onClicked: root.startBackup("file")
                    }
                    BackupRow {
                        objectName: "fileRestoreRow"
                        iconName: "restore"
                        title: qsTrId("restore")
                        onClicked: openDialog.open()
                    }
                }

                BackupCard {
                    objectName: "clipboardCard"
                    title: qsTrId("clipboard")
                    iconName: "paste"
                    foldable: true
                    BackupRow {
                        objectName: "clipboardBackupRow"
                        iconName: "save"
                        title: qsTrId("backup")
                        onClicked: root.startBackup("clipboard")
                    }
                    BackupRow {
                        objectName: "clipboardRestoreRow"
                        iconName: "restore"
                        title: qsTrId("restore")
                        onClicked: backup.restoreClipboard()
                    }
                }
            }

            ColumnLayout {
                objectName: "importGroup"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                spacing: 10

                GroupTitle { text: qsTrId("import") }

                BackupCard {
                    objectName: "importCard"
                    BackupRow {
                        objectName: "importServerRow"
                        iconName: "server"
                        title: qsTrId("server")
                        onClicked: root.startImport("server")
                    }
                    BackupRow {
                        objectName: "importSnippetRow"
                        iconName: "snippet"
                        title: qsTrId("snippet")
                        onClicked: root.startImport("snippet")
                    }
                }
            }
        }
    }

    component GroupTitle: Label {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.topMargin: 4
        font.pixelSize: 14
        font.weight: Font.Medium
        color: Shell.theme.primary
        Accessible.name: text
    }

    WebdavDialog {
        id: webdavDialog
        parent: Overlay.overlay
        model: backup
    }

    // With no backup password, before a sync switch uploads in the clear.
    BaseDialog {
        id: clearDialog
        objectName: "syncInClearDialog"
        parent: Overlay.overlay
        title: qsTrId("attention")
        onFinished: value => {
            if (value === "set") {
                root.passwordPurpose = "sync"
                root.askPassword("")
            } else if (value === "go") {
                backup.syncSwitch(root.pendingSwitch ? root.pendingSwitch.which : "webdav")
            } else {
                root.answerSwitch(false)
            }
        }
        Label {
            width: clearDialog.availableWidth
            // Laid out only while shown: a long wrapped text measured in a
            // dialog that is not yet sized loops its height.
            text: clearDialog.visible ? qsTrId("syncInClear") : ""
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        // Three actions may not fit one line on a phone: they stack.
        footer: StackedActions {
            Button {
                objectName: "setPasswordButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("setPassword"); flat: true; Accessible.name: text
                onClicked: clearDialog.answer("set")
            }
            Button {
                objectName: "uploadClearButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("uploadUnencrypted"); flat: true; Accessible.name: text
                onClicked: clearDialog.answer("go")
            }
            Button {
                objectName: "cancelButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("cancel"); flat: true; Accessible.name: text
                onClicked: clearDialog.answer(undefined)
            }
        }
    }

    // A stored backup password: use it, or type another.
    BaseDialog {
        id: passwordChoice
        objectName: "backupPasswordChoice"
        parent: Overlay.overlay
        title: qsTrId("backupPassword")
        onFinished: value => {
            if (value === "stored") root.passwordGiven(backup.storedBackupPassword())
            else if (value === "custom") root.askPassword(backup.storedBackupPassword())
            else root.passwordCancelled()
        }
        Label {
            width: parent.width
            text: qsTrId("backupPasswordTip")
            wrapMode: Text.Wrap
            Accessible.name: text
        }
        footer: StackedActions {
            Button {
                objectName: "storedPasswordButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("backupPasswordSet"); flat: true; Accessible.name: text
                onClicked: passwordChoice.answer("stored")
            }
            Button {
                objectName: "customButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("custom"); flat: true; Accessible.name: text
                onClicked: passwordChoice.answer("custom")
            }
            Button {
                objectName: "cancelButton"
                Layout.alignment: Qt.AlignRight
                text: qsTrId("cancel"); flat: true; Accessible.name: text
                onClicked: passwordChoice.answer(undefined)
            }
        }
    }

    BaseDialog {
        id: passwordDialog
        objectName: "backupPasswordDialog"
        parent: Overlay.overlay
        property string initial
        title: root.passwordPurpose.startsWith("backup:") ? qsTrId("pwd") : qsTrId("backupPassword")
        footer: DialogButtons {}
        onOpened: {
            pwdField.text = initial
            pwdField.forceActiveFocus()
        }
        onAccepted: answer(pwdField.text)
        onFinished: value => {
            pwdField.text = ""
            if (typeof value === "string") root.passwordGiven(value)
            else root.passwordCancelled()
        }
        ColumnLayout {
            width: parent.width
            spacing: 12
            Label {
                Layout.fillWidth: true
                text: qsTrId("backupPasswordTip")
                color: Shell.theme.onSurfaceVariant
                wrapMode: Text.Wrap
                Accessible.name: text
            }
            TextField {
                id: pwdField
                objectName: "backupPasswordField"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                placeholderText: qsTrId("backupPassword")
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                Accessible.name: qsTrId("backupPassword")
                onAccepted: passwordDialog.accept()
            }
        }
    }

    // One name of the WebDAV folder to restore.
    BaseDialog {
        id: restoreChoice
        objectName: "restoreChoiceDialog"
        parent: Overlay.overlay
        property var names: []
        property string picked: ""
        title: qsTrId("restore")
        footer: DialogButtons {}
        onAccepted: answer(picked)
        onFinished: value => backup.manualRestore(typeof value === "string" ? value : "")
        ListView {
            width: parent.width
            implicitHeight: Math.min(contentHeight, 320)
            clip: true
            model: restoreChoice.names
            delegate: RadioDelegate {
                required property string modelData
                width: ListView.view.width
                text: modelData
                checked: restoreChoice.picked === modelData
                Accessible.name: modelData
                onClicked: restoreChoice.picked = modelData
            }
        }
    }

    BaseDialog {
        id: importDialog
        objectName: "importDialog"
        parent: Overlay.overlay
        title: (root.importKind === "snippet" ? qsTrId("snippet") : qsTrId("server")) + " - " + qsTrId("import")
        onFinished: value => {
            if (value === "file") importFileDialog.open()
            else if (value === "network") root.show(fetchDialog)
            else if (value === "clipboard") root.previewImport(backup.clipboardText())
            else if (value === "example") {
                messageDialog.title = qsTrId("example")
                messageDialog.text = backup.importExample(root.importKind)
                messageDialog.copyable = true
                root.show(messageDialog)
            }
        }
        ColumnLayout {
            width: parent.width
            spacing: 0
            Repeater {
                model: [["file", "file_open", qsTrId("file")], ["network", "cloud", qsTrId("network")],
                        ["clipboard", "paste", qsTrId("clipboard")], ["example", "code", qsTrId("example")]]
                BackupRow {
                    required property var modelData
                    objectName: "import_" + modelData[0]
                    iconName: modelData[1]
                    title: modelData[2]
                    onClicked: importDialog.answer(modelData[0])
                }
            }
        }
    }

    // An import fetched from an address, with request headers.
    BaseDialog {
        id: fetchDialog
        objectName: "importFetchDialog"
        parent: Overlay.overlay
        title: qsTrId("network")
        footer: DialogButtons {}
        onOpened: fetchUrl.focusField()
        onAccepted: answer(true)
        onFinished: value => { if (value === true) backup.fetchImport(fetchUrl.text, fetchHeaders.text) }
        ColumnLayout {
            width: parent.width
            spacing: 12
            EditField {
                id: fetchUrl
                objectName: "importUrlField"
                label: qsTrId("url")
                hint: "https://"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: fetchHeaders.forceActiveFocus()
            }
            Label {
                text: qsTrId("headers")
                font.pixelSize: 12
                color: Shell.theme.onSurfaceVariant
            }
            TextArea {
                id: fetchHeaders
                objectName: "importHeadersField"
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                placeholderText: "key1: value1\nkey2: value2"
                wrapMode: TextEdit.WrapAnywhere
                Accessible.name: qsTrId("headers")
            }
        }
    }

    BaseDialog {
        id: importConfirm
        objectName: "importConfirmDialog"
        parent: Overlay.overlay
        property string text
        footer: DialogButtons {}
        onAccepted: answer(true)
        onFinished: value => { if (value === true) backup.applyImport() }
        Label {
            width: parent.width
            text: importConfirm.text
            wrapMode: Text.Wrap
            Accessible.name: text
        }
    }

    // Errors of an import, and the example record.
    BaseDialog {
        id: messageDialog
        objectName: "backupMessageDialog"
        parent: Overlay.overlay
        property string text
        property bool copyable: false
        onFinished: copyable = false
        footer: DialogButtonBox {
            alignment: Qt.AlignRight
            Button {
                objectName: "copyButton"
                visible: messageDialog.copyable
                text: qsTrId("copy"); flat: true; Accessible.name: text
                onClicked: backup.copyText(messageDialog.text)
            }
            Button {
                objectName: "okButton"
                text: qsTrId("ok"); flat: true; Accessible.name: text
                onClicked: messageDialog.answer(true)
            }
        }
        ScrollView {
            width: parent.width
            implicitHeight: Math.min(messageText.implicitHeight, 360)
            Label {
                id: messageText
                width: messageDialog.availableWidth
                text: messageDialog.text
                wrapMode: messageDialog.copyable ? Text.NoWrap : Text.Wrap
                font.family: messageDialog.copyable ? "monospace" : Qt.application.font.family
                textFormat: Text.PlainText
                Accessible.name: text
            }
        }
    }

    FileDialog {
        id: openDialog
        title: qsTrId("restore")
        onAccepted: backup.restoreFile(selectedFile)
    }
    FileDialog {
        id: saveDialog
        property string sourcePath
        title: qsTrId("backup")
        fileMode: FileDialog.SaveFile
        onAccepted: backup.saveBackupAs(sourcePath, selectedFile)
    }
    FileDialog {
        id: importFileDialog
        title: qsTrId("import")
        onAccepted: root.previewImport(backup.readImportFile(selectedFile))
    }
}
