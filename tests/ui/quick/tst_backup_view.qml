import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The backup screen without a WebDAV server: the auto switch refuses with
// empty settings, and a manual transfer shows the spinner in place of the
// Manual row's buttons until it ends.
Item {
    id: root
    width: 1200
    height: 900

    Component { id: viewComponent; BackupView {} }
    SignalSpy { id: snacks; target: Shell.dialogs; signalName: "snackRequested" }

    TestCase {
        name: "BackupView"
        when: windowShown

        function init() {
            Shell.dialogs.attachHost(true)
            snacks.clear()
        }
        function cleanup() { Shell.dialogs.attachHost(false) }

        function makeView(width) {
            const view = createTemporaryObject(viewComponent, root, { width: width, height: 900 })
            verify(view)
            return view
        }

        function test_autoSwitchRefusesWithEmptySettings() {
            const view = makeView(600)
            const sw = findChild(view, "webdavSwitch")
            verify(sw)
            tryCompare(sw.control, "visible", true)
            mouseClick(sw.control)
            compare(sw.control.checked, false)
            compare(sw.applying, false)
            compare(snacks.count, 1)
            compare(snacks.signalArguments[0][0], "WebDav setting is empty")
        }

        function test_manualTransferShowsTheSpinner() {
            const view = makeView(600)
            const button = findChild(view, "webdavBackupButton")
            const busy = findChild(view, "webdavBusy")
            verify(button.visible)
            verify(!busy.visible)
            mouseClick(button)
            compare(view.model.webdavBusy, true)
            verify(busy.visible)
            verify(!button.visible)
            verify(!findChild(view, "webdavRestoreButton").visible)
            // Without settings the upload fails at once and the row comes back.
            tryCompare(view.model, "webdavBusy", false, 10000)
            verify(button.visible)
        }

        function test_twoColumnsOnWideScreens_data() {
            return [{ tag: "phone", width: 400, sideBySide: false }, { tag: "desktop", width: 1200, sideBySide: true }]
        }
        function test_twoColumnsOnWideScreens(data) {
            const view = makeView(data.width)
            const sync = findChild(view, "syncGroup")
            const imports = findChild(view, "importGroup")
            waitForRendering(view)
            compare(imports.y === sync.y && imports.x > sync.x, data.sideBySide)
            compare(findChild(view, "icloudCard").visible, false, "no cloud drive here")
        }
    }
}
