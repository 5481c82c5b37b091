import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The text editor page over real files, and the permission switches.
Item {
    id: root
    width: 390
    height: 800

    AppContent {
        id: content
        anchors.fill: parent
    }

    SignalSpy {
        id: snackSpy
        target: Shell.dialogs
        signalName: "snackRequested"
    }

    Component {
        id: permComponent
        UnixPermEditor {}
    }

    TestCase {
        name: "Editor"
        when: windowShown

        property var saves: []
        property var results: []

        function init() {
            saves = []
            results = []
            snackSpy.clear()
        }

        function popupsClosed() {
            const items = root.Overlay.overlay.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].visible) return false
            }
            return true
        }

        function cleanup() {
            while (Shell.router.depth > 0)
                Shell.router.pop()
            tryCompare(content.stack, "depth", 1)
            // A dialog still closing would take the next test's clicks.
            tryVerify(() => popupsClosed())
        }

        function open(args) {
            const all = Object.assign({ onSave: ret => saves.push(ret) }, args)
            verify(Shell.router.pushThen("/editor", all, value => results.push(value)))
            tryVerify(() => content.stack.currentItem && content.stack.currentItem.objectName === "editorPage")
            const page = content.stack.currentItem
            tryCompare(page.StackView, "status", StackView.Active)
            return page
        }

        function openFile(name, text, extra) {
            const path = EditorFixture.write(name, text)
            verify(path !== "")
            const page = open(Object.assign({ path: path }, extra || {}))
            tryCompare(page.editor, "text", text)
            return page
        }

        function type(page, text) {
            page.editor.forceActiveFocus()
            page.editor.cursorPosition = page.editor.length
            keyClick(Qt.Key_End)
            for (const c of text)
                keyClick(c)
        }

        function clickNamed(page, name) {
            const item = findChild(page, name)
            verify(item, name)
            mouseClick(item)
        }

        function test_titleAndCaption() {
            let page = openFile("deploy.yml", "a: 1\nb: 2\n")
            compare(page.title, "deploy.yml")
            compare(page.language, "yaml")
            verify(page.subtitle.indexOf("yaml") === 0, page.subtitle)
            verify(page.subtitle.indexOf("3") > 0, page.subtitle)
            tryVerify(() => page.gutterLines.length === 3)
            compare(page.gutterLines.map(l => l.number), [1, 2, 3])
            Shell.router.pop()
            page = open({ text: "x", lang: "json", title: "Settings" })
            compare(page.title, "Settings")
            compare(page.language, "json")
            Shell.router.pop()
            page = open({ text: "x" })
            compare(page.title, qsTrId("unknown"))
            compare(page.language, "")
        }

        function test_savingAFileWritesItAndReports() {
            const page = openFile("notes.txt", "first\n")
            type(page, "second")
            verify(page.dirty)
            clickNamed(page, "saveButton")
            tryCompare(page, "dirty", false)
            compare(EditorFixture.read(page.path), "first\nsecond")
            compare(saves.length, 1)
            compare(saves[0].type, "path")
            compare(saves[0].value, page.path)
            compare(Shell.router.top, "/editor", "a save without closeAfterSave keeps the page")
            tryVerify(() => popupsClosed()) // the loading dialog's closing
            // Saved: the back button closes at once with the last save.
            clickNamed(page, "backButton")
            tryCompare(Shell.router, "depth", 0)
            compare(results.length, 1)
            compare(results[0].value, page.path)
        }

        function test_closeAfterSaveClosesWithTheText() {
            const page = open({ text: "a", closeAfterSave: true })
            type(page, "b")
            clickNamed(page, "saveButton")
            tryCompare(Shell.router, "depth", 0)
            compare(saves.length, 1)
            compare(saves[0].type, "text")
            compare(saves[0].value, "ab")
            compare(results[0].value, "ab")
        }

        function test_aFailedWriteKeepsThePageUnsaved() {
            // The file's folder goes away while it is open.
            const page = openFile("gone/notes.txt", "text")
            verify(EditorFixture.removeFolder("gone"))
            type(page, " more")
            clickNamed(page, "saveButton")
            tryCompare(snackSpy, "count", 1)
            compare(snackSpy.signalArguments[0][0], qsTrId("fail"))
            verify(page.dirty)
            compare(saves.length, 0)
            compare(Shell.router.top, "/editor")
            compare(EditorFixture.read(page.path), "")
        }

        function test_leavingAfterAnEditAsks_data() {
            return [
                { tag: "exit directly", button: "exitDirectlyButton", saved: "one" },
                { tag: "okay saves first", button: "okayButton", saved: "one two" },
            ]
        }
        function test_leavingAfterAnEditAsks(data) {
            const page = openFile("ask.txt", "one")
            type(page, " two")
            clickNamed(page, "backButton")
            const dialog = findChild(page, "leaveDialog")
            tryCompare(dialog, "opened", true)
            compare(Shell.router.top, "/editor")
            mouseClick(findChild(dialog, data.button))
            tryCompare(Shell.router, "depth", 0)
            compare(EditorFixture.read(page.path), data.saved)
        }

        function test_leavingAsksUntilSavedAndAfterLaterEdits() {
            const page = openFile("later.txt", "one")
            const dialog = findChild(page, "leaveDialog")
            clickNamed(page, "backButton")
            tryCompare(dialog, "opened", true)
            dialog.close()
            tryCompare(dialog, "visible", false)
            clickNamed(page, "saveButton")
            tryVerify(() => page.lastSave !== undefined)
            tryVerify(() => popupsClosed())
            type(page, " two")
            clickNamed(page, "backButton")
            tryCompare(dialog, "opened", true)
            mouseClick(findChild(dialog, "okayButton"))
            tryCompare(Shell.router, "depth", 0)
            compare(EditorFixture.read(page.path), "one two")
        }

        function test_findAndReplace() {
            const page = open({ text: "foo bar foo baz Foo" })
            clickNamed(page, "searchButton")
            const panel = findChild(page, "findPanel")
            tryCompare(panel, "visible", true)
            panel.query = "foo"
            verify(panel.find(false))
            compare(page.editor.selectionStart, 0)
            verify(panel.find(false))
            compare(page.editor.selectionStart, 8)
            verify(panel.find(true))
            compare(page.editor.selectionStart, 0)
            panel.replacement = "qux"
            panel.replaceOne()
            compare(page.editor.text, "qux bar foo baz Foo")
            compare(panel.replaceAll(), 2)
            compare(page.editor.text, "qux bar qux baz qux")
            panel.query = "nothing"
            verify(!panel.find(false))
        }

        function test_permissionSwitchesReportTheWholeMode_data() {
            return [
                { tag: "group write on 644", mode: 0o644, name: "perm_3_2", mode2: 0o664 },
                { tag: "user exec on 644", mode: 0o644, name: "perm_6_1", mode2: 0o744 },
                { tag: "other read off 755", mode: 0o755, name: "perm_0_4", mode2: 0o751 },
            ]
        }
        function test_permissionSwitchesReportTheWholeMode(data) {
            const editor = createTemporaryObject(permComponent, root, { mode: data.mode, z: 1000 })
            let reported = []
            editor.changed.connect(m => reported.push(m))
            const toggle = findChild(editor, data.name)
            verify(toggle, data.name)
            mouseClick(toggle)
            compare(reported, [data.mode2])
            compare(editor.mode, data.mode2)
            // The switch still follows the mode set from outside.
            editor.mode = data.mode
            compare(toggle.checked, (data.mode & (data.mode ^ data.mode2)) !== 0)
        }
    }
}
