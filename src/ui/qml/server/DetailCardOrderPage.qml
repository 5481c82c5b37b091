import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Which cards the detail screen shows and in what order. Enabled cards come
// first and can be reordered among themselves (drag, or Ctrl+Up / Ctrl+Down);
// the checkbox (or Space) shows or hides a card.
AppPage {
    id: page
    objectName: "detailCardOrderPage"
    title: qsTrId("serverDetailOrder")

    DetailCardOrderModel { id: cards }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    ListView {
        id: list
        objectName: "cardList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 12
        width: Math.min(parent.width - 24, 720)
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        model: cards
        Accessible.role: Accessible.List
        Accessible.name: page.title
        Accessible.description: qsTrId("reorderKeysTip")
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Space && currentItem) {
                event.accepted = true
                cards.setEnabled(currentIndex, !currentItem.cardEnabled)
                return
            }
            if (!(event.modifiers & Qt.ControlModifier)) return
            const step = event.key === Qt.Key_Up ? -1 : event.key === Qt.Key_Down ? 1 : 0
            if (step === 0) return
            event.accepted = true
            const from = currentIndex
            if (cards.moveRow(from, from + step)) currentIndex = from + step
        }
        delegate: ReorderRow {
            id: row
            required property string title
            required property string iconName
            required property bool cardEnabled
            draggable: row.cardEnabled
            accessibleName: title + ", " + (row.cardEnabled ? qsTrId("enabled") : qsTrId("disabled"))
            onDropped: (from, to) => cards.moveRow(from, to)
            Icon {
                name: row.iconName
                color: Shell.theme.onSurfaceVariant
            }
            Label {
                Layout.fillWidth: true
                text: row.title
                color: Shell.theme.onSurface
                elide: Text.ElideRight
            }
            CheckBox {
                checked: row.cardEnabled
                focusPolicy: Qt.NoFocus
                Accessible.name: row.title
                onToggled: cards.setEnabled(row.index, checked)
            }
        }
    }
}
