import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    readonly property alias dialog: dialog
    objectName: "card_custom"
    title: qsTrId("customCmd")
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < detail.customs.count; ++i) parts.push(detail.customs.get(i).name)
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.customs.count, 3)

    Repeater {
        model: root.detail.customs
        delegate: RowLayout {
            id: cmd
            required property var model
            required property int index
            Layout.fillWidth: true
            spacing: 12
            Label {
                Layout.maximumWidth: root.width * 0.5
                text: cmd.model.name
                elide: Text.ElideRight
                font.pixelSize: root.smallText
                color: Shell.theme.onSurface
                Accessible.name: text + (cmd.model.multiline ? "" : ": " + cmd.model.output)
            }
            Label {
                visible: !cmd.model.multiline
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: cmd.model.output
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: root.smallText
                color: Shell.theme.onSurfaceVariant
            }
            Item { Layout.fillWidth: true; visible: cmd.model.multiline }
            IconButton {
                visible: cmd.model.multiline
                objectName: "customInfo" + cmd.index
                implicitWidth: 32
                implicitHeight: 32
                padding: 4
                iconName: "info"
                tip: cmd.model.name
                Keys.onReturnPressed: clicked()
                onClicked: {
                    dialog.title = cmd.model.name
                    dialog.text = cmd.model.output
                    dialog.open()
                }
            }
        }
    }

    TextDialog {
        id: dialog
        objectName: "customDialog"
        monospace: true
        buttonText: qsTrId("close")
    }
}
