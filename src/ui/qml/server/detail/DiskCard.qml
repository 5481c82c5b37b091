import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    objectName: "card_disk"
    title: qsTrId("disk")
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < detail.disks.count; ++i) {
            const d = detail.disks.get(i)
            if (d.hasSize) parts.push(d.title + " " + d.percent + "%")
        }
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.disks.count, 3)

    Repeater {
        model: root.detail.disks
        delegate: RowLayout {
            id: disk
            required property var model
            Layout.fillWidth: true
            Layout.leftMargin: 15 * model.depth
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: model.title + ", " + model.used + (model.io ? ", " + model.io : "")
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: disk.model.title
                    elide: Text.ElideMiddle
                    font.pixelSize: root.smallText
                    color: Shell.theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: disk.model.used
                    elide: Text.ElideRight
                    font.pixelSize: root.smallText - 2
                    color: Shell.theme.onSurfaceVariant
                }
                Label {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: disk.model.io
                    elide: Text.ElideRight
                    font.pixelSize: root.smallText - 2
                    color: Shell.theme.onSurfaceVariant
                }
            }
            UsageRing {
                visible: disk.model.hasSize
                percent: disk.model.percent
            }
        }
    }
}
