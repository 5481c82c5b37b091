import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The local file page over files made for each test: going into a folder
// and back, the file actions, the editor's size limit, deleting, and the
// picking mode handing the path back.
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

    TestCase {
        name: "LocalFiles"
        when: windowShown

        property string dir

        function init() {
            ServerEditFixture.setUp()
            snackSpy.clear()
            // A folder "home" holding ".ssh" with one file, and two files.
            ServerEditFixture.makeHome(["id_a"], false)
            ServerEditFixture.writeFile("notes.txt", "notes", 10)
            const big = ServerEditFixture.writeFile("big.log", "", 2 * 1024 * 1024)
            dir = big.substring(0, big.lastIndexOf("/"))
        }

        function cleanup() {
            while (Shell.router.depth > 0)
                Shell.router.pop()
            tryCompare(content.stack, "depth", 1)
            ServerEditFixture.tearDown()
        }

        function openPage(arg) {
            verify(Shell.router.push("/files/local", arg))
            tryVerify(() => content.stack.currentItem && content.stack.currentItem.objectName === "localFilePage")
            const page = content.stack.currentItem
            tryCompare(page.StackView, "status", StackView.Active)
            tryCompare(page.model, "loading", false)
            return page
        }

        function row(page, name) {
            let found = null
            tryVerify(() => (found = findChild(page, "fileRow_" + name)) !== null, 5000, name)
            return found
        }

        function test_intoAFolderAndBack() {
            const page = openPage({ initDir: dir })
            // At the root the path ends in the separator: no last segment.
            compare(page.title, qsTrId("file"))
            compare(page.model.canBack, false)
            verify(!findChild(page, "upRow"))
            mouseClick(row(page, "home"))
            tryCompare(page.model, "name", "home")
            compare(page.title, "home")
            mouseClick(row(page, ".ssh"))
            tryCompare(page.model, "path", dir + "/home/.ssh")
            verify(row(page, "id_a"))
            let up = null
            tryVerify(() => (up = findChild(page, "upRow")) !== null)
            mouseClick(up)
            tryCompare(page.model, "path", dir + "/home")
            tryCompare(page.model, "loading", false)
            mouseClick(findChild(page, "upRow"))
            tryCompare(page.model, "canBack", false)
        }

        function test_fileActionsAndTheEditorsLimit() {
            const page = openPage({ initDir: dir })
            page.showEdit = false
            mouseClick(row(page, "notes.txt"))
            const sheet = findChild(page, "fileActionsDialog")
            tryCompare(sheet, "opened", true)
            verify(!findChild(sheet.contentItem, "action_edit"))
            for (const action of ["rename", "delete", "upload", "open"])
                verify(findChild(sheet.contentItem, "action_" + action), action)
            sheet.close()
            tryCompare(sheet, "visible", false)

            // Folders: rename and delete only.
            mouseClick(row(page, "home"))
            tryCompare(page.model, "name", "home")
            page.model.update("..")
            tryCompare(page.model, "loading", false)
            page.openActions({ name: "home", path: dir + "/home", isDir: true })
            tryCompare(sheet, "opened", true)
            verify(!findChild(sheet.contentItem, "action_upload"))
            verify(findChild(sheet.contentItem, "action_rename"))
            sheet.close()
            tryCompare(sheet, "visible", false)

            // Phones offer Edit; a 2 MiB file is refused.
            page.showEdit = true
            mouseClick(row(page, "big.log"))
            tryCompare(sheet, "opened", true)
            let edit = null
            tryVerify(() => (edit = findChild(sheet.contentItem, "action_edit")) !== null)
            mouseClick(edit)
            const notice = findChild(page, "tooLargeDialog")
            tryCompare(notice, "opened", true)
            compare(notice.title, qsTrId("attention"))
            verify(notice.args.text.endsWith("max 1m"), notice.args.text)
            verify(notice.args.text.indexOf("big.log") >= 0)
            notice.close()
        }

        function test_renameToNothingAndDelete() {
            const page = openPage({ initDir: dir })
            page.askRename({ name: "notes.txt", path: dir + "/notes.txt", isDir: false })
            const rename = findChild(page, "renameDialog")
            tryCompare(rename, "opened", true)
            findChild(rename.contentItem, "renameField").text = ""
            rename.accept()
            tryVerify(() => snackSpy.count === 1)
            compare(snackSpy.signalArguments[0][0], qsTrId("empty"))

            page.askDelete({ name: "notes.txt", path: dir + "/notes.txt", isDir: false })
            const del = findChild(page, "deleteDialog")
            tryCompare(del, "opened", true)
            compare(del.args.text, qsTrId("askContinue").arg(qsTrId("delete") + " notes.txt"))
            del.accept()
            tryVerify(() => findChild(page, "fileRow_notes.txt") === null, 5000)
            verify(row(page, "big.log"))
        }

        function test_pickingModeReturnsThePath() {
            let picked = "none"
            verify(Shell.router.pushThen("/files/local", { isPickFile: true, initDir: dir },
                                         function(path) { picked = path }))
            tryVerify(() => content.stack.currentItem && content.stack.currentItem.objectName === "localFilePage")
            const page = content.stack.currentItem
            tryCompare(page.StackView, "status", StackView.Active)
            verify(!findChild(page, "importButton").visible)
            verify(!findChild(page, "missionButton").visible)
            mouseClick(row(page, "notes.txt"))
            const pick = findChild(page, "pickDialog")
            tryCompare(pick, "opened", true)
            pick.accept()
            tryCompare(content.stack, "depth", 1)
            compare(picked, dir + "/notes.txt")
        }
    }
}
