import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The key list and key edit screens over real stores and a real key
// provider, with keys made by ssh-keygen for the run.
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
        name: "PrivateKey"
        when: windowShown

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

        function openPage(path, arg, objectName) {
            verify(Shell.router.push(path, arg))
            tryVerify(() => content.stack.currentItem && content.stack.currentItem.objectName === objectName)
            const page = content.stack.currentItem
            tryCompare(page.StackView, "status", StackView.Active)
            return page
        }

        function openEditor(arg) {
            const page = openPage("/private_key/edit", arg, "privateKeyEditPage")
            return {
                page: page,
                model: findChild(page, "keyEditModel"),
                name: findChild(page, "keyNameField").field,
                key: findChild(page, "keyTextArea"),
                pwd: findChild(page, "keyPwdField").field,
                save: findChild(page, "saveKeyButton")
            }
        }

        function lastSnack() {
            return snackSpy.count > 0 ? snackSpy.signalArguments[snackSpy.count - 1][0] : ""
        }

        function test_encryptedKeyFileIsStoredDecrypted() {
            const file = ServerEditFixture.makeKeyFile("ed25519", "openssh", true)
            const e = openEditor(undefined)
            e.name.text = "laptop"
            e.page.takeFile(file)
            verify(e.key.text.startsWith("-----BEGIN OPENSSH PRIVATE KEY-----"))

            // Wrong pass phrase: the error, nothing stored, still here.
            e.pwd.text = "not it"
            mouseClick(e.save)
            tryCompare(e.model, "busy", false)
            tryVerify(() => snackSpy.count === 1)
            compare(lastSnack(), qsTrId("wrongPassphrase"))
            compare(ServerEditFixture.keyIds(), [])
            compare(content.stack.currentItem, e.page)

            e.pwd.text = ServerEditFixture.keyPassphrase()
            mouseClick(e.save)
            verify(e.model.busy, "decrypting shows the progress indicator")
            verify(findChild(e.page, "keyBusy").visible)
            tryCompare(content.stack, "depth", 1)
            compare(ServerEditFixture.keyIds(), ["laptop"])
            verify(ServerEditFixture.keyIsPlain("laptop"))
        }

        function test_windowsLineEndsAreStoredAsLineFeeds() {
            const file = ServerEditFixture.makeKeyFile("ecdsa", "pem", false)
            const e = openEditor(undefined)
            e.page.takeFile(file)
            e.key.text = e.key.text.replace(/\n/g, "\r\n")
            e.name.text = "crlf"
            mouseClick(e.save)
            tryCompare(content.stack, "depth", 1)
            verify(ServerEditFixture.keyIsPlain("crlf"))
        }

        function test_emptyFieldsAndTextsThatAreNoKey_data() {
            return [
                { tag: "no name", name: "", key: "x", snack: qsTrId("empty") },
                { tag: "blank key", name: "k", key: " \n ", snack: qsTrId("empty") },
                { tag: "not a key", name: "k", key: "hello", snack: qsTrId("notPrivateKey") }
            ]
        }
        function test_emptyFieldsAndTextsThatAreNoKey(data) {
            const e = openEditor(undefined)
            e.name.text = data.name
            e.key.text = data.key
            mouseClick(e.save)
            tryVerify(() => snackSpy.count === 1)
            compare(lastSnack(), data.snack)
            tryCompare(e.model, "busy", false)
            compare(ServerEditFixture.keyIds(), [])
            compare(content.stack.currentItem, e.page)
        }

        function test_fileSizeLimit() {
            const e = openEditor(undefined)
            const head = "-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n-----END OPENSSH PRIVATE KEY-----"
            e.page.takeFile(ServerEditFixture.writeFile("at", head, 20480))
            compare(e.key.text, head)
            compare(snackSpy.count, 0)
            const big = ServerEditFixture.writeFile("big", head, 20481)
            e.page.takeFile(big)
            compare(e.key.text, head, "the key field is unchanged")
            compare(lastSnack(), "File '" + big + "' too large 20 KB, max 20 KB")
            e.page.takeFile(big + ".none")
            compare(lastSnack(), big + ".none not exist")
        }

        function test_renameOntoATakenNameIsRefused() {
            const a = ServerEditFixture.makeKeyFile("ed25519", "openssh", false)
            const b = ServerEditFixture.makeKeyFile("rsa", "pkcs8", false)
            for (const [name, file] of [["a", a], ["b", b]]) {
                const e = openEditor(undefined)
                e.name.text = name
                e.page.takeFile(file)
                mouseClick(e.save)
                tryCompare(content.stack, "depth", 1)
            }
            compare(ServerEditFixture.keyIds(), ["a", "b"])
            const e = openEditor("a")
            compare(e.name.text, "a")
            e.name.text = "b"
            mouseClick(e.save)
            tryVerify(() => snackSpy.count === 1)
            compare(lastSnack(), qsTrId("keyNameTaken").arg("b"))
            compare(ServerEditFixture.keyIds(), ["a", "b"])
            e.name.text = "c"
            mouseClick(e.save)
            tryCompare(content.stack, "depth", 1)
            compare(ServerEditFixture.keyIds(), ["b", "c"])
        }

        function test_deletingAKeyInUseNamesItsServers() {
            ServerEditFixture.addKey("ops", "-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n-----END OPENSSH PRIVATE KEY-----")
            ServerEditFixture.addServer(JSON.stringify({ name: "web-1", ip: "192.0.2.1", port: 22, user: "u",
                                                          pubKeyId: "ops", id: "w1" }))
            const e = openEditor("ops")
            const del = findChild(e.page, "deleteKeyButton")
            verify(del.visible)
            mouseClick(del)
            const dialog = findChild(e.page, "deleteKeyDialog")
            tryCompare(dialog, "opened", true)
            verify(dialog.text.indexOf("(ops)") > 0)
            verify(dialog.text.indexOf(qsTrId("keyUsedBy").arg("web-1")) > 0, dialog.text)
            mouseClick(findChild(dialog, "okButton"))
            tryCompare(content.stack, "depth", 1)
            compare(ServerEditFixture.keyIds(), [])
        }

        function test_listShowsKeysAndOffersTheSystemKey() {
            ServerEditFixture.makeHome(["id_rsa"], true)
            const page = openPage("/private_key", undefined, "privateKeyListPage")
            const dialog = findChild(page, "systemKeyDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.files.length, 1)
            mouseClick(findChild(dialog, "offerOkButton"))
            tryVerify(() => content.stack.currentItem.objectName === "privateKeyEditPage")
            compare(findChild(content.stack.currentItem, "keyNameField").text, "system")
            Shell.router.pop()
            tryCompare(content.stack, "depth", 2)

            ServerEditFixture.addKey("laptop", "-----BEGIN OPENSSH PRIVATE KEY-----\nA\n-----END OPENSSH PRIVATE KEY-----")
            ServerEditFixture.addKey("pasted", "one line")
            const list = findChild(page, "keyListView")
            tryCompare(list, "count", 2)
            compare(findChild(page, "emptyKeysLabel").visible, false)
            compare(list.itemAtIndex(0).Accessible.name, "laptop, OPENSSH")
            compare(list.itemAtIndex(1).Accessible.name, "pasted, " + qsTrId("unknown"))
        }

        function test_settingsTabAndServerEditFollowTheProvider() {
            const settings = openPage("/settings", undefined, "settingsPage")
            settings.currentTab = 1
            const tab = findChild(settings, "keysTab")
            tryVerify(() => tab.item !== null)
            tryCompare(findChild(tab.item, "emptyKeysLabel"), "visible", true)
            ServerEditFixture.addKey("k1", "-----BEGIN OPENSSH PRIVATE KEY-----\nA\n-----END OPENSSH PRIVATE KEY-----")
            tryCompare(findChild(tab.item, "keyListView"), "count", 1)
            Shell.router.pop()
            tryCompare(content.stack, "depth", 1)

            const edit = openPage("/servers/edit", undefined, "serverEditPage")
            const model = findChild(edit, "editModel")
            compare(model.keys.length, 1)
            ServerEditFixture.addKey("k2", "-----BEGIN OPENSSH PRIVATE KEY-----\nB\n-----END OPENSSH PRIVATE KEY-----")
            compare(model.keys.length, 2, "the server form's key list follows the provider")
        }
    }
}
