import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Corvane

// Reads a QR code and returns its text. Without a camera the code is read
// from a picture file the user picks.
AppPage {
    id: page
    objectName: "barcodeScanPage"
    title: qsTrId("import")
    property string error

    function decode(url) {
        const result = scanner.decodeFile(url)
        if (result.text !== undefined) Shell.router.pop(result.text)
        else page.error = result.error
    }

    BarcodeScan { id: scanner }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    FileDialog {
        id: picker
        title: qsTrId("import")
        nameFilters: ["Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"]
        onAccepted: page.decode(selectedFile)
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16
        Icon {
            Layout.alignment: Qt.AlignHCenter
            width: 64
            height: 64
            name: "qrCode"
            color: Shell.theme.primary
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTrId("qrFromImageTip")
            color: Shell.theme.onSurface
        }
        Label {
            objectName: "scanError"
            Layout.fillWidth: true
            visible: page.error.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.error
            color: Shell.theme.error
        }
        FilledButton {
            objectName: "pickImageButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("pickImage")
            onClicked: picker.open()
        }
    }
}
