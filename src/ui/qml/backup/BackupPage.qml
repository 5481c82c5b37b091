import QtQuick
import QtQuick.Controls
import Corvane

// The backup screen as a page of its own; the settings page can show the
// same view as one of its tabs.
AppPage {
    id: root
    objectName: "backupPage"
    title: qsTrId("backup")

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: root.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    BackupView {
        anchors.fill: parent
    }
}
