import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    objectName: "card_about"
    title: qsTrId("about")
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < rows.count; ++i) {
            const item = rows.itemAt(i)
            if (item) parts.push(item.key + ": " + item.value)
        }
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.about.count, 3)

    Repeater {
        id: rows
        model: root.detail.about
        delegate: KeyValueRow {
            required property var model
            key: model.label
            value: model.value
            textSize: root.smallText
        }
    }
}
