import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// A list of choices: `chosen` with the key of the tapped one. Keys and
// texts come in pairs ({key, text, icon?, danger?}).
SftpDialog {
    id: root
    objectName: "sftpChoiceDialog"
    property var choices: []
    // The dialog stays open when chosen (the download question opens on top).
    property bool keepOpen: false
    signal chosen(string key)

    padding: 8
    topPadding: title.length > 0 ? 8 : 16
    contentItem: ListView {
        id: list
        implicitHeight: Math.min(contentHeight, 420)
        clip: true
        model: root.choices
        delegate: ItemDelegate {
            required property var modelData
            width: ListView.view.width
            objectName: "choice_" + modelData.key
            text: modelData.text
            Accessible.name: modelData.text
            icon.color: Shell.theme.onSurfaceVariant
            onClicked: {
                if (!root.keepOpen) root.close()
                root.chosen(modelData.key)
            }
        }
    }
}
