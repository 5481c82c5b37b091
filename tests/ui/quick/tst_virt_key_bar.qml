import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The terminal's virtual key bar and its settings screen.
Item {
    id: root
    width: 390
    height: 800

    AppContent {
        id: content
        anchors.fill: parent
    }

    VirtKeyBarModel { id: keys }
    QtObject {
        id: mods
        property bool ctrl: false
        property bool alt: false
        property bool shift: false
    }

    VirtKeyBar {
        id: bar
        y: 600
        width: 350
        height: 74
        model: keys
        modifiers: mods
        dark: true
    }

    SignalSpy {
        id: triggered
        target: bar
        signalName: "triggered"
    }
    SignalSpy {
        id: snackSpy
        target: Shell.dialogs
        signalName: "snackRequested"
    }

    TestCase {
        name: "VirtKeyBar"
        when: windowShown

        // esc alt home up end sftp snippet | tab ctrl left
        readonly property var tenKeys: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]

        function init() {
            keys.setKeys(tenKeys, false)
            mods.ctrl = false
            triggered.clear()
        }

        function test_rowsOfSeven() {
            compare(keys.rows.length, 2)
            compare(keys.rows[0].length, 7)
            compare(keys.rows[1].length, 3)
            compare(keys.barHeight(false), 74)
            compare(keys.barHeight(true), 0)
            const esc = findChild(bar, "virtKey_esc")
            verify(esc)
            compare(esc.width, 50)
            compare(esc.height, 37)
            compare(esc.Accessible.name, "Esc")
        }

        function test_oneLine() {
            keys.setKeys(tenKeys, true)
            compare(keys.barHeight(false), 37)
            const tab = findChild(findChild(bar, "virtKeyLine"), "virtKey_tab")
            verify(tab)
            compare(tab.width, 175)
            compare(tab.height, 18.5)
        }

        function test_tapSendsTheKey_data() {
            return [{ tag: "esc", name: "virtKey_esc", key: 0 }, { tag: "ctrl", name: "virtKey_ctrl", key: 8 },
                    { tag: "snippet", name: "virtKey_snippet", key: 6 }]
        }
        function test_tapSendsTheKey(data) {
            mouseClick(findChild(bar, data.name))
            compare(triggered.count, 1)
            compare(triggered.signalArguments[0][0], data.key)
        }

        function test_modifierDrawnInPrimaryWhileOn() {
            const ctrl = findChild(bar, "virtKey_ctrl")
            verify(Qt.colorEqual(ctrl.ink, "white"))
            mods.ctrl = true
            verify(Qt.colorEqual(ctrl.ink, Shell.theme.primary))
        }

        function test_arrowRepeatsWhileHeld() {
            const up = findChild(bar, "virtKey_up")
            mousePress(up)
            wait(1000)
            mouseRelease(up)
            // Seven repeats in a second, plus the tap itself.
            verify(triggered.count >= 6 && triggered.count <= 9, "count " + triggered.count)
            for (let i = 0; i < triggered.count; ++i)
                compare(triggered.signalArguments[i][0], 3)
            const before = triggered.count
            wait(300)
            compare(triggered.count, before, "the repeat stops on release")
        }

        function test_noKeysNoBar() {
            keys.setKeys([], false)
            compare(keys.rows.length, 0)
            compare(keys.barHeight(false), 0)
        }

        function test_settingsScreen() {
            ServerEditFixture.setUp()
            Shell.router.push("/settings/ssh_virt_key")
            tryCompare(content.stack, "depth", 2)
            tryCompare(content.stack, "busy", false)
            const page = content.stack.currentItem
            compare(page.title, "Edit virtual keys")
            const list = findChild(page, "virtKeyList")
            compare(list.count, 45)
            compare(list.model.chosenCount, 15)
            list.model.setChosen(0, false)
            compare(list.model.chosenCount, 14)
            snackSpy.clear()
            verify(!list.model.moveRow(20, 2))
            compare(snackSpy.count, 1)
            compare(snackSpy.signalArguments[0][0], "Disabled")
            verify(list.model.moveRow(0, 2))
            Shell.router.pop()
            tryCompare(content.stack, "depth", 1)
            ServerEditFixture.tearDown()
        }
    }
}
