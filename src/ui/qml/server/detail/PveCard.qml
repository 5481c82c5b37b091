import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    objectName: "card_pve"
    activeFocusOnTab: false
    description: "PVE"

    ItemDelegate {
        objectName: "pveRow"
        Layout.fillWidth: true
        padding: 4
        Accessible.name: "PVE"
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: Shell.router.push("/pve", root.detail.serverId)
        contentItem: RowLayout {
            Label {
                Layout.fillWidth: true
                text: "PVE"
                font.pixelSize: 17
                font.weight: Font.Medium
                color: Shell.theme.onSurface
            }
            Icon {
                name: "chevron_right"
                color: Shell.theme.onSurfaceVariant
                implicitWidth: 20
                implicitHeight: 20
            }
        }
    }
}
