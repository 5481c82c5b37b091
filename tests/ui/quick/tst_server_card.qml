import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// A server card's states and controls, the percentage ring and the error
// dialog.
Item {
    id: root
    width: 420
    height: 700

    Component {
        id: cardComponent
        ServerCard {
            width: 400
            serverId: "s1"
            name: "web-01"
        }
    }
    Component {
        id: ringComponent
        PercentCircle { width: 60; height: 60 }
    }

    TestCase {
        name: "ServerCard"
        when: windowShown

        function makeCard(props) {
            const card = createTemporaryObject(cardComponent, root, props)
            verify(card)
            return card
        }

        function test_failedWithErrorOpensTheErrorDialog() {
            const card = makeCard({ conn: ServerListModel.Failed, statusText: "See error", hasError: true,
                                    errorBody: "Unknown\n\n```sh\nConnection refused\n```" })
            const status = findChild(card, "statusText")
            compare(status.text, "See error")
            mouseClick(status)
            const dialog = card.lastErrorDialog
            verify(dialog)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Error")
            compare(dialog.serverId, "s1")
            const body = findChild(dialog.contentItem, "errorBody")
            compare(body.text, "Unknown")
            const message = findChild(dialog.contentItem, "errorMessage")
            compare(message.text, "Connection refused")
            // A short message is shown whole, not in a scroll view of no height.
            verify(dialog.contentItem.height >= body.implicitHeight + message.implicitHeight,
                   dialog.contentItem.height + " < " + (body.implicitHeight + message.implicitHeight))
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        function test_longMessageWrapsInsideTheDialog() {
            const msg = "Host key for [127.0.0.1]:2222 changed: recorded SHA256:" + "A".repeat(43)
                       + " offered SHA256:" + "B".repeat(43)
            const card = makeCard({ conn: ServerListModel.Failed, statusText: "See error", hasError: true,
                                    errorBody: "Advice\n\n```sh\n" + msg + "\n```" })
            mouseClick(findChild(card, "statusText"))
            const dialog = card.lastErrorDialog
            tryCompare(dialog, "opened", true)
            const message = findChild(dialog.contentItem, "errorMessage")
            compare(message.text, msg)
            verify(message.contentWidth <= message.width, message.contentWidth + " > " + message.width)
            verify(message.lineCount > 1)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
        }

        function test_statusTextWithoutErrorOpensNothing() {
            const card = makeCard({ conn: ServerListModel.Failed, statusText: "Failure", hasError: false })
            mouseClick(findChild(card, "statusText"))
            compare(card.lastErrorDialog, null)
        }

        function test_stateControlPerState_data() {
            return [
                { tag: "failed", conn: ServerListModel.Failed, spinner: false, name: "Refresh" },
                { tag: "disconnected", conn: ServerListModel.Disconnected, spinner: false, name: "Connect" },
                { tag: "finished", conn: ServerListModel.Finished, spinner: false, name: "Disconnect" },
                { tag: "connecting", conn: ServerListModel.Connecting, spinner: true },
                { tag: "connected", conn: ServerListModel.Connected, spinner: true },
                { tag: "loading", conn: ServerListModel.Loading, spinner: true }
            ]
        }

        function test_stateControlPerState(data) {
            const card = makeCard({ conn: data.conn })
            const spy = createTemporaryObject(spyComponent, root, { target: card, signalName: "stateTapped" })
            compare(findChild(card, "stateSpinner").visible, data.spinner)
            const button = findChild(card, "stateButton")
            compare(button.visible, !data.spinner)
            if (!data.spinner) {
                compare(button.Accessible.name, data.name)
                mouseClick(button)
                compare(spy.count, 1)
            }
        }

        function test_flipShowsTheActionsAndHeightsFollow() {
            const card = makeCard({ conn: ServerListModel.Finished, cardHeight: 108 })
            verify(findChild(card, "figures").visible)
            verify(!findChild(card, "actionFace").visible)
            tryCompare(card, "height", 108 + 24)
            card.flip = true
            card.cardHeight = 99
            verify(!findChild(card, "figures").visible)
            verify(findChild(card, "actionFace").visible)
            tryCompare(card, "height", 99 + 24)
            const spy = createTemporaryObject(spyComponent, root, { target: card, signalName: "power" })
            mouseClick(findChild(card, "action_reboot"))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "reboot")
        }

        function test_otherStatesShowOnlyTheTitleRow() {
            const card = makeCard({ conn: ServerListModel.Failed, cardHeight: 23 })
            verify(!findChild(card, "figures").visible)
            verify(!findChild(card, "actionFace").visible)
            tryCompare(card, "height", 23 + 24)
        }

        function test_naturalHeightWithATextFactor() {
            const card = makeCard({ conn: ServerListModel.Finished, cardHeight: -1, textScale: 1.2 })
            tryVerify(() => card.height > 108 + 24)
        }

        function test_keyboard() {
            const card = makeCard({ conn: ServerListModel.Finished })
            const opened = createTemporaryObject(spyComponent, root, { target: card, signalName: "opened" })
            const flipped = createTemporaryObject(spyComponent, root, { target: card, signalName: "longPressed" })
            card.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(opened.count, 1)
            keyClick(Qt.Key_F2)
            compare(flipped.count, 1)
            compare(card.Accessible.name, "web-01")
        }

        function test_ringClamps_data() {
            return [
                { tag: "over", percent: 150, shown: 99.9, label: "99.9%" },
                { tag: "negative", percent: -5, shown: 0.01, label: "0.0%" },
                { tag: "zero", percent: 0, shown: 0.01, label: "0.0%" },
                { tag: "nan", percent: NaN, shown: 0.01, label: "0.0%" },
                { tag: "middle", percent: 42.36, shown: 42.36, label: "42.4%" }
            ]
        }

        function test_ringClamps(data) {
            const ring = createTemporaryObject(ringComponent, root, { percent: data.percent })
            fuzzyCompare(ring.shown, data.shown, 1e-9)
            compare(findChild(ring, "percentText").text, data.label)
            tryVerify(() => Math.abs(ring.drawn - data.shown) < 1e-6, 3000)
        }

        // On a 60 px ring one percent moves the arc's end by almost 2 px:
        // that sweeps; a tenth of a percent is drawn at once.
        function test_ringSweepsOnlyVisibleChanges() {
            const ring = createTemporaryObject(ringComponent, root, { percent: 40 })
            compare(ring.drawn, 40)
            ring.percent = 40.1
            compare(ring.drawn, 40.1)
            ring.percent = 60
            verify(ring.drawn < 50, "a visible change sweeps instead of jumping")
            tryVerify(() => Math.abs(ring.drawn - 60) < 1e-6, 3000)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
