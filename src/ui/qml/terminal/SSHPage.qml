import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// One interactive shell: the terminal over an optional background picture,
// the virtual keys under it on phones and tablets, and the dialogs of its
// life (help on first use, lost connection). Inside the tab page it has no
// app bar and never leaves by itself; pushed as a route it has its own bar
// and closes when the shell ends.
AppPage {
    id: page
    objectName: "sshPage"
    // Inside the tab page: the arguments come from the tab.
    property var pageArgs: routeArg
    readonly property bool standalone: model.standalone
    // Phones and tablets get the key bar (previews set it on a desktop).
    property bool mobileLayout: !Shell.isDesktop
    readonly property bool desktop: !mobileLayout
    readonly property bool dark: model.termTheme === 1 ? false
                                 : model.termTheme === 2 ? true : Shell.theme.dark
    readonly property color termBackground: dark ? "#000000" : "#FFFFFF"
    readonly property int barHeight: desktop ? 0 : model.keys.barHeight(false)
    property alias model: termModel
    property alias keyBar: keyBar
    signal ended()

    title: model.serverName !== "" ? model.serverName : "SSH"
    showBack: standalone
    header.visible: standalone
    background: Rectangle {
        color: page.model.bgImage.toString() !== "" ? "transparent" : page.termBackground
    }
    actions: [
        IconButton {
            objectName: "copyButton"
            iconName: "copy"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("copy")
            onClicked: page.copySelection()
        }
    ]

    SshPageModel {
        id: termModel
        args: {
            const a = page.pageArgs
            if (a === undefined || a === null) return ({})
            if (typeof a === "string") return ({ id: a, standalone: true })
            return a
        }
        onConnectionLost: if (page.visible) lostDialog.open()
        onSessionEnded: {
            if (page.standalone && Shell.router.top === "/ssh/page") Shell.router.pop()
            page.ended()
        }
        onPwdAnswered: answer => page.openFolder(answer)
    }

    function selectionText() {
        const view = viewLoader.item
        return view && view.selectedText !== undefined ? String(view.selectedText || "") : ""
    }
    function copySelection() {
        const text = selectionText()
        if (text !== "") page.model.copyText(text)
    }
    function toggleIme() {
        const view = viewLoader.item
        if (!view) return
        if (view.activeFocus) page.forceActiveFocus()
        else view.forceActiveFocus()
    }
    function clipboardKey() {
        const text = selectionText()
        if (text !== "") {
            page.model.copyText(text)
            return
        }
        const clip = page.model.clipboardText()
        if (clip === "") Shell.dialogs.showError(qsTrId("error"), qsTrId("empty"))
        else model.typeText(clip)
    }
    function openFolder(answer) {
        if (answer === "") {
            Shell.dialogs.showError(qsTrId("error"), qsTrId("empty"))
        } else if (answer.startsWith("/")) {
            Shell.router.push("/sftp", { id: model.serverId, path: answer })
        } else {
            Shell.dialogs.showError(qsTrId("error"), qsTrId("remotePath") + ": " + answer)
        }
    }
    // A key of the bar: action keys run their action, the others go to the
    // terminal (modifiers toggle).
    function doVirtualKey(key) {
        Haptics.medium()
        switch (key) {
        case 13: toggleIme(); break          // ime
        case 12: clipboardKey(); break       // clipboard
        case 6: snippetDialog.open(); break  // snippet
        case 5: model.askPwd(); break        // sftp
        default: model.doVirtualKey(key)
        }
    }
    function sendEscape() {
        model.sendEscape()
        Haptics.light()
    }

    // After the first frame: the help until "Do not prompt again", then the
    // shell.
    Component.onCompleted: Qt.callLater(() => {
        if (!page.model.helpShown) helpDialog.open()
        else page.begin()
    })
    function begin() {
        model.start()
        model.keepAwake()
    }

    // Escape and Shift of a hardware keyboard go to the terminal.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Escape) {
            page.sendEscape()
            event.accepted = true
        } else if (event.key === Qt.Key_Shift) {
            // Shift alone has no sequence of its own; the keys typed while
            // it is held carry it.
            Haptics.light()
            event.accepted = true
        }
    }
    // The system back gesture sends Escape instead of leaving; a standalone
    // page is left through its app bar.
    Shortcut {
        sequences: ["Back"]
        enabled: page.visible && (!page.standalone || page.StackView.status === StackView.Active)
        onActivated: page.sendEscape()
    }

    Item {
        id: body
        objectName: "terminalBody"
        anchors.fill: parent
        anchors.bottomMargin: page.barHeight

        Image {
            id: bgImage
            anchors.fill: parent
            visible: page.model.bgImage.toString() !== "" && page.model.blurRadius <= 0
            source: page.model.bgImage
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Loader {
            anchors.fill: parent
            active: page.model.bgImage.toString() !== "" && page.model.blurRadius > 0
            source: "BlurredImage.qml"
            onLoaded: {
                item.source = bgImage
                item.radius = page.model.blurRadius
            }
        }
        Rectangle {
            anchors.fill: parent
            visible: page.model.bgImage.toString() !== ""
            color: page.termBackground
            opacity: page.model.bgOpacity
        }
        Loader {
            id: viewLoader
            objectName: "terminalViewLoader"
            anchors.fill: parent
            anchors.leftMargin: 7
            anchors.rightMargin: 7
            focus: true
            Component.onCompleted: setSource("TerminalPane.qml", { pageModel: page.model })
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: page.barHeight
        visible: !page.desktop && page.barHeight > 0
        color: page.termBackground
        VirtKeyBar {
            id: keyBar
            objectName: "virtKeyBar"
            anchors.fill: parent
            model: page.model.keys
            modifiers: page.model.session ? page.model.session.virtKeys : null
            dark: page.dark
            onTriggered: key => page.doVirtualKey(key)
        }
    }

    SnippetPickDialog {
        id: snippetDialog
        parent: Overlay.overlay
        onPicked: names => { if (names.length > 0) page.model.runSnippet(names[0]) }
    }

    Dialog {
        id: helpDialog
        Material.accent: Shell.theme.primary
        Material.background: "transparent"
        background: Rectangle {
            radius: 28
            color: Shell.theme.dialogBackground
        }
        objectName: "termHelpDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 400, 400)
        modal: true
        title: qsTrId("doc")
        Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
        contentItem: Label {
            text: qsTrId("sshTermHelp")
            wrapMode: Text.Wrap
            color: Shell.theme.onSurface
        }
        footer: DialogButtonBox {
            Button {
                objectName: "notPromptAgainButton"
                text: qsTrId("notPromptAgain")
                flat: true
                Accessible.name: text
                onClicked: {
                    page.model.markHelpShown()
                    helpDialog.close()
                }
            }
        }
        onClosed: page.begin()
    }

    Dialog {
        id: lostDialog
        Material.accent: Shell.theme.primary
        Material.background: "transparent"
        background: Rectangle {
            radius: 28
            color: Shell.theme.dialogBackground
        }
        objectName: "lostDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 360)
        modal: true
        closePolicy: Popup.NoAutoClose
        title: qsTrId("attention")
        Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
        contentItem: Label {
            text: qsTrId("disconnected") + "\n" + qsTrId("goBackQ")
            color: Shell.theme.onSurface
        }
        footer: DialogButtonBox {
            Button {
                objectName: "lostOkButton"
                text: qsTrId("ok")
                flat: true
                Accessible.name: text
                onClicked: {
                    lostDialog.close()
                    if (page.StackView.view) Shell.router.pop()
                }
            }
        }
    }
}
