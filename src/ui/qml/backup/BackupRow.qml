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

    // The end of the row moves under the title when both do not fit on one
    // line (long words of some languages on a phone).
    readonly property bool stacked: trailingSlot.implicitWidth + titleLabel.implicitWidth
                                    + (iconName.length > 0 ? 40 : 0) + 24 > availableWidth

    contentItem: RowLayout {
        id: content
        spacing: 16
        Icon {
            name: root.iconName
            visible: root.iconName.length > 0
            color: Shell.theme.onSurfaceVariant
        }
        GridLayout {
            Layout.fillWidth: true
            columns: root.stacked ? 1 : 2
            columnSpacing: 8
            rowSpacing: 0
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    id: titleLabel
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
                Layout.alignment: root.stacked ? Qt.AlignRight : (Qt.AlignRight | Qt.AlignVCenter)
                spacing: 4
            }
        }
    }
}
