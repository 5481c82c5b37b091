import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The stored private keys: a card per key with its id and type, tapping one
// edits it; the round button adds one. On desktops with no key stored, the
// keys already in ~/.ssh are offered once per opening.
Item {
    id: root
    objectName: "privateKeyList"
    property alias model: keys
    // Whether to look in ~/.ssh when the list is empty.
    property bool offerSystemKeys: Shell.isDesktop

    function openEditor(arg) {
        Shell.router.push("/private_key/edit", arg)
    }

    PrivateKeyListModel {
        id: keys
        onSystemKeysFound: files => {
            offerDialog.files = files
            offerDialog.open()
        }
    }

    Component.onCompleted: if (root.offerSystemKeys) Qt.callLater(keys.findSystemKeys)

    Label {
        objectName: "emptyKeysLabel"
        anchors.centerIn: parent
        visible: keys.count === 0
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
        font.pixelSize: 16
    }

    ListView {
        id: list
        objectName: "keyListView"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        spacing: 8
        model: keys
        bottomMargin: 88
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("privateKey") }
        delegate: ItemDelegate {
            id: card
            required property string keyId
            required property string keyType
            width: Math.min(list.width - 24, 720)
            x: (list.width - width) / 2
            height: 64
            focusPolicy: Qt.StrongFocus
            Accessible.name: keyId + ", " + (keyType || qsTrId("unknown"))
            onClicked: root.openEditor(keyId)
            background: Rectangle {
                radius: 16
                color: card.visualFocus ? Shell.theme.secondaryContainer
                                        : card.hovered ? Shell.theme.surfaceContainerHigh : Shell.theme.cardColor
                border.width: card.visualFocus ? 2 : 0
                border.color: Shell.theme.primary
            }
            contentItem: RowLayout {
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: card.keyId
                        color: Shell.theme.onSurface
                        font.pixelSize: 16
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: card.keyType || qsTrId("unknown")
                        color: Shell.theme.onSurfaceVariant
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }
                }
                IconButton {
                    iconName: "edit"
                    tip: qsTrId("edit") + " " + card.keyId
                    onClicked: root.openEditor(card.keyId)
                }
            }
        }
    }

    RoundButton {
        objectName: "addKeyButton"
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        highlighted: true
        Material.accent: Shell.theme.filledButton
        contentItem: Icon {
            name: "add"
            color: "white"
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("add")
        Accessible.name: qsTrId("add")
        onClicked: root.openEditor(undefined)
    }

    // The offer of the keys found in ~/.ssh: the default key alone is offered
    // with one Okay; several are listed to choose from.
    Dialog {
        id: offerDialog
        objectName: "systemKeyDialog"
        property var files: []
        readonly property bool single: files.length === 1 && files[0].name === "system"
        parent: Overlay.overlay
        modal: true
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 420, 420)
        title: qsTrId("attention")
        Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
        Material.accent: Shell.theme.primary
        Material.foreground: Shell.theme.onSurface
        background: Rectangle {
            radius: 28
            color: Shell.theme.dialogBackground
        }
        contentItem: ColumnLayout {
            spacing: 8
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: offerDialog.single ? qsTrId("addSystemPrivateKeyTip") : qsTrId("addSystemPrivateKeysTip")
                color: Shell.theme.onSurface
                Accessible.name: text
            }
            Repeater {
                model: offerDialog.single ? [] : offerDialog.files
                delegate: Button {
                    required property var modelData
                    Layout.fillWidth: true
                    text: "~/.ssh/" + modelData.path.substring(modelData.path.lastIndexOf("/") + 1)
                    flat: true
                    font.capitalization: Font.MixedCase
                    Material.foreground: Shell.theme.primary
                    Accessible.name: text
                    onClicked: {
                        offerDialog.close()
                        root.openEditor({ name: modelData.name, path: modelData.path })
                    }
                }
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "offerOkButton"
                visible: offerDialog.single
                text: qsTrId("ok")
                flat: true
                Material.foreground: Shell.theme.primary
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                objectName: "offerCancelButton"
                text: qsTrId("cancel")
                flat: true
                Material.foreground: Shell.theme.primary
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: root.openEditor({ name: files[0].name, path: files[0].path })
    }
}
