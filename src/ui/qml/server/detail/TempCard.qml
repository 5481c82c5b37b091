import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    objectName: "card_temp"
    title: qsTrId("temperature")
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < detail.temps.count; ++i) {
            const t = detail.temps.get(i)
            parts.push(t.name + " " + t.value)
        }
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.temps.count, 3)

    Repeater {
        model: root.detail.temps
        delegate: RowLayout {
            id: temp
            required property var model
            required property int index
            Layout.fillWidth: true
            Button {
                objectName: "tempName" + temp.index
                flat: true
                padding: 2
                leftPadding: 0
                topInset: 0
                bottomInset: 0
                implicitHeight: 30
                // As wide as the name: Material's minimum width would centre
                // a short name away from the card's left edge.
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                Layout.maximumWidth: root.width * 0.65
                text: temp.model.name
                font.pixelSize: root.smallText
                font.capitalization: Font.MixedCase
                Material.foreground: Shell.theme.primary
                Accessible.name: qsTrId("copy") + " " + text
                Keys.onReturnPressed: clicked()
                onClicked: root.detail.copy(text)
            }
            Item { Layout.fillWidth: true }
            Label {
                text: temp.model.value
                font.pixelSize: root.smallText
                color: Shell.theme.onSurfaceVariant
            }
        }
    }
}
