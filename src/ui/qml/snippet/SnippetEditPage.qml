import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Adds a snippet (no argument) or edits the one whose name is the argument.
// Closes with true when the snippet was deleted here.
AppPage {
    id: page
    objectName: "snippetEditPage"
    title: qsTrId("edit")

    readonly property string snippetName: typeof routeArg === "string" ? routeArg
                                          : routeArg && routeArg.name ? String(routeArg.name) : ""

    function save() {
        if (edit.save({ name: nameField.text, note: noteField.text, script: scriptField.text }))
            Shell.router.pop()
    }
    function openAutoRun() {
        edit.pruneAutoRun()
        autoRunDialog.open()
    }

    SnippetEditModel {
        id: edit
        objectName: "editModel"
    }

    Component.onCompleted: {
        const texts = edit.load(page.snippetName)
        nameField.text = texts.name
        noteField.text = texts.note
        scriptField.text = texts.script
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    actions: [
        IconButton {
            objectName: "deleteButton"
            visible: edit.editing
            iconName: "delete"
            iconColor: Shell.theme.error
            tip: qsTrId("delete")
            onClicked: deleteDialog.open()
        }
    ]

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: body.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("snippet") }

        // Tapping outside the fields takes the keyboard focus away.
        MouseArea {
            width: flick.width
            height: Math.max(flick.height, flick.contentHeight)
            onClicked: page.forceActiveFocus()
        }

        ColumnLayout {
            id: body
            x: Math.max(12, (flick.width - 720) / 2)
            y: 8
            width: Math.min(flick.width - 24, 720)
            spacing: 12

            FormCard {
                EditField {
                    id: nameField
                    objectName: "nameField"
                    label: qsTrId("name")
                    onAccepted: scriptField.focusField()
                }
                TextAreaField {
                    id: noteField
                    objectName: "noteField"
                    Layout.fillWidth: true
                    label: qsTrId("note")
                    minLines: 3
                    maxLines: 3
                }
            }
            FormCard {
                TagEditor {
                    Layout.fillWidth: true
                    tags: edit.tags
                    offered: edit.allTags
                    onAdded: tag => edit.addTag(tag)
                    onRemoved: tag => edit.removeTag(tag)
                }
            }
            FormCard {
                TextAreaField {
                    id: scriptField
                    objectName: "scriptField"
                    Layout.fillWidth: true
                    label: qsTrId("snippet")
                    minLines: 3
                    maxLines: 10
                    monospace: true
                }
            }
            FormCard {
                spacing: 0
                SettingRow {
                    objectName: "autoRunRow"
                    text: qsTrId("autoRun")
                    subtitle: edit.autoRunText
                    onClicked: page.openAutoRun()
                }
            }
            FormCard {
                objectName: "helpCard"
                // Not a RowLayout: it keeps the height of the text laid out
                // at its first, narrow width.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: helpText.contentHeight
                    Icon {
                        width: 20
                        height: 20
                        name: "pin"
                        color: Shell.theme.error
                    }
                    Label {
                        id: helpText
                        objectName: "helpText"
                        x: 28
                        width: parent.width - x
                        wrapMode: Text.Wrap
                        textFormat: Text.MarkdownText
                        color: Shell.theme.onSurface
                        text: qsTrId("supportFmtArgs") + "\n\n"
                              + edit.serverPlaceholders.map(p => "`" + p + "`").join(", ") + "\n\n"
                              + edit.keyPrefixes.map(p => "`" + p + "+?}`").join(", ") + "\n\n"
                              + qsTrId("example") + ":\n\n"
                              + "- `${ctrl+c}` (Control + C)\n"
                              + "- `${ctrl+b}d` (Tmux Detach)"
                        Accessible.name: text
                    }
                }
            }
            FilledButton {
                objectName: "saveButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(body.width, 320)
                text: qsTrId("save")
                onClicked: page.save()
            }
        }
    }

    AutoRunDialog {
        id: autoRunDialog
        parent: Overlay.overlay
        choices: edit.serverChoices
        chosen: edit.autoRunOn
        onPicked: ids => edit.setAutoRun(ids)
    }
    AskDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: Overlay.overlay
        redOk: true
        text: qsTrId("askContinue").arg(qsTrId("delete") + " " + qsTrId("snippet") + "(" + edit.snippetName + ")")
        onConfirmed: {
            close()
            edit.remove()
            Shell.router.pop(true)
        }
    }
}
