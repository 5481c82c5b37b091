import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Search and replace over the editor's text, case-insensitive; the match is
// selected in the editor.
Pane {
    id: root
    objectName: "findPanel"
    property TextArea editor
    property bool replacing: false
    property alias query: searchField.text
    property alias replacement: replaceField.text
    signal closeRequested()

    padding: 6
    Material.elevation: 0
    background: Rectangle { color: Shell.theme.pageBackground }

    onVisibleChanged: if (visible) searchField.forceActiveFocus()

    function matchAt(text, from, backwards) {
        const needle = query.toLowerCase()
        if (needle.length === 0) return -1
        const hay = text.toLowerCase()
        if (backwards) {
            let at = from >= 0 ? hay.lastIndexOf(needle, from) : -1
            return at >= 0 ? at : hay.lastIndexOf(needle)
        }
        const at = hay.indexOf(needle, from)
        return at >= 0 ? at : hay.indexOf(needle)
    }
    // Selects the next (or previous) match after the selection; false when
    // there is none.
    function find(backwards) {
        const text = editor.text
        const at = backwards ? matchAt(text, editor.selectionStart - 1, true)
                             : matchAt(text, editor.selectionEnd, false)
        if (at < 0) return false
        editor.select(at, at + query.length)
        return true
    }
    function selectionMatches() {
        return query.length > 0 && editor.selectedText.toLowerCase() === query.toLowerCase()
    }
    function replaceOne() {
        if (!selectionMatches() && !find(false)) return
        const start = editor.selectionStart
        editor.remove(start, editor.selectionEnd)
        editor.insert(start, replacement)
        editor.cursorPosition = start + replacement.length
        find(false)
    }
    // One edit, so one undo step takes it back.
    function replaceAll() {
        if (query.length === 0) return 0
        const text = editor.text
        const hay = text.toLowerCase()
        const needle = query.toLowerCase()
        let out = ""
        let from = 0
        let count = 0
        for (let at = hay.indexOf(needle); at >= 0; at = hay.indexOf(needle, from)) {
            out += text.substring(from, at) + replacement
            from = at + needle.length
            ++count
        }
        if (count === 0) return 0
        out += text.substring(from)
        const cursor = Math.min(editor.cursorPosition, out.length)
        editor.select(0, editor.length)
        editor.remove(0, editor.length)
        editor.insert(0, out)
        editor.cursorPosition = cursor
        return count
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 2
            HintTextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                placeholderText: qsTrId("search")
                Accessible.name: qsTrId("search")
                onAccepted: root.find(false)
                Keys.onEscapePressed: root.closeRequested()
            }
            IconButton {
                objectName: "previousButton"
                iconName: "arrow_up"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("previous")
                onClicked: root.find(true)
            }
            IconButton {
                objectName: "nextButton"
                iconName: "arrow_down"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("next")
                onClicked: root.find(false)
            }
            IconButton {
                objectName: "replaceToggle"
                iconName: root.replacing ? "expand_less" : "expand_more"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("replace")
                onClicked: root.replacing = !root.replacing
            }
            IconButton {
                objectName: "closeFindButton"
                iconName: "close"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("close")
                onClicked: root.closeRequested()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: root.replacing
            spacing: 4
            HintTextField {
                id: replaceField
                objectName: "replaceField"
                Layout.fillWidth: true
                placeholderText: qsTrId("replace")
                Accessible.name: qsTrId("replace")
                onAccepted: root.replaceOne()
            }
            Button {
                objectName: "replaceButton"
                text: qsTrId("replace")
                flat: true
                Material.foreground: Shell.theme.primary
                Accessible.name: text
                onClicked: root.replaceOne()
            }
            Button {
                objectName: "replaceAllButton"
                text: qsTrId("replaceAll")
                flat: true
                Material.foreground: Shell.theme.primary
                Accessible.name: text
                onClicked: root.replaceAll()
            }
        }
    }
}
