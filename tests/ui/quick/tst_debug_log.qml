import QtQuick
import QtTest
import Corvane

// The diagnostics log opens at its newest entry and follows new ones only
// while the reader is at the end.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: logView
        DebugLogView {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "DebugLog"
        when: windowShown

        function addLines(n) {
            for (let i = 0; i < n; ++i)
                TestHooks.addLog("entry " + i + " of a log taller than its view")
        }

        // Rows are added by the model on the next turn of the event loop.
        function addAndWait(n) {
            const expected = Shell.debugLog.count + 2 * n
            addLines(n)
            tryCompare(Shell.debugLog, "count", expected)
        }

        function settle(list) {
            tryVerify(() => !list.moving, 5000)
            wait(50)
        }

        function test_opensAtTheEndAndFollowsOnlyAReaderThere() {
            Shell.debugLog.clear()
            tryCompare(Shell.debugLog, "count", 0)
            addAndWait(30)
            const list = createTemporaryObject(logView, root).list
            tryVerify(() => list.contentHeight > 2 * list.height && list.atYEnd, 5000, "opens at the newest entry")

            addAndWait(3)
            tryVerify(() => list.atYEnd, 5000, "follows while at the end")

            // The reader scrolls back: new entries leave them where they are.
            // (A flick rather than the wheel: how far a wheel turn scrolls
            // depends on timing.)
            list.flick(0, 1500)
            settle(list)
            verify(!list.atYEnd)
            const place = list.contentY
            addAndWait(3)
            wait(100)
            compare(list.contentY, place)
            verify(!list.atYEnd)

            // Back at the end, it follows again.
            list.flick(0, -100000)
            settle(list)
            verify(list.atYEnd)
            addAndWait(3)
            tryVerify(() => list.atYEnd, 5000, "follows again")
        }
    }
}
