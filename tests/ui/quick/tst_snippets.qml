import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The snippet tab and edit screen over real stores and a real snippet
// provider.
Item {
    id: root
    width: 390
    height: 800

    AppContent {
        id: content
        anchors.fill: parent
    }

    Component {
        id: tabComponent
        SnippetTab {
            width: 390
            height: 700
        }
    }

    SignalSpy {
        id: snackSpy
        target: Shell.dialogs
        signalName: "snackRequested"
    }

    TestCase {
        name: "Snippets"
        when: windowShown

        function snippet(name, script, tags, note) {
            return JSON.stringify({ name: name, script: script, tags: tags || null, note: note || null,
                                    autoRunOn: null })
        }

        function init() {
            ServerEditFixture.setUp()
            snackSpy.clear()
        }

        function cleanup() {
            while (Shell.router.depth > 0)
                Shell.router.pop()
            tryCompare(content.stack, "depth", 1)
            ServerEditFixture.tearDown()
        }

        function openEdit(name) {
            verify(Shell.router.push("/snippets/edit", name))
            tryVerify(() => content.stack.currentItem && content.stack.currentItem.objectName === "snippetEditPage")
            const page = content.stack.currentItem
            tryCompare(page.StackView, "status", StackView.Active)
            return page
        }

        function field(page, name) {
            const f = findChild(page, name)
            verify(f, name)
            return f
        }

        function fill(page, name, script) {
            field(page, "nameField").text = name
            field(page, "scriptField").text = script
        }

        function names() {
            return ServerEditFixture.snippets().map(s => s.name)
        }

        function test_emptyFieldsKeepTheScreen_data() {
            return [
                { tag: "no name", name: "", script: "ls" },
                { tag: "no script", name: "list", script: "" },
                { tag: "neither", name: "", script: "" },
            ]
        }
        function test_emptyFieldsKeepTheScreen(data) {
            const page = openEdit()
            fill(page, data.name, data.script)
            field(page, "saveButton").clicked()
            compare(snackSpy.count, 1)
            compare(snackSpy.signalArguments[0][0], "Empty")
            compare(Shell.router.depth, 1)
            compare(names(), [])
        }

        function test_newSnippetLeavesEmptyPartsAbsent() {
            const page = openEdit()
            fill(page, "uptime", "uptime${enter}")
            field(page, "saveButton").clicked()
            tryCompare(Shell.router, "depth", 0)
            const saved = ServerEditFixture.snippets()
            compare(saved.length, 1)
            compare(saved[0].script, "uptime${enter}")
            compare(saved[0].note, null)
            compare(saved[0].tags, null)
            compare(saved[0].autoRunOn, null)
        }

        function test_editKeepsNoteTagsAndServers() {
            const id = ServerEditFixture.addServer(JSON.stringify({ name: "web", ip: "127.0.0.1", port: 22,
                                                                    user: "ops", id: "w1" }))
            ServerEditFixture.addSnippet(snippet("top", "top", ["mon"], "watch it"))
            const page = openEdit("top")
            compare(field(page, "noteField").text, "watch it")
            const model = field(page, "editModel")
            compare(model.tags, ["mon"])
            model.addTag("cpu")
            findChild(page, "autoRunRow").clicked()
            const dialog = findChild(page, "autoRunDialog")
            tryCompare(dialog, "opened", true)
            const box = findChild(dialog.contentItem, "autoRun_" + id)
            verify(box)
            mouseClick(box)
            verify(box.checked)
            dialog.accept()
            compare(model.autoRunText, "web")
            field(page, "saveButton").clicked()
            tryCompare(Shell.router, "depth", 0)
            const saved = ServerEditFixture.snippets()[0]
            compare(saved.note, "watch it")
            compare(saved.tags, ["mon", "cpu"])
            compare(saved.autoRunOn, [id])
        }

        // A name is the snippet's store key: taking another snippet's name
        // would overwrite it.
        function test_takenNameIsRefused_data() {
            return [
                { tag: "rename", open: "a" },
                { tag: "add", open: undefined },
            ]
        }
        function test_takenNameIsRefused(data) {
            ServerEditFixture.addSnippet(snippet("a", "echo a"))
            ServerEditFixture.addSnippet(snippet("b", "echo b"))
            const page = openEdit(data.open)
            fill(page, "b", "echo new")
            field(page, "saveButton").clicked()
            compare(snackSpy.count, 1)
            compare(snackSpy.signalArguments[0][0], 'A snippet named "b" already exists. Choose another name.')
            compare(Shell.router.depth, 1)
            compare(ServerEditFixture.snippets().map(s => s.script), ["echo a", "echo b"])
            compare(ServerEditFixture.storedSnippetNames(), ["a", "b"])
        }

        function test_renameMovesTheStoreEntry() {
            ServerEditFixture.addSnippet(snippet("a", "echo a"))
            const page = openEdit("a")
            field(page, "nameField").text = "a2"
            field(page, "saveButton").clicked()
            tryCompare(Shell.router, "depth", 0)
            compare(ServerEditFixture.storedSnippetNames(), ["a2"])
        }

        function test_deleteAsksFirst() {
            ServerEditFixture.addSnippet(snippet("doomed", "rm x"))
            const page = openEdit("doomed")
            const del = field(page, "deleteButton")
            verify(del.visible)
            del.clicked()
            const dialog = findChild(page, "deleteDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text, "Delete Snippet(doomed). Continue?")
            dialog.accept()
            tryCompare(Shell.router, "depth", 0)
            compare(names(), [])
            compare(ServerEditFixture.storedSnippetNames(), [])
        }

        function test_helpCardFitsItsText() {
            const page = openEdit()
            const text = field(page, "helpText")
            verify(text.text.indexOf("`${ctrl+?}`") >= 0)
            verify(field(page, "helpCard").height < text.contentHeight + 40)
        }

        function test_escapeLeaves() {
            openEdit()
            keyClick(Qt.Key_Escape)
            tryCompare(Shell.router, "depth", 0)
        }

        function test_listFiltersByTag() {
            ServerEditFixture.addSnippet(snippet("a", "echo a", ["x"]))
            ServerEditFixture.addSnippet(snippet("b", "echo b", ["x", "y"]))
            ServerEditFixture.addSnippet(snippet("c", "echo c", null, "the note"))
            const tab = createTemporaryObject(tabComponent, root)
            const list = tab.model
            compare(list.tags, ["x", "y"])
            compare(list.count, 3)
            verify(!findChild(tab, "snippetEmpty").visible)
            findChild(tab, "chip_y").clicked()
            compare(list.selectedTag, "y")
            compare(list.count, 1)
            findChild(tab, "chip_x").clicked()
            compare(list.count, 2)
            findChild(tab, "chip_all").clicked()
            compare(list.count, 3)
            // The note stands in for the script.
            const grid = findChild(tab, "snippetGrid")
            tryVerify(() => grid.itemAtIndex(2) !== null)
            compare(grid.itemAtIndex(2).body, "the note")
            compare(grid.itemAtIndex(0).body, "echo a")
        }

        function test_emptyListSaysSo() {
            const tab = createTemporaryObject(tabComponent, root)
            verify(findChild(tab, "snippetEmpty").visible)
            verify(!findChild(tab, "snippetTagChips").visible)
        }

        function test_cellOpensTheSnippet() {
            ServerEditFixture.addSnippet(snippet("a", "echo a"))
            const tab = createTemporaryObject(tabComponent, root)
            const grid = findChild(tab, "snippetGrid")
            tryVerify(() => grid.itemAtIndex(0) !== null)
            grid.itemAtIndex(0).clicked()
            tryVerify(() => content.stack.currentItem && content.stack.currentItem.objectName === "snippetEditPage")
            compare(findChild(content.stack.currentItem, "nameField").text, "a")
        }
    }
}
