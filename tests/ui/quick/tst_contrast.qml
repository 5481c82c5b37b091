import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Corvane

// Every text of the shell's pages and dialogs stands out from what is behind
// it by at least 4.5:1, in the five theme modes (the two that follow the
// system with the system light and dark).
Item {
    id: root
    width: 1400
    height: 900

    // As the app window sets them.
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.primary: Shell.theme.primary
    Material.background: Shell.theme.pageBackground
    Material.foreground: Shell.theme.onSurface

    Component { id: homePage; HomePage {} }
    Component { id: settingsPage; SettingsStandInPage {} }
    Component { id: lockPage; LockPage {} }
    Component { id: placeholderPage; PlaceholderPage { routeName: "#server"; routePath: "/servers/edit" } }
    Component { id: passwordDialog; PasswordDialog {} }
    Component { id: confirmDialog; ConfirmDialog {} }
    Component { id: errorDialog; ErrorDialog {} }
    Component { id: snackBar; SnackBar {} }

    TestCase {
        name: "Contrast"
        when: windowShown

        function cleanup() {
            Shell.settings.themeMode = 0
            Shell.theme.setSystemDark(false)
        }

        function modes() {
            const out = []
            for (let mode = 0; mode <= 4; ++mode) {
                for (const dark of [false, true])
                    out.push({ tag: "mode " + mode + (dark ? ", system dark" : ", system light"), mode: mode, dark: dark })
            }
            return out
        }

        function apply(data) {
            Shell.settings.themeMode = data.mode
            Shell.theme.setSystemDark(data.dark)
        }

        function expectReadable(item, what) {
            const low = Contrast.lowContrastTexts(item, Shell.theme.pageBackground, 4.5)
            verify(low.length === 0, what + ": " + low.join("; "))
        }

        function openDialog(component, args) {
            const dialog = createTemporaryObject(component, root, { args: args })
            verify(dialog)
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_pages_data() { return modes() }
        function test_pages(data) {
            apply(data)
            for (const [component, name, w] of [[homePage, "home", 390], [homePage, "home", 1400],
                                                 [settingsPage, "settings", 600], [placeholderPage, "placeholder", 600]]) {
                const page = createTemporaryObject(component, root, { width: w, height: 800 })
                verify(page, name)
                expectReadable(page, name + " at " + w)
            }
            const snack = createTemporaryObject(snackBar, root, { text: "Copied", opacity: 1 })
            expectReadable(snack, "snack bar")
        }

        function test_lockPage_data() { return modes() }
        function test_lockPage(data) {
            apply(data)
            const page = createTemporaryObject(lockPage, root, { width: 600, height: 800 })
            expectReadable(page, "lock")
            // The failure text is drawn in the error colour.
            TestHooks.answerAuth(false)
            expectReadable(page, "lock after a failure")
        }

        function test_dialogs_data() { return modes() }
        function test_dialogs(data) {
            apply(data)
            const dialogs = [
                [passwordDialog, { title: "Password", label: "web-1", initial: "" }],
                [confirmDialog, { title: "Delete", text: "Delete. Continue?" }],
                [errorDialog, { title: "Error", text: "SSHErr<Auth>: denied" }]
            ]
            for (const [component, args] of dialogs) {
                const dialog = openDialog(component, args)
                expectReadable(dialog.background.parent, args.title)
                dialog.close()
            }
            const settings = createTemporaryObject(settingsPage, root, { width: 600, height: 800, currentTab: 2 })
            const license = findChild(settings, "licenseDialog")
            verify(license)
            license.open()
            tryCompare(license, "opened", true)
            expectReadable(license.background.parent, "license")
            license.close()
        }
    }
}
