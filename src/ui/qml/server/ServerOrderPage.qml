import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The order of the server list: rows dragged by their handle or after a
// long press, or moved with Ctrl+Up / Ctrl+Down on the focused row.
AppPage {
    id: page
    objectName: "serverOrderPage"
    title: qsTrId("serverOrder")

    ServerOrderModel { id: order }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    Label {
        anchors.centerIn: parent
        visible: order.count === 0
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
    }

    ListView {
        id: list
        objectName: "orderList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 12
        width: Math.min(parent.width - 24, 720)
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        model: order
        Accessible.role: Accessible.List
        Accessible.name: page.title
        Accessible.description: qsTrId("reorderKeysTip")
        Keys.onPressed: function(event) {
            if (!(event.modifiers & Qt.ControlModifier)) return
            const step = event.key === Qt.Key_Up ? -1 : event.key === Qt.Key_Down ? 1 : 0
            if (step === 0) return
            event.accepted = true
            const from = currentIndex
            if (order.moveRow(from, from + step)) currentIndex = from + step
        }
        delegate: ReorderRow {
            id: row
            required property string name
            required property string oldId
            required property string letter
            accessibleName: name + ", " + oldId
            onDropped: (from, to) => order.moveRow(from, to)
            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 18
                color: Shell.theme.primaryContainer
                Label {
                    anchors.centerIn: parent
                    text: row.letter
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    color: Shell.theme.onPrimaryContainer
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    color: Shell.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: row.oldId
                    font.pixelSize: 12
                    color: Shell.theme.onSurfaceVariant
                    elide: Text.ElideRight
                }
            }
        }
    }
}
