import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Corvane

// The server edit screen and the two order screens over real stores and a
// real server provider (connections refused inside the process).
Item {
    id: root
    width: 390
    height: 800

    // As the app window sets them.
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.primary: Shell.theme.primary
    Material.background: Shell.theme.pageBackground
    Material.foreground: Shell.theme.onSurface

    AppContent {
        id: content
        anchors.fill: parent
    }

    SignalSpy {
        id: snackSpy
        target: Shell.dialogs
        signalName: "snackRequested"
    }
    SignalSpy {
        id: dialogSpy
        target: Shell.dialogs
        signalName: "requested"
    }

    TestCase {
        name: "ServerEdit"
        when: windowShown

        function record(id, name, jumpId) {
            const r = { name: name, ip: "127.0.0.1", port: 2222, user: "ops", id: id }
            if (jumpId) r.jumpId = jumpId
            return JSON.stringify(r)
        }

        function init() {
            ServerEditFixture.setUp()
            snackSpy.clear()
            dialogSpy.clear()
        }

        function cleanup() {
            while (Shell.router.depth > 0)
                Shell.router.pop()
            tryCompare(content.stack, "depth", 1)
            ServerEditFixture.tearDown()
        }

        function openPage(path, arg, objectName) {
            verify(Shell.router.push(path, arg))
            tryVerify(() => content.stack.currentItem && content.stack.currentItem.objectName === objectName)
            const page = content.stack.currentItem
            tryCompare(page.StackView, "status", StackView.Active)
            return page
        }

        function field(page, name) {
            const f = findChild(page, name)
            verify(f, name)
            return f
        }

        function acceptDialog(page, name) {
            const dialog = findChild(page, name)
            verify(dialog, name)
            tryCompare(dialog, "opened", true)
            dialog.accept()
        }

        function test_onlyAHostSavesAfterTheQuestion() {
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            field(page, "hostField").text = "127.0.0.9"
            field(page, "saveButton").clicked()
            acceptDialog(page, "noPwdDialog")
            tryCompare(Shell.router, "depth", 0)
            compare(ServerEditFixture.serverCount, 1)
            const saved = ServerEditFixture.lastServer()
            compare(saved.name, "127.0.0.9")
            compare(saved.user, "root")
            compare(saved.port, 22)
            verify(saved.id.length > 0)
            compare(saved.custom.pveIgnoreCert, false)
        }

        function test_emptyHostIsANotice() {
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            field(page, "saveButton").clicked()
            compare(snackSpy.count, 1)
            compare(snackSpy.signalArguments[0][0], "Empty Host")
            compare(Shell.router.depth, 1)
        }

        function test_badPortIsANotice() {
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            field(page, "hostField").text = "127.0.0.9"
            field(page, "portField").text = "70000"
            field(page, "pwdField").text = "pw"
            field(page, "saveButton").clicked()
            compare(snackSpy.count, 1)
            compare(snackSpy.signalArguments[0][0], "The port must be a whole number from 1 to 65535")
            compare(field(page, "userField").text, "root")
            compare(ServerEditFixture.serverCount, 0)
        }

        // A sample in an empty field is slanted and fainter than a typed
        // value, and every text of the form stays readable in each theme.
        function test_samplesStandApartFromTypedValuesAndStayReadable() {
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            page.moreOpen = true
            const user = field(page, "userField").field
            compare(user.placeholderText, "root")
            verify(user.font.italic)
            verify(!Qt.colorEqual(user.placeholderTextColor, user.color))
            user.text = "ops"
            verify(!user.font.italic)
            user.text = ""
            for (const mode of [1, 2, 3]) {
                Shell.settings.themeMode = mode
                // The page's colours fade over to the new theme.
                let low = []
                for (let i = 0; i < 40; ++i) {
                    low = Contrast.lowContrastTexts(page, Shell.theme.pageBackground, 4.5)
                    if (low.length === 0) break
                    wait(50)
                }
                verify(low.length === 0, "theme mode " + mode + ": " + low.join("; "))
            }
            Shell.settings.themeMode = 0
        }

        function test_editingFillsTheFormAndUpdates() {
            const id = ServerEditFixture.addServer(record("e1", "web", ""))
            const page = openPage("/servers/edit", id, "serverEditPage")
            tryCompare(field(page, "hostField"), "text", "127.0.0.1")
            compare(field(page, "portField").text, "2222")
            compare(field(page, "nameField").text, "web")
            field(page, "nameField").text = "web-renamed"
            field(page, "pwdField").text = "pw"
            field(page, "saveButton").clicked()
            tryCompare(Shell.router, "depth", 0)
            compare(ServerEditFixture.server(id).name, "web-renamed")
            compare(ServerEditFixture.serverCount, 1)
        }

        function test_deleteFromTheDetailScreenClosesBoth() {
            const id = ServerEditFixture.addServer(record("d1", "doomed", ""))
            verify(Shell.router.push("/servers/detail", id))
            let detailResult
            // What the detail screen does with the edit screen's result.
            verify(Shell.router.pushThen("/servers/edit", id, function(result) {
                detailResult = result
                if (result === true) Shell.router.pop()
            }))
            tryVerify(() => content.stack.currentItem.objectName === "serverEditPage")
            const page = content.stack.currentItem
            const del = findChild(page, "deleteButton")
            tryCompare(del, "visible", true)
            del.clicked()
            const dialog = findChild(page, "deleteDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.text, "Delete Server(doomed). Continue?")
            dialog.accept()
            tryCompare(Shell.router, "depth", 0)
            compare(detailResult, true)
            compare(ServerEditFixture.serverCount, 0)
        }

        function test_importingAnExistingServerIsADuplicate() {
            ServerEditFixture.addServer(record("dup1", "twin", ""))
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            const model = findChild(page, "editModel")
            page.fillTexts(model.importJson(record("dup1", "twin", "")))
            compare(field(page, "nameField").text, "twin")
            field(page, "pwdField").text = "pw"
            field(page, "saveButton").clicked()
            compare(snackSpy.count, 1)
            compare(snackSpy.signalArguments[0][0], "A server with the same ID already exists: dup1")
            compare(ServerEditFixture.serverCount, 1)

            // Text that is no record goes to the error dialog.
            verify(model.importJson("{\"name\": 1}").error.length > 0)
            compare(dialogSpy.count, 1)
            compare(dialogSpy.signalArguments[0][1], "error")
        }

        function test_wolPasswordWithoutMacFails() {
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            field(page, "hostField").text = "127.0.0.9"
            field(page, "pwdField").text = "pw"
            field(page, "wolPwdField").text = "00:11:22:33:44:55"
            field(page, "saveButton").clicked()
            compare(snackSpy.signalArguments[0][0], "Failure: Invalid MAC address")
        }

        function test_keyLoginWithoutKeyIsEmpty() {
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            field(page, "hostField").text = "127.0.0.9"
            field(page, "keyAuthSwitch").toggle()
            field(page, "keyAuthSwitch").toggled()
            verify(!field(page, "pwdField").visible)
            field(page, "saveButton").clicked()
            compare(snackSpy.signalArguments[0][0], "Empty")
        }

        function test_jumpChipsLeaveOutSelfAndJumpingServers() {
            ServerEditFixture.addServer(record("a", "alpha", ""))
            ServerEditFixture.addServer(record("b", "beta", "a"))
            ServerEditFixture.addServer(record("c", "gamma", ""))
            const page = openPage("/servers/edit", "a", "serverEditPage")
            const model = findChild(page, "editModel")
            tryCompare(model, "editing", true)
            compare(model.jumpChoices.map(c => c.id), ["c"])
        }

        function test_keyValueEditorResultReplacesTheCommands() {
            const page = openPage("/servers/edit", undefined, "serverEditPage")
            const model = findChild(page, "editModel")
            model.editCmds()
            tryVerify(() => content.stack.currentItem.objectName === "kvEditorPage")
            Shell.router.pop([{ key: "up", value: "uptime" }, { key: "df", value: "df -h" }])
            tryCompare(model, "cmdNames", "up,df")
            // Back without saving changes nothing.
            model.editCmds()
            tryVerify(() => content.stack.currentItem.objectName === "kvEditorPage")
            Shell.router.pop()
            tryVerify(() => content.stack.currentItem.objectName === "serverEditPage")
            compare(model.cmdNames, "up,df")
        }

        function test_serverOrderMovesWithTheKeyboard() {
            ServerEditFixture.addServer(record("a", "alpha", ""))
            ServerEditFixture.addServer(record("b", "beta", ""))
            ServerEditFixture.addServer(record("c", "gamma", ""))
            const page = openPage("/settings/order/server", undefined, "serverOrderPage")
            const list = findChild(page, "orderList")
            list.forceActiveFocus()
            list.currentIndex = 0
            keyClick(Qt.Key_Down, Qt.ControlModifier)
            compare(ServerEditFixture.order(), ["b", "a", "c"])
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Down, Qt.ControlModifier)
            compare(ServerEditFixture.order(), ["b", "c", "a"])
        }

        function test_detailCardsMoveOnlyAmongEnabled() {
            const page = openPage("/settings/order/server_detail", undefined, "detailCardOrderPage")
            const list = findChild(page, "cardList")
            list.forceActiveFocus()
            list.currentIndex = 0
            keyClick(Qt.Key_Down, Qt.ControlModifier)
            compare(ServerEditFixture.cardOrder().slice(0, 3), ["cpu", "about", "mem"])
            // Hide the last card, then try to move the card before it onto it.
            list.currentIndex = 12
            keyClick(Qt.Key_Space)
            compare(ServerEditFixture.cardOrder().length, 12)
            list.currentIndex = 11
            keyClick(Qt.Key_Down, Qt.ControlModifier)
            compare(snackSpy.signalArguments[snackSpy.count - 1][0], "Disabled")
            compare(ServerEditFixture.cardOrder().length, 12)
        }
    }
}
