import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The text editor: a file (args.path) or a text (args.text) with syntax
// colours, line numbers, search and replace.
//
// Arguments: path, text, lang (a language name; else taken from the file
// name), title, softWrap, closeAfterSave and onSave. A save does not have to
// close the page, so it is reported through onSave, a function the caller
// passes in the arguments: it gets { type: "path", value: <the path> } after
// the file was written, or { type: "text", value: <the text> } when there is
// no path. The page closes with the last such value (or nothing when it was
// never saved), which pushThen callers receive.
AppPage {
    id: page
    objectName: "editorPage"

    readonly property var args: routeArg && typeof routeArg === "object" ? routeArg : ({})
    readonly property string path: args.path ? String(args.path) : ""
    readonly property string language: args.lang && editorFile.isLanguage(String(args.lang)) ? String(args.lang)
                                       : editorFile.languageOf(path)
    readonly property bool softWrap: !!args.softWrap
    readonly property bool closeAfterSave: !!args.closeAfterSave
    // Edited since it was opened or last saved.
    property bool dirty: false
    property var lastSave: undefined
    property bool closeAfterThisSave: false
    property bool findOpen: false
    property alias editor: area
    property alias highlighter: hl
    property alias file: editorFile
    property var gutterLines: []
    // Phones and tablets get the selection bar (previews set it on a desktop).
    property bool mobileLayout: !Shell.isDesktop

    title: args.title ? String(args.title) : path !== "" ? editorFile.fileName(path) : qsTrId("unknown")
    subtitle: (language !== "" ? language : "plaintext") + " · " + qsTrId("lineCount").arg(hl.lineCount)
    backTip: qsTrId("exit")
    customBack: true
    onBackRequested: leave()
    background: Rectangle { color: Shell.theme.pageBackground }

    function setContent(text) {
        area.text = text
        area.cursorPosition = 0
        dirty = false
    }
    function report(ret) {
        lastSave = ret
        dirty = false
        if (typeof args.onSave === "function") args.onSave(ret)
    }
    function save(thenClose) {
        if (editorFile.busy) return
        closeAfterThisSave = thenClose || closeAfterSave
        if (path !== "") {
            editorFile.save(path, area.text)
            return
        }
        report({ type: "text", value: area.text })
        if (closeAfterThisSave) close()
    }
    function close() {
        Shell.router.pop(lastSave)
    }
    // Asks until the page has been saved once, and again after edits that
    // followed the last save (those would be lost otherwise).
    function leave() {
        if (dirty || lastSave === undefined) leaveDialog.open()
        else close()
    }

    // The numbers of the lines now in view, at the height of each line's
    // first row.
    function updateGutter() {
        const top = flick.contentY
        const bottom = top + flick.height
        const first = hl.lineAt(area.positionAt(0, top))
        const lines = []
        for (let n = first; n < hl.lineCount && lines.length < 400; ++n) {
            const y = area.positionToRectangle(hl.lineStart(n)).y
            if (y > bottom) break
            lines.push({ number: n + 1, y: y })
        }
        gutterLines = lines
    }
    function scheduleGutter() { Qt.callLater(updateGutter) }

    EditorFile {
        id: editorFile
        onLoaded: text => page.setContent(text)
        onSaved: savedPath => {
            page.report({ type: "path", value: savedPath })
            if (page.closeAfterThisSave) page.close()
        }
    }

    CodeHighlighter {
        id: hl
        document: area.textDocument
        language: page.language
        enabled: editorFile.highlight
        dark: Shell.theme.dark
        lightTheme: editorFile.lightTheme
        darkTheme: editorFile.darkTheme
        onLineCountChanged: page.scheduleGutter()
    }

    Component.onCompleted: {
        if (path !== "") editorFile.load(path)
        else if (args.text !== undefined && args.text !== null) setContent(String(args.text))
        area.forceActiveFocus()
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active && !leaveDialog.visible
        onActivated: page.findOpen ? page.findOpen = false : page.leave()
    }
    Shortcut {
        sequence: StandardKey.Save
        enabled: page.StackView.status === StackView.Active
        onActivated: page.save(false)
    }
    Shortcut {
        sequence: StandardKey.Find
        enabled: page.StackView.status === StackView.Active
        onActivated: page.findOpen = true
    }

    actions: [
        IconButton {
            objectName: "searchButton"
            iconName: "search"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("search")
            onClicked: page.findOpen = !page.findOpen
        },
        IconButton {
            objectName: "saveButton"
            iconName: "save"
            iconColor: Shell.theme.onSurface
            enabled: !editorFile.busy
            tip: qsTrId("save")
            onClicked: page.save(false)
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        FindPanel {
            id: findPanel
            Layout.fillWidth: true
            visible: page.findOpen
            editor: area
            onCloseRequested: {
                page.findOpen = false
                area.forceActiveFocus()
            }
        }

        Rectangle {
            id: editorBox
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: hl.background
            clip: true

            Item {
                id: gutter
                objectName: "lineNumbers"
                readonly property int digits: String(Math.max(1, hl.lineCount)).length
                width: digitMetrics.advanceWidth * digits + 14
                height: parent.height

                TextMetrics {
                    id: digitMetrics
                    font: area.font
                    text: "0"
                }
                Repeater {
                    model: page.gutterLines
                    Text {
                        required property var modelData
                        x: 7
                        y: modelData.y - flick.contentY
                        width: gutter.width - 14
                        horizontalAlignment: Text.AlignRight
                        text: modelData.number
                        font: area.font
                        color: hl.foreground
                        opacity: 0.5
                    }
                }
            }

            Flickable {
                id: flick
                anchors.left: gutter.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                boundsBehavior: Flickable.StopAtBounds
                onContentYChanged: page.scheduleGutter()
                onHeightChanged: page.scheduleGutter()
                onWidthChanged: page.scheduleGutter()

                TextArea.flickable: TextArea {
                    id: area
                    objectName: "editorArea"
                    leftPadding: 0
                    rightPadding: 7
                    topPadding: 4
                    bottomPadding: 4
                    textFormat: TextEdit.PlainText
                    wrapMode: page.softWrap ? TextEdit.Wrap : TextEdit.NoWrap
                    selectByMouse: true
                    persistentSelection: true
                    font.family: "monospace"
                    font.pointSize: editorFile.fontSize * 0.75
                    color: hl.foreground
                    selectionColor: Shell.theme.primary
                    selectedTextColor: Shell.theme.onPrimary
                    background: null
                    Accessible.name: page.title
                    onTextChanged: {
                        page.dirty = true
                        page.scheduleGutter()
                    }
                    onContentHeightChanged: page.scheduleGutter()
                }
                ScrollBar.vertical: ScrollBar { Accessible.name: page.title }
                ScrollBar.horizontal: ScrollBar { Accessible.name: page.title }
            }

            // Phones and tablets: the edit actions over a selection.
            Pane {
                id: selectionBar
                objectName: "selectionBar"
                readonly property bool wanted: page.mobileLayout && area.activeFocus && area.selectedText.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: wanted ? 12 : -height
                opacity: wanted ? 1 : 0
                visible: opacity > 0
                padding: 2
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Behavior on anchors.bottomMargin { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                background: Rectangle {
                    radius: 8
                    color: Shell.theme.inverseSurface
                }
                Row {
                    Repeater {
                        model: [
                            { id: "cut", run: () => area.cut() },
                            { id: "copy", run: () => area.copy() },
                            { id: "paste", run: () => area.paste() },
                            { id: "selectAll", run: () => area.selectAll() }
                        ]
                        ToolButton {
                            required property var modelData
                            text: qsTrId(modelData.id)
                            focusPolicy: Qt.NoFocus
                            Material.foreground: Shell.theme.onInverseSurface
                            Accessible.name: text
                            onClicked: modelData.run()
                        }
                    }
                }
            }

            BusyIndicator {
                anchors.centerIn: parent
                running: editorFile.busy
                visible: running
                Accessible.name: qsTrId("loading")
            }
        }
    }

    Dialog {
        id: leaveDialog
        objectName: "leaveDialog"
        parent: Overlay.overlay
        modal: true
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 420, 420)
        title: qsTrId("attention")
        Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
        Material.accent: Shell.theme.primary
        Material.foreground: Shell.theme.onSurface
        Material.background: "transparent"
        background: Rectangle {
            radius: 28
            color: Shell.theme.dialogBackground
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTrId("save") + qsTrId("andThen") + qsTrId("exit") + "?"
            Accessible.name: text
        }
        footer: DialogButtonBox {
            Button {
                objectName: "exitDirectlyButton"
                text: qsTrId("exitDirectly")
                flat: true
                Accessible.name: text
                onClicked: {
                    leaveDialog.close()
                    page.close()
                }
            }
            Button {
                objectName: "okayButton"
                text: qsTrId("okay")
                flat: true
                Accessible.name: text
                onClicked: {
                    leaveDialog.close()
                    page.save(true)
                }
            }
        }
    }
}
