import QtQuick
import QtQuick.Controls
import Corvane

// The key list on a page of its own, for the ways in other than the
// settings' tab.
AppPage {
    id: page
    objectName: "privateKeyListPage"
    title: qsTrId("privateKey")

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    PrivateKeyListView {
        anchors.fill: parent
    }
}
