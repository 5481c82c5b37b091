import QtQuick
import QtQuick.Controls
import Corvane

// The backup screen as a page of its own; the settings page can show the
// same view as one of its tabs.
AppPage {
    id: root
    objectName: "backupPage"
    title: qsTrId("backup")
    // Set true: the WebDAV settings dialog opens (pictures of the dialog).
    property bool webdavDialogOpen: false
    onWebdavDialogOpenChanged: if (webdavDialogOpen) view.openWebdavSettings()

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: root.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    BackupView {
        id: view
        anchors.fill: parent
    }
}
