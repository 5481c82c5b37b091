import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The route stack, its observer, the lock gate and the shared dialogs.
Item {
    id: root
    width: 900
    height: 700

    AppContent {
        id: content
        anchors.fill: parent
    }

    SignalSpy {
        id: observerSpy
        target: Shell.router.observer
        signalName: "changed"
    }

    TestCase {
        name: "Routes"
        when: windowShown

        function cleanup() {
            Shell.settings.useBioAuth = false
            while (Shell.router.depth > 0) {
                if (!Shell.router.pop()) {
                    // The lock: only authentication closes it.
                    TestHooks.answerAuth(true)
                }
            }
            tryCompare(content.stack, "depth", 1)
        }

        function test_everyRouteLoads_data() {
            return [
                { path: "/settings" }, { path: "/settings/android" }, { path: "/settings/ios" },
                { path: "/settings/order/server" }, { path: "/settings/order/server_detail" },
                { path: "/setting/seq/srv_func" }, { path: "/settings/ssh_virt_key" },
                { path: "/servers/edit" }, { path: "/servers/detail", arg: { id: "s1" } },
                { path: "/ssh/page", arg: {} }, { path: "/sftp", arg: {} }, { path: "/sftp/mission" },
                { path: "/files/local" }, { path: "/editor", arg: {} }, { path: "/container", arg: {} },
                { path: "/process", arg: {} }, { path: "/systemd", arg: {} }, { path: "/iperf", arg: {} },
                { path: "/pve", arg: {} }, { path: "/snippets/edit" }, { path: "/private_key" },
                { path: "/private_key/edit" },
                { path: "/kv_editor", arg: {} }, { path: "/barcode_scan", arg: {} }, { path: "/debug" }
            ]
        }

        function test_everyRouteLoads(data) {
            verify(Shell.router.push(data.path, data.arg))
            tryCompare(content.stack, "depth", 2)
            const page = content.stack.currentItem
            verify(page)
            compare(page.routePath, data.path)
            verify(page.title.length > 0)
            Shell.router.pop()
            tryCompare(content.stack, "depth", 1)
        }

        function test_stackAndObserver() {
            observerSpy.clear()
            Shell.router.push("/settings")
            Shell.router.push("/debug")
            compare(content.stack.depth, 3)
            compare(Shell.router.observer.paths, ["/settings", "/debug"])
            verify(Shell.router.observer.alreadyIn("/debug"))
            compare(observerSpy.count, 2)
            compare(observerSpy.signalArguments[1][0], "/debug")
            compare(observerSpy.signalArguments[1][1], true)
            Shell.router.pop()
            compare(observerSpy.signalArguments[2][1], false)
            compare(Shell.router.observer.paths, ["/settings"])
            tryCompare(content.stack, "depth", 2)
        }

        function test_lockGate() {
            Shell.home._goAuth()
            compare(Shell.router.depth, 0, "no lock while useBioAuth is off")
            Shell.settings.useBioAuth = true
            Shell.home._goAuth()
            Shell.home._goAuth()
            compare(Shell.router.observer.paths, ["/local_auth"], "the lock is not pushed twice")
            tryCompare(TestHooks, "waitingAuth", 1)
            verify(!Shell.router.pop(), "the lock cannot be left")
            TestHooks.answerAuth(false)
            compare(Shell.router.depth, 1)
            tryCompare(content.stack, "busy", false)
            mouseClick(findChild(content.stack.currentItem, "unlockButton"))
            tryCompare(TestHooks, "waitingAuth", 1)
            TestHooks.answerAuth(true)
            compare(Shell.router.depth, 0)
            tryCompare(content.stack, "depth", 1)
        }

        function test_lockAgainAfterBackground() {
            Shell.settings.useBioAuth = true
            TestHooks.background()
            verify(Shell.home.relockPending)
            TestHooks.foreground()
            verify(Shell.router.observer.alreadyIn("/local_auth"))
            tryCompare(TestHooks, "waitingAuth", 1)
            TestHooks.answerAuth(true)
            verify(!Shell.home.relockPending)
            verify(TestHooks.serviceCalls.indexOf("stopAutoRefresh") >= 0)
            verify(TestHooks.serviceCalls.indexOf("startAutoRefresh") >= 0)
        }

        function test_debugClearAsksFirst() {
            TestHooks.addLog("first")
            TestHooks.addLog("second")
            tryVerify(() => Shell.debugLog.count >= 4)
            Shell.router.push("/debug")
            tryCompare(content.stack, "depth", 2)
            tryCompare(content.stack, "busy", false)
            const page = content.stack.currentItem
            mouseClick(findChild(page, "clearLogsButton"))
            const dialog = findChild(page, "clearLogsDialog")
            tryCompare(dialog, "visible", true)
            dialog.accept()
            tryCompare(Shell.debugLog, "count", 0)
        }

        function test_languagesSwitchLive() {
            Shell.router.push("/settings")
            tryCompare(content.stack, "depth", 2)
            const page = content.stack.currentItem
            compare(page.title, "Settings")
            Shell.settings.locale = "de"
            compare(page.title, "Einstellungen")
            Shell.settings.locale = "zh_TW"
            compare(page.title, "設定")
            Shell.settings.locale = ""
            compare(Shell.texts.current, "en")
            compare(page.title, "Settings")
        }
    }
}
