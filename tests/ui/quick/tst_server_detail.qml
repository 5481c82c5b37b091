import QtQuick
import QtQuick.Controls
import QtTest
import Corvane
import CorvaneTest

// The detail page on servers parsed from the corpus: which cards show, the
// network sort, the dialogs the rows open, a server that goes away, and
// leaving with Esc.
Item {
    id: root
    width: 1400
    // Tall enough that every card of the busy server is on screen.
    height: 1800

    AppContent {
        id: content
        anchors.fill: parent
    }

    TestCase {
        name: "ServerDetail"
        when: windowShown

        function cleanup() {
            while (Shell.router.depth > 0) Shell.router.pop()
            tryCompare(content.stack, "depth", 1)
            DetailFixture.reset()
        }

        function openPage(id) {
            verify(Shell.router.push("/servers/detail", id))
            tryCompare(content.stack, "depth", 2)
            const page = content.stack.currentItem
            tryCompare(page.StackView, "status", StackView.Active)
            waitForRendering(page)
            return page
        }

        function card(page, name) {
            return findChild(page, "card_" + name)
        }

        function test_busyServerShowsEveryCardItHasDataFor() {
            const page = openPage("busy")
            compare(page.title, "gpu-node-01")
            for (const name of ["about", "cpu", "mem", "swap", "gpu", "disk", "smart", "net", "sensor", "temp",
                                "battery", "custom"])
                verify(card(page, name), name)
            compare(card(page, "pve"), null)
            verify(card(page, "cpu").Accessible.description.indexOf("%") > 0)
        }

        function test_plainServerLeavesOutTheCardsItHasNoDataFor() {
            const page = openPage("plain")
            for (const name of ["about", "cpu", "mem", "disk", "net"]) verify(card(page, name), name)
            for (const name of ["swap", "gpu", "smart", "sensor", "temp", "battery", "custom", "pve"])
                compare(card(page, name), null, name)
        }

        function test_sortControlCycles() {
            const page = openPage("busy")
            const sort = findChild(page, "netSort")
            verify(sort)
            compare(page.detail.netSort, "device")
            mouseClick(sort)
            compare(page.detail.netSort, "trans")
            mouseClick(sort)
            compare(page.detail.netSort, "recv")
            mouseClick(sort)
            compare(page.detail.netSort, "device")
        }

        function test_rowsOpenTheirDialogsAndEscClosesThem_data() {
            return [
                { tag: "smart", control: "smartRow0", card: "smart" },
                { tag: "sensor", control: "sensorRow0", card: "sensor" },
                { tag: "custom", control: "customInfo2", card: "custom" },
                { tag: "gpu", control: "gpuInfo0", card: "gpu" },
                { tag: "share", control: "shareButton", card: "" }
            ]
        }

        function test_rowsOpenTheirDialogsAndEscClosesThem(data) {
            const page = openPage("busy")
            const control = findChild(page, data.control)
            verify(control, data.control)
            const dialog = data.card ? card(page, data.card).dialog : page.shareDialog
            verify(dialog, data.tag)
            control.forceActiveFocus()
            if (data.tag === "smart" || data.tag === "sensor") keyClick(Qt.Key_Return)
            else mouseClick(control)
            tryCompare(dialog, "opened", true)
            verify(dialog.title.length > 0)
            if (data.tag === "share") {
                compare(dialog.title, "gpu-node-01")
                verify(dialog.modules > 21)
            }
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            compare(content.stack.depth, 2)
        }

        function test_temperatureNameIsCopied() {
            const page = openPage("busy")
            const name = findChild(page, "tempName0")
            verify(name)
            mouseClick(name)
            const snack = findChild(content, "snackBar")
            tryCompare(snack, "text", "Copy Success")
        }

        function test_deletedServerShowsEmpty() {
            const page = openPage("busy")
            DetailFixture.remove("busy")
            tryCompare(findChild(page, "emptyText"), "visible", true)
            compare(findChild(page, "serverName").visible, false)
            compare(findChild(page, "editButton").visible, false)
            compare(findChild(page, "detailScroll").visible, false)
        }

        function test_escLeavesThePage() {
            const page = openPage("plain")
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(content.stack, "depth", 1)
        }
    }
}
