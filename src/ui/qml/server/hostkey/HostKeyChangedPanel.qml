import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Shown for a server whose last connect was refused because the host key
// differs from the recorded one: both fingerprints to compare, and the
// choice to record the new key after one more question. Hidden otherwise.
Item {
    id: root
    objectName: "hostKeyChangedPanel"
    property string serverId
    // The new key was recorded (the server is reconnecting), or the user
    // may leave.
    signal done()

    readonly property alias active: hostKey.active
    visible: hostKey.active
    implicitWidth: column.implicitWidth
    implicitHeight: hostKey.active ? column.implicitHeight : 0

    // Reports the outcome in the snack bar itself.
    HostKeyChangedModel {
        id: hostKey
        serverId: root.serverId
        onTrusted: root.done()
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 8

        Label {
            objectName: "hostKeyAdvice"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTrId("hostKeyChangedTip")
            color: Shell.theme.onSurface
            Accessible.name: text
        }

        Label {
            Layout.topMargin: 4
            text: qsTrId("hostKeyEndpoint")
            font.bold: true
            color: Shell.theme.onSurfaceVariant
        }
        KeyText {
            objectName: "hostKeyEndpointText"
            text: hostKey.endpoint
            label: qsTrId("hostKeyEndpoint")
        }

        Label {
            Layout.topMargin: 4
            text: qsTrId("hostKeyRecorded")
            font.bold: true
            color: Shell.theme.onSurfaceVariant
        }
        Repeater {
            model: hostKey.recordedFingerprints
            delegate: KeyText {
                required property string modelData
                required property int index
                objectName: "hostKeyRecordedText"
                text: modelData + "  (" + hostKey.recordedTypes[index] + ")"
                copyText: modelData
                label: qsTrId("hostKeyRecorded")
            }
        }

        Label {
            Layout.topMargin: 4
            text: qsTrId("hostKeyOffered")
            font.bold: true
            color: Shell.theme.onSurfaceVariant
        }
        KeyText {
            objectName: "hostKeyOfferedText"
            text: hostKey.offeredFingerprint + "  (" + hostKey.offeredType + ")"
            copyText: hostKey.offeredFingerprint
            label: qsTrId("hostKeyOffered")
        }

        FilledButton {
            objectName: "trustNewKeyButton"
            Layout.topMargin: 8
            Layout.alignment: Qt.AlignRight
            text: qsTrId("trustNewKey")
            enabled: !hostKey.busy
            onClicked: {
                hostKey.prepareTrust()
                confirm.args = { title: qsTrId("attention"), text: qsTrId("hostKeyTrustAsk").arg(hostKey.endpoint) }
                confirm.answered = false
                confirm.open()
            }
        }
    }

    // The second yes; it covers the whole window.
    ConfirmDialog {
        id: confirm
        objectName: "hostKeyConfirmDialog"
        parent: root.Overlay.overlay
        onFinished: value => {
            if (value === true) hostKey.trust()
        }
    }

    // A fingerprint or host name: monospace, selectable, with a copy button.
    component KeyText: RowLayout {
        id: keyText
        property alias text: edit.text
        property string copyText: text
        property string label
        Layout.fillWidth: true
        spacing: 4
        TextEdit {
            id: edit
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            activeFocusOnPress: true
            wrapMode: TextEdit.WrapAnywhere
            font.family: "monospace"
            color: Shell.theme.onSurface
            selectionColor: Shell.theme.primary
            selectedTextColor: Shell.theme.onPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: keyText.label + ": " + text
        }
        IconButton {
            iconName: "copy"
            tip: qsTrId("copy")
            Accessible.name: qsTrId("copy") + " " + keyText.label
            onClicked: {
                clipboardHelper.text = keyText.copyText
                clipboardHelper.selectAll()
                clipboardHelper.copy()
            }
        }
    }

    TextEdit { id: clipboardHelper; visible: false }
}
