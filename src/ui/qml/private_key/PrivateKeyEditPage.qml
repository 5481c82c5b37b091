import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Corvane

// Adds a key (no argument, or {name, path} of a key file to start from) or
// edits the one whose id is the argument. A key with a pass phrase is
// decrypted once, here, and stored without it.
AppPage {
    id: page
    objectName: "privateKeyEditPage"
    title: qsTrId("edit")

    readonly property string keyArg: typeof routeArg === "string" ? routeArg : ""

    function save() {
        if (edit.busy) return
        page.forceActiveFocus()
        edit.save(nameField.text, keyArea.text, pwdField.text)
    }
    function takeFile(path) {
        const result = edit.readFile(path)
        if (result.ok) keyArea.text = result.text
    }

    PrivateKeyEditModel {
        id: edit
        objectName: "keyEditModel"
        onSaved: Shell.router.pop(true)
    }

    Component.onCompleted: {
        const fields = edit.load(page.keyArg)
        nameField.text = fields.name
        keyArea.text = fields.text
        if (edit.editing) return
        if (routeArg && routeArg.path) {
            nameField.text = routeArg.name || ""
            page.takeFile(routeArg.path)
            return
        }
        // Read once: a key copied just before adding one lands in its field.
        keyArea.text = edit.clipboardKey()
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    actions: [
        IconButton {
            objectName: "deleteKeyButton"
            visible: edit.editing
            iconName: "delete"
            iconColor: Shell.theme.error
            tip: qsTrId("delete")
            onClicked: {
                const users = edit.users()
                deleteDialog.text = qsTrId("askContinue").arg(
                    qsTrId("delete") + " " + qsTrId("privateKey") + "(" + edit.keyId + ")")
                    + (users.length > 0 ? "\n\n" + qsTrId("keyUsedBy").arg(users.join(", ")) : "")
                deleteDialog.open()
            }
        }
    ]

    FileDialog {
        id: picker
        title: qsTrId("file")
        onAccepted: page.takeFile(selectedFile)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: body.implicitHeight + 96
        clip: true
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("privateKey") }

        MouseArea {
            width: flick.width
            height: Math.max(flick.height, flick.contentHeight)
            onClicked: page.forceActiveFocus()
        }

        ColumnLayout {
            id: body
            width: Math.min(flick.width - 24, 720)
            x: (flick.width - width) / 2
            y: 8
            spacing: 12

            FormCard {
                EditField {
                    id: nameField
                    objectName: "keyNameField"
                    label: qsTrId("name")
                    inputMethodHints: Qt.ImhNoAutoUppercase
                    onAccepted: keyArea.forceActiveFocus()
                }
                Label {
                    text: qsTrId("privateKey")
                    font.pixelSize: 12
                    color: keyArea.activeFocus ? Shell.theme.primary : Shell.theme.onSurfaceVariant
                    Layout.fillWidth: true
                }
                ScrollView {
                    id: keyScroll
                    Layout.fillWidth: true
                    // Three to ten lines, growing with the text.
                    readonly property real lineHeight: keyMetrics.height
                    Layout.preferredHeight: Math.max(3 * lineHeight,
                                                     Math.min(10 * lineHeight, keyArea.contentHeight))
                                            + keyArea.topPadding + keyArea.bottomPadding
                    TextArea {
                        id: keyArea
                        objectName: "keyTextArea"
                        wrapMode: TextEdit.WrapAnywhere
                        font.family: "monospace"
                        font.pixelSize: 13
                        color: Shell.theme.onSurface
                        selectByMouse: true
                        Material.accent: Shell.theme.primary
                        Accessible.name: qsTrId("privateKey")
                        Keys.onReturnPressed: event => {
                            if (event.modifiers & Qt.ControlModifier) pwdField.focusField()
                            else event.accepted = false
                        }
                    }
                    FontMetrics {
                        id: keyMetrics
                        font: keyArea.font
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Button {
                        objectName: "keyFileButton"
                        text: qsTrId("file")
                        flat: true
                        font.capitalization: Font.MixedCase
                        Material.foreground: Shell.theme.primary
                        Accessible.name: text
                        onClicked: picker.open()
                    }
                    Item { Layout.fillWidth: true }
                }
                EditField {
                    id: pwdField
                    objectName: "keyPwdField"
                    label: qsTrId("pwd")
                    echoMode: TextInput.Password
                    onAccepted: page.save()
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: page.height / 10
            }
            BusyIndicator {
                objectName: "keyBusy"
                Layout.alignment: Qt.AlignHCenter
                running: edit.busy
                visible: edit.busy
                Material.accent: Shell.theme.primary
                Accessible.name: qsTrId("save")
            }
        }
    }

    RoundButton {
        objectName: "saveKeyButton"
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        highlighted: true
        enabled: !edit.busy
        Material.accent: Shell.theme.filledButton
        contentItem: Icon {
            name: "save"
            color: "white"
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("save")
        Accessible.name: qsTrId("save")
        onClicked: page.save()
    }

    AskDialog {
        id: deleteDialog
        objectName: "deleteKeyDialog"
        parent: Overlay.overlay
        redOk: true
        onConfirmed: {
            close()
            edit.remove()
            Shell.router.pop(true)
        }
    }
}
