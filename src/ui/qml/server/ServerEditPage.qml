import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Adds a server (no argument) or edits the one whose id is the argument.
// Closes with true when the server was deleted here.
AppPage {
    id: page
    objectName: "serverEditPage"
    title: qsTrId("edit")

    readonly property string serverId: typeof routeArg === "string" ? routeArg
                                       : routeArg && routeArg.id ? String(routeArg.id) : ""
    readonly property var textFields: ({
        name: nameField, host: hostField, port: portField, user: userField, pwd: pwdField,
        alterUrl: alterUrlField, pveAddr: pveAddrField, preferTempDev: tempField, logoUrl: logoField,
        netDev: netField, scriptDir: scriptDirField, wolMac: wolMacField, wolIp: wolIpField,
        wolPwd: wolPwdField
    })
    // The form is laid out like the detail screen: as many 330-pixel columns
    // as fit, the groups dealt out in order.
    readonly property int columns: Math.max(1, Math.min(3, Math.floor((width - 34) / 330)))
    property bool moreOpen: false
    property bool jumpOpen: false

    function fillTexts(texts) {
        for (const key in textFields)
            textFields[key].text = texts[key] || ""
        jumpOpen = edit.jumpId.length > 0
    }
    function collectTexts() {
        const texts = {}
        for (const key in textFields)
            texts[key] = textFields[key].text
        return texts
    }
    function columnOf(group) {
        // Three groups over `columns` columns, earlier columns taking the
        // extra one.
        if (columns >= 3) return group
        if (columns === 2) return group < 2 ? 0 : 1
        return 0
    }
    function save() {
        const pre = edit.precheck(collectTexts())
        if (pre.issue === "emptyHost") return
        if (pre.issue === "noPassword") {
            noPwdDialog.open()
            return
        }
        finishSave()
    }
    function finishSave() {
        const result = edit.save(collectTexts())
        userField.text = result.user
        portField.text = result.port
        if (result.ok) Shell.router.pop()
    }
    function importScanned() {
        Shell.router.pushThen("/barcode_scan", "", function(text) {
            if (typeof text !== "string" || text.length === 0) return
            const texts = edit.importJson(text)
            if (!texts.error) fillTexts(texts)
        })
    }

    ServerEditModel {
        id: edit
        objectName: "editModel"
    }

    Component.onCompleted: {
        placeGroups()
        Qt.callLater(function() { page.fillTexts(edit.load(page.serverId)) })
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
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("edit") }

        // Tapping outside the fields takes the keyboard focus away.
        MouseArea {
            width: flick.width
            height: Math.max(flick.height, flick.contentHeight)
            onClicked: page.forceActiveFocus()
        }

        ColumnLayout {
            id: body
            x: 12
            y: 8
            width: flick.width - 24
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    id: col0
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 12
                }
                ColumnLayout {
                    id: col1
                    visible: page.columns > 1
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 12
                }
                ColumnLayout {
                    id: col2
                    visible: page.columns > 2
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 12
                }
            }
            FilledButton {
                id: saveButton
                objectName: "saveButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(body.width, 320)
                text: qsTrId("save")
                onClicked: page.save()
            }
        }
    }
    readonly property var columnItems: [col0, col1, col2]
    readonly property var groups: [groupBasic, groupLogin, groupMore]
    // Moving a group appends it to its column, so all of them are taken out
    // and put back in order whenever the number of columns changes.
    function placeGroups() {
        for (const group of groups)
            group.parent = null
        for (let i = 0; i < groups.length; ++i)
            groups[i].parent = columnItems[columnOf(i)]
    }
    onColumnsChanged: placeGroups()

    // Group 1: what is needed to reach the server.
    ColumnLayout {
        id: groupBasic
        Layout.fillWidth: true
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Button {
                objectName: "attentionButton"
                text: qsTrId("attention")
                flat: true
                icon.source: ""
                Accessible.name: text
                onClicked: tipDialog.open()
            }
            Button {
                objectName: "importButton"
                text: qsTrId("import")
                flat: true
                Accessible.name: text
                onClicked: page.importScanned()
            }
        }
        FormCard {
            EditField {
                id: nameField
                objectName: "nameField"
                label: qsTrId("name")
                hint: qsTrId("example")
                onAccepted: hostField.focusField()
            }
            EditField {
                id: hostField
                objectName: "hostField"
                label: qsTrId("host")
                hint: "srv.example.net"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                onAccepted: portField.focusField()
            }
            EditField {
                id: portField
                objectName: "portField"
                label: qsTrId("port")
                hint: "22"
                inputMethodHints: Qt.ImhDigitsOnly
                onAccepted: userField.focusField()
            }
            EditField {
                id: userField
                objectName: "userField"
                label: qsTrId("user")
                hint: "root"
                inputMethodHints: Qt.ImhNoAutoUppercase
                onAccepted: alterUrlField.focusField()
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
    }

    // Group 2: how to log in and where the server sits.
    ColumnLayout {
        id: groupLogin
        Layout.fillWidth: true
        spacing: 12

        FormCard {
            spacing: 0
            SettingRow {
                text: qsTrId("autoConnect")
                onClicked: autoSwitch.toggle()
                Switch {
                    id: autoSwitch
                    checked: edit.autoConnect
                    Accessible.name: qsTrId("autoConnect")
                    onToggled: edit.autoConnect = checked
                }
            }
            SettingRow {
                objectName: "keyAuthRow"
                text: qsTrId("keyAuth")
                onClicked: keySwitch.toggle()
                Switch {
                    id: keySwitch
                    objectName: "keyAuthSwitch"
                    checked: edit.keyAuth
                    Accessible.name: qsTrId("keyAuth")
                    onToggled: edit.keyAuth = checked
                }
            }
            EditField {
                id: pwdField
                objectName: "pwdField"
                visible: !edit.keyAuth
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                label: qsTrId("pwd")
                echoMode: TextInput.Password
                onAccepted: page.save()
            }
            KeyList {
                visible: edit.keyAuth
                Layout.fillWidth: true
                keys: edit.keys
                selected: edit.keyIndex
                onChosen: index => edit.keyIndex = index
                onEditKey: id => Shell.router.pushThen("/private_key/edit", id, function() { edit.reloadKeys() })
                onAddKey: Shell.router.pushThen("/private_key/edit", undefined, function() { edit.reloadKeys() })
            }
        }
        FormCard {
            spacing: 0
            SettingRow {
                id: systemRow
                objectName: "systemRow"
                text: qsTrId("system")
                subtitle: edit.systemType < 0 ? qsTrId("auto") : systemMenu.names[edit.systemType]
                onClicked: systemMenu.popup(systemRow, systemRow.width - systemMenu.width, systemRow.height)
                Menu {
                    id: systemMenu
                    readonly property var names: ["Linux", "BSD", "Windows"]
                    MenuItem {
                        text: qsTrId("auto")
                        onTriggered: edit.systemType = -1
                    }
                    Repeater {
                        model: systemMenu.names
                        delegate: MenuItem {
                            required property string modelData
                            required property int index
                            text: modelData
                            onTriggered: edit.systemType = index
                        }
                    }
                }
            }
            SettingRow {
                objectName: "jumpRow"
                text: qsTrId("jumpServer")
                subtitle: edit.jumpId.length === 0 ? ""
                          : (edit.jumpChoices.find(c => c.id === edit.jumpId) || { name: edit.jumpId }).name
                onClicked: page.jumpOpen = !page.jumpOpen
                Accessible.description: page.jumpOpen ? qsTrId("expanded") : qsTrId("collapsed")
                Icon {
                    name: "expand"
                    color: Shell.theme.onSurfaceVariant
                    rotation: page.jumpOpen ? 180 : 0
                }
            }
            Flow {
                objectName: "jumpChips"
                visible: page.jumpOpen
                Layout.fillWidth: true
                Layout.margins: 8
                spacing: 6
                Repeater {
                    model: edit.jumpChoices
                    delegate: Chip {
                        required property var modelData
                        text: modelData.name
                        checkable: true
                        checked: edit.jumpId === modelData.id
                        Accessible.name: qsTrId("jumpServer") + " " + modelData.name
                        onClicked: edit.jumpId = checked ? modelData.id : ""
                    }
                }
                Label {
                    visible: edit.jumpChoices.length === 0
                    text: qsTrId("empty")
                    color: Shell.theme.onSurfaceVariant
                }
            }
        }
    }

    // Group 3: everything else, folded at first.
    ColumnLayout {
        id: groupMore
        Layout.fillWidth: true
        spacing: 12

        FormCard {
            spacing: 4
            SettingRow {
                objectName: "moreRow"
                text: qsTrId("more")
                onClicked: page.moreOpen = !page.moreOpen
                Accessible.description: page.moreOpen ? qsTrId("expanded") : qsTrId("collapsed")
                Icon {
                    name: "expand"
                    color: Shell.theme.onSurfaceVariant
                    rotation: page.moreOpen ? 180 : 0
                }
            }
            ColumnLayout {
                visible: page.moreOpen
                Layout.fillWidth: true
                spacing: 8
                EditField {
                    id: logoField
                    label: "Logo URL"
                    hint: "https://example.com/logo.png"
                    inputMethodHints: Qt.ImhUrlCharactersOnly
                    onAccepted: alterUrlField.focusField()
                }
                EditField {
                    id: alterUrlField
                    objectName: "alterUrlField"
                    label: qsTrId("fallbackSshDest")
                    hint: "user@ip:port"
                    inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    onAccepted: scriptDirField.focusField()
                    // Reached from the user field: the section opens for it.
                    field.onActiveFocusChanged: if (field.activeFocus) page.moreOpen = true
                }
                EditField {
                    id: scriptDirField
                    label: qsTrId("remotePath") + " (Shell " + qsTrId("install") + ")"
                    hint: "~/.config/corvane"
                    onAccepted: pveAddrField.focusField()
                }
                SettingRow {
                    objectName: "envRow"
                    text: qsTrId("envVars")
                    subtitle: edit.envNames
                    onClicked: edit.editEnvs()
                }
                Label {
                    text: "PVE"
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                }
                EditField {
                    id: pveAddrField
                    label: "URL"
                    hint: "https://127.0.0.1:8006"
                    inputMethodHints: Qt.ImhUrlCharactersOnly
                    onAccepted: tempField.focusField()
                }
                SettingRow {
                    text: "PVE " + qsTrId("ignoreCert")
                    subtitle: qsTrId("pveIgnoreCertTip")
                    onClicked: certSwitch.toggle()
                    Switch {
                        id: certSwitch
                        checked: edit.pveIgnoreCert
                        Accessible.name: "PVE " + qsTrId("ignoreCert")
                        onToggled: edit.pveIgnoreCert = checked
                    }
                }
                Label {
                    text: qsTrId("customCmd")
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                }
                SettingRow {
                    objectName: "cmdRow"
                    text: "JSON"
                    subtitle: edit.cmdNames
                    onClicked: edit.editCmds()
                }
                SettingRow {
                    text: qsTrId("doc")
                    onClicked: Qt.openUrlExternally("https://github.com/search?q=corvane+custom+commands")
                    Icon {
                        name: "open"
                        color: Shell.theme.onSurfaceVariant
                    }
                }
                SettingRow {
                    objectName: "disabledRow"
                    text: qsTrId("disabled") + " " + qsTrId("cmd")
                    subtitle: edit.disabledCmdTypes.join(", ")
                    onClicked: disabledDialog.open()
                }
                Label {
                    text: qsTrId("specifyDev")
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("specifyDevTip")
                    font.pixelSize: 12
                    color: Shell.theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
                EditField {
                    id: tempField
                    label: qsTrId("temperature")
                    hint: "nvme-pci-0400"
                    onAccepted: netField.focusField()
                }
                EditField {
                    id: netField
                    label: qsTrId("net")
                    hint: "eth0"
                    onAccepted: wolMacField.focusField()
                }
                Label {
                    text: "Wake On LAN (beta)"
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTrId("wolTip")
                    font.pixelSize: 12
                    color: Shell.theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                }
                EditField {
                    id: wolMacField
                    objectName: "wolMacField"
                    label: "MAC "
                    hint: "00:11:22:33:44:55"
                    onAccepted: wolIpField.focusField()
                }
                EditField {
                    id: wolIpField
                    label: "IP "
                    hint: "192.168.1.x"
                    onAccepted: wolPwdField.focusField()
                }
                EditField {
                    id: wolPwdField
                    objectName: "wolPwdField"
                    label: qsTrId("pwd")
                    echoMode: TextInput.Password
                    onAccepted: page.save()
                }
            }
        }
    }

    AskDialog {
        id: tipDialog
        objectName: "tipDialog"
        parent: Overlay.overlay
        text: qsTrId("writeScriptTip")
        markdown: true
        cancelButton: false
    }
    AskDialog {
        id: noPwdDialog
        objectName: "noPwdDialog"
        parent: Overlay.overlay
        text: qsTrId("askContinue").arg(qsTrId("useNoPwd"))
        onConfirmed: page.finishSave()
    }
    AskDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        parent: Overlay.overlay
        redOk: true
        text: qsTrId("askContinue").arg(qsTrId("delete") + " " + qsTrId("server") + "(" + edit.serverName + ")")
        onConfirmed: {
            close()
            edit.remove()
            Shell.router.pop(true)
        }
    }
    DisabledCmdDialog {
        id: disabledDialog
        parent: Overlay.overlay
        names: edit.cmdTypeNames
        disabled: edit.disabledCmdTypes
        onToggled: (name, off) => edit.setCmdTypeDisabled(name, off)
    }
}
