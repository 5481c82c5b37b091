import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    readonly property alias dialog: dialog
    objectName: "card_smart"
    title: qsTrId("diskHealth")
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < detail.smart.count; ++i) {
            const d = detail.smart.get(i)
            parts.push(d.device + " " + d.verdict)
        }
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.smart.count, 3)

    Repeater {
        model: root.detail.smart
        delegate: ItemDelegate {
            id: row
            required property var model
            required property int index
            objectName: "smartRow" + index
            Layout.fillWidth: true
            padding: 4
            Accessible.name: model.device + ", " + model.verdict + ", " + model.summary
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                if (model.dialogText.length === 0) return
                dialog.title = model.device
                dialog.text = model.dialogText
                dialog.open()
            }
            contentItem: RowLayout {
                spacing: 8
                Icon {
                    name: row.model.healthy ? "check_circle" : "error"
                    color: row.model.healthy ? "#2E9D4A" : Shell.theme.error
                    implicitWidth: 20
                    implicitHeight: 20
                }
                Label {
                    text: row.model.verdict
                    font.pixelSize: root.smallText
                    font.weight: Font.Medium
                    color: row.model.healthy ? Shell.theme.onSurface : Shell.theme.error
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: row.model.device
                        elide: Text.ElideRight
                        font.pixelSize: root.smallText
                        color: Shell.theme.onSurface
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: row.model.summary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: root.smallText - 2
                        color: Shell.theme.onSurfaceVariant
                    }
                }
            }
        }
    }

    TextDialog {
        id: dialog
        objectName: "smartDialog"
        format: Text.MarkdownText
    }
}
