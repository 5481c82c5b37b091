import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One image: its short name, the rest of the repository, tag and size in
// grey, and a delete button.
RowLayout {
    id: root
    property string title
    property string subtitle
    signal deleteClicked()

    Layout.fillWidth: true
    spacing: 4
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: Shell.theme.onSurface
            elide: Text.ElideRight
            Accessible.name: text
        }
        Label {
            Layout.fillWidth: true
            text: root.subtitle
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Shell.theme.onSurfaceVariant
            wrapMode: Text.Wrap
            Accessible.name: text
        }
    }
    IconButton {
        objectName: "imageDeleteButton"
        implicitWidth: 36
        implicitHeight: 36
        iconName: "delete"
        tip: qsTrId("delete") + " " + root.title
        onClicked: root.deleteClicked()
    }
}
