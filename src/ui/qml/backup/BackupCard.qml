import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// A rounded card of the backup screen. With `foldable` its title row opens
// and closes the rows below it.
Rectangle {
    id: root
    property string title
    property string iconName
    property bool foldable: false
    property bool expanded: !foldable
    // Shown at the end of the title row (a switch, say).
    property alias trailing: trailingSlot.data
    default property alias content: rows.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    radius: 16
    color: Shell.theme.cardColor
    clip: true

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        ItemDelegate {
            objectName: root.objectName + "Header"
            Layout.fillWidth: true
            visible: root.title.length > 0
            implicitHeight: 56
            leftPadding: 16
            rightPadding: 12
            // A header that does not fold stays enabled: its switch must be.
            hoverEnabled: root.foldable
            down: root.foldable ? undefined : false
            focusPolicy: root.foldable ? Qt.StrongFocus : Qt.NoFocus
            Accessible.name: root.title
            onClicked: if (root.foldable) root.expanded = !root.expanded
            contentItem: RowLayout {
                spacing: 16
                Icon {
                    visible: root.iconName.length > 0
                    name: root.iconName
                    color: Shell.theme.onSurfaceVariant
                }
                Label {
                    Layout.fillWidth: true
                    text: root.title
                    color: Shell.theme.onSurface
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
                Row { id: trailingSlot }
                Icon {
                    visible: root.foldable
                    name: root.expanded ? "expand_less" : "expand_more"
                    color: Shell.theme.onSurfaceVariant
                }
            }
        }
        ColumnLayout {
            id: rows
            Layout.fillWidth: true
            visible: root.expanded
            spacing: 0
        }
    }
}
