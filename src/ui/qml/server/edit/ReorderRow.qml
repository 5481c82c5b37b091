import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// One row of a reorderable list. It is dragged by its handle at once, or
// anywhere after a long press; while dragged it is lifted (shadow and a
// slight zoom). On release `dropped` tells the row it was let go over.
Item {
    id: slot
    required property int index
    property ListView view: ListView.view
    property bool draggable: true
    property string accessibleName
    default property alias content: contentRow.data
    readonly property bool lifted: handleArea.drag.active || pressArea.held
    signal dropped(int from, int to)

    width: view ? view.width : 0
    height: 64
    z: lifted ? 10 : 0

    function finishDrag() {
        const center = card.mapToItem(view.contentItem, card.width / 2, card.height / 2)
        let to = view.indexAt(center.x, center.y)
        if (to < 0) to = center.y < 0 ? 0 : view.count - 1
        card.y = 0
        if (to !== index) dropped(index, to)
    }

    Pane {
        id: card
        width: slot.width
        height: slot.height - 6
        padding: 0
        Material.elevation: slot.lifted ? 6 : 0
        Material.background: slot.view && slot.view.activeFocus && slot.ListView.isCurrentItem
                             ? Shell.theme.secondaryContainer : Shell.theme.cardColor
        scale: slot.lifted ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        Behavior on Material.elevation { NumberAnimation { duration: 150; easing.type: Easing.InOutQuad } }
        Accessible.role: Accessible.ListItem
        Accessible.name: slot.accessibleName

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: "transparent"
            border.width: slot.view && slot.view.activeFocus && slot.ListView.isCurrentItem ? 2 : 0
            border.color: Shell.theme.primary
        }

        MouseArea {
            id: pressArea
            property bool held: false
            anchors.fill: parent
            enabled: slot.draggable
            drag.target: held ? card : undefined
            drag.axis: Drag.YAxis
            pressAndHoldInterval: 400
            onPressAndHold: held = true
            onPressed: slot.view.currentIndex = slot.index
            onReleased: {
                if (!held) return
                held = false
                slot.finishDrag()
            }
            onCanceled: {
                held = false
                card.y = 0
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 4
            spacing: 12
            RowLayout {
                id: contentRow
                Layout.fillWidth: true
                spacing: 12
            }
            Item {
                implicitWidth: 40
                implicitHeight: 40
                visible: slot.draggable
                Icon {
                    anchors.centerIn: parent
                    name: "dragHandle"
                    color: Shell.theme.onSurfaceVariant
                }
                MouseArea {
                    id: handleArea
                    anchors.fill: parent
                    cursorShape: Qt.OpenHandCursor
                    drag.target: card
                    drag.axis: Drag.YAxis
                    onReleased: if (drag.active) slot.finishDrag()
                }
            }
        }
    }
}
