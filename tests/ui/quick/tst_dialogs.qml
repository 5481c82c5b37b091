import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// What the shared dialogs show: the asking server above the password field
// and buttons in the app's language.
Item {
    id: root
    width: 800
    height: 800

    Component { id: passwordDialog; PasswordDialog {} }
    Component { id: confirmDialog; ConfirmDialog {} }
    Component { id: settingsPage; SettingsStandInPage {} }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function cleanup() { Shell.settings.locale = "" }

        function openDialog(component, args) {
            const dialog = createTemporaryObject(component, root, { args: args })
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        // A pre-filled field shows no placeholder, so the server is a label.
        function test_passwordDialogNamesTheServer() {
            const dialog = openDialog(passwordDialog, { title: "Password", label: "web-1", initial: "remembered" })
            const asker = findChild(dialog.contentItem, "passwordAsker")
            verify(asker, "no label for the asking server")
            verify(asker.visible)
            compare(asker.text, "web-1")
            compare(findChild(dialog.contentItem, "passwordField").text, "remembered")
        }

        function test_buttonsFollowTheLanguage_data() {
            return [
                { tag: "de", ok: "OK", cancel: "Abbrechen" },
                { tag: "id", ok: "OK", cancel: "Batal" },
                { tag: "ja", ok: "OK", cancel: "キャンセル" },
                { tag: "tr", ok: "Tamam", cancel: "İptal" },
                { tag: "en", ok: "OK", cancel: "Cancel" }
            ]
        }

        function test_buttonsFollowTheLanguage(data) {
            Shell.settings.locale = data.tag
            for (const component of [confirmDialog, passwordDialog]) {
                const dialog = openDialog(component, { title: "t", text: "x" })
                const cancel = findChild(dialog.footer, "cancelButton")
                verify(cancel, "no cancel button")
                compare(cancel.text, data.cancel)
                compare(findChild(dialog.footer, "okButton").text, data.ok)
                dialog.close()
            }
        }

        function test_licenseButtonOpensTheLicences() {
            const page = createTemporaryObject(settingsPage, root, { width: 600, height: 800, currentTab: 2 })
            const button = findChild(page, "licenseButton")
            tryVerify(() => button.width > 0)
            waitForRendering(page)
            mouseClick(button)
            tryCompare(findChild(page, "licenseDialog"), "opened", true)
        }
    }
}
