import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The terminal tab page: naming, switching, closing and the add button. The
// ids name no server, so no page ever connects.
Item {
    id: root
    width: 400
    height: 800

    SSHTabPage {
        id: tabPage
        anchors.fill: parent
    }

    TestCase {
        name: "SshTabs"
        when: windowShown

        function slot(i) {
            return findChild(tabPage, "sshTabSlot_" + i)
        }

        function test_openSwitchAndClose() {
            const add = findChild(tabPage, "sshAddServer")
            verify(add.visible, "the add button shows on the add tab")
            compare(tabPage.tabs.pickerColumns(400), 2)

            tabPage.openTab("nope-1", "web")
            tabPage.openTab("nope-1", "web")
            compare(tabPage.tabs.count, 3)
            compare(tabPage.tabs.nameAt(2), "web(1)")
            // Shown after a short delay, not at once.
            compare(tabPage.current, 0)
            tryCompare(tabPage, "current", 2)
            verify(!add.visible)

            const first = slot(1).item
            verify(first)
            compare(first.standalone, false)
            compare(first.header.visible, false)

            tabPage.goTo(1)
            compare(tabPage.current, 1)
            verify(slot(2).item, "a hidden tab keeps its page")

            tabPage.askClose("web")
            const dialog = findChild(tabPage, "closeTabDialog")
            tryCompare(dialog, "opened", true)
            compare(dialog.contentItem.text, "Close SSH Connection(web) ?")
            dialog.accept()
            compare(tabPage.tabs.count, 2)
            compare(tabPage.tabs.nameAt(1), "web(1)")
            compare(tabPage.current, 0)

            // A page whose shell ends takes its tab with it.
            tabPage.goTo(1)
            slot(1).item.ended()
            compare(tabPage.tabs.count, 1)
            compare(tabPage.current, 0)
            verify(add.visible)
        }
    }
}
