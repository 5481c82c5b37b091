import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One row of a backup card: an icon, a title, an optional grey line under it,
// and what the row shows at its end. `clicked` only when the row acts itself.
ItemDelegate {
    id: root
    property string title
    property string subtitle
    property string iconName
    property bool acts: true
    default property alias trailing: trailingSlot.data

    Layout.fillWidth: true
    implicitHeight: Math.max(52, content.implicitHeight + 16)
    leftPadding: 16
    rightPadding: 12
    hoverEnabled: acts
    down: acts ? undefined : false
    Accessible.name: title
    Accessible.description: subtitle

    contentItem: RowLayout {
        id: content
        spacing: 16
        Icon {
            name: root.iconName
            visible: root.iconName.length > 0
            color: Shell.theme.onSurfaceVariant
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: root.title
                color: Shell.theme.onSurface
                font.pixelSize: 15
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.subtitle
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: trailingSlot
            spacing: 4
        }
    }
}
