import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    objectName: "card_net"
    title: qsTrId("net")
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < Math.min(3, detail.nets.count); ++i) {
            const n = detail.nets.get(i)
            parts.push(n.device + " " + n.sendRate + " " + n.recvRate)
        }
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.nets.count, 3)

    titleExtras: [
        ToolButton {
            id: sort
            objectName: "netSort"
            implicitHeight: 30
            padding: 4
            Accessible.name: qsTrId("sort") + " " + root.detail.netSortText
            Keys.onReturnPressed: clicked()
            onClicked: root.detail.cycleNetSort()
            contentItem: Row {
                spacing: 4
                Icon {
                    name: "sort"
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    color: Shell.theme.onSurfaceVariant
                }
                Label {
                    text: root.detail.netSortText
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: root.smallText
                    color: Shell.theme.onSurfaceVariant
                }
            }
        }
    ]

    Repeater {
        model: root.detail.nets
        delegate: RowLayout {
            id: net
            required property var model
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: model.device + ", " + model.sendRate + ", " + model.recvRate
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: net.model.device
                    elide: Text.ElideRight
                    font.pixelSize: root.smallText
                    color: Shell.theme.onSurface
                }
                Label {
                    Layout.fillWidth: true
                    text: net.model.totals
                    elide: Text.ElideRight
                    font.pixelSize: root.smallText - 2
                    color: Shell.theme.onSurfaceVariant
                }
            }
            ColumnLayout {
                spacing: 0
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: net.model.sendRate
                    font.pixelSize: root.smallText - 1
                    color: Shell.theme.onSurface
                }
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: net.model.recvRate
                    font.pixelSize: root.smallText - 1
                    color: Shell.theme.onSurface
                }
            }
        }
    }
}
