import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    objectName: "card_battery"
    title: qsTrId("battery")
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < detail.batteries.count; ++i) {
            const b = detail.batteries.get(i)
            parts.push(b.name + " " + b.percent + " " + b.detail)
        }
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.batteries.count, 2)

    Repeater {
        model: root.detail.batteries
        delegate: RowLayout {
            id: battery
            required property var model
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: model.name + ", " + model.percent + ", " + model.detail
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: battery.model.name
                    elide: Text.ElideRight
                    font.pixelSize: root.smallText
                    color: Shell.theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: battery.model.detail
                    elide: Text.ElideRight
                    font.pixelSize: root.smallText - 2
                    color: Shell.theme.onSurfaceVariant
                }
            }
            Label {
                text: battery.model.percent
                font.pixelSize: root.smallText
                color: Shell.theme.onSurface
            }
        }
    }
}
