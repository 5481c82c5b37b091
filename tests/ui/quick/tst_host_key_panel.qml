import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The panel of a server refused for a changed host key: both fingerprints,
// and trusting the new key only after a second yes.
Item {
    id: root
    width: 420
    height: 800

    readonly property string recorded: "SHA256:Xy8dcQ1k3yPZTxH0iqg4Xr1l0rVc2hQ5H4z2U9m6Tr4"
    readonly property string offered: "SHA256:n5Rv8Jr2Qw0pLx3cT7bYkZ1aM9dF4eG6hJ8kS2uV0wA"

    Component {
        id: panelComponent
        HostKeyChangedPanel { width: 400 }
    }

    SignalSpy { id: snacks; target: Shell.dialogs; signalName: "snackRequested" }

    TestCase {
        name: "HostKeyChangedPanel"
        when: windowShown

        function init() {
            HostKeyFake.reset()
            snacks.clear()
            Shell.dialogs.attachHost(true) // as the app's dialog host does; snacks need one
        }

        function cleanup() {
            Shell.dialogs.attachHost(false)
            Shell.settings.themeMode = 0
            Shell.theme.setSystemDark(false)
        }

        function makePanel() {
            HostKeyFake.refuse("web-1", "192.0.2.7", 2222, root.recorded, root.offered)
            const panel = createTemporaryObject(panelComponent, root, { serverId: "web-1" })
            verify(panel)
            tryCompare(panel, "visible", true)
            return panel
        }

        function openConfirm(panel) {
            const button = findChild(panel, "trustNewKeyButton")
            verify(button)
            waitForRendering(panel)
            mouseClick(button)
            const dialog = findChild(panel, "hostKeyConfirmDialog")
            verify(dialog)
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_showsBothFingerprintsOfTheRefusingHost() {
            const panel = makePanel()
            compare(findChild(panel, "hostKeyEndpointText").text, "[192.0.2.7]:2222")
            verify(findChild(panel, "hostKeyRecordedText").text.indexOf(root.recorded) >= 0)
            verify(findChild(panel, "hostKeyOfferedText").text.indexOf(root.offered) >= 0)
            verify(findChild(panel, "hostKeyAdvice").text.length > 0)

            const other = createTemporaryObject(panelComponent, root, { serverId: "web-2" })
            compare(other.visible, false)
            compare(other.height, 0)
        }

        function test_cancelChangesNothing() {
            const panel = makePanel()
            const dialog = openConfirm(panel)
            verify(dialog.args.text.indexOf("[192.0.2.7]:2222") >= 0, dialog.args.text)
            mouseClick(findChild(dialog.footer, "cancelButton"))
            tryCompare(dialog, "visible", false)
            compare(HostKeyFake.trustCalls, 0)
            compare(panel.visible, true)
            compare(snacks.count, 0)
        }

        function test_confirmingTrustsOnceAndReportsIt() {
            const panel = makePanel()
            let doneCount = 0
            panel.done.connect(() => doneCount++)
            const dialog = openConfirm(panel)
            compare(HostKeyFake.trustCalls, 0)
            mouseClick(findChild(dialog.footer, "okButton"))
            tryCompare(HostKeyFake, "trustCalls", 1)
            tryCompare(snacks, "count", 1)
            verify(snacks.signalArguments[0][0].indexOf("[192.0.2.7]:2222") >= 0, snacks.signalArguments[0][0])
            compare(doneCount, 1)
            tryCompare(panel, "visible", false)
        }

        // The user agreed to the key on screen when they pressed the button,
        // not to one that came in while the question was open.
        function test_aKeyOfferedWhileAskingIsNotTrusted() {
            const panel = makePanel()
            const dialog = openConfirm(panel)
            const later = "SHA256:q0Wm3Zr7Tx1Lp9Vb2Nc5Hd8Kf4Gs6Ja0Ue3Yi7Oo1Pa"
            HostKeyFake.refuse("web-1", "192.0.2.7", 2222, root.recorded, later)
            mouseClick(findChild(dialog.footer, "okButton"))
            tryCompare(snacks, "count", 1)
            compare(snacks.signalArguments[0][0], qsTrId("hostKeyTrustFailed").arg("stale"))
            compare(panel.visible, true)
            verify(findChild(panel, "hostKeyOfferedText").text.indexOf(later) >= 0)
        }

        // The panel sits in the error dialog; its texts are read against that.
        function test_readableInEveryTheme_data() {
            const out = []
            for (let mode = 0; mode <= 4; ++mode)
                for (const dark of [false, true])
                    out.push({ tag: "mode " + mode + (dark ? ", system dark" : ""), mode: mode, dark: dark })
            return out
        }
        function test_readableInEveryTheme(data) {
            Shell.settings.themeMode = data.mode
            Shell.theme.setSystemDark(data.dark)
            const panel = makePanel()
            const low = Contrast.lowContrastTexts(panel, Shell.theme.dialogBackground, 4.5)
            verify(low.length === 0, low.join("; "))
        }
    }
}
