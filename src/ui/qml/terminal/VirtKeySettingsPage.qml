import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Which virtual keys the terminal shows and in what order: the one-line
// switch, then every key; chosen keys first, reorderable among themselves.
AppPage {
    id: page
    objectName: "virtKeySettingsPage"
    title: qsTrId("editVirtKeys")

    VirtKeySettingsModel { id: keys }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: 12
        width: Math.min(parent.width - 24, 720)
        spacing: 8

        Pane {
            Layout.fillWidth: true
            padding: 4
            background: Rectangle {
                radius: 12
                color: Shell.theme.cardColor
            }
            SwitchDelegate {
                id: horizonSwitch
                objectName: "horizonSwitch"
                width: parent.width
                text: qsTrId("onlyOneLine")
                checked: keys.horizon
                Accessible.name: text
                onToggled: keys.horizon = checked
                // Wraps instead of eliding: the text is long in some languages
                // and the phone column is narrow.
                contentItem: Label {
                    rightPadding: horizonSwitch.indicator.width + horizonSwitch.spacing
                    text: horizonSwitch.text
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                    color: Shell.theme.onSurface
                }
            }
        }

        ListView {
            id: list
            objectName: "virtKeyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            focus: true
            activeFocusOnTab: true
            keyNavigationEnabled: true
            model: keys
            Accessible.role: Accessible.List
            Accessible.name: page.title
            Accessible.description: qsTrId("reorderKeysTip")
            Keys.onPressed: function(event) {
                if (event.key === Qt.Key_Space && currentItem) {
                    event.accepted = true
                    keys.setChosen(currentIndex, !currentItem.chosen)
                    return
                }
                if (!(event.modifiers & Qt.ControlModifier)) return
                const step = event.key === Qt.Key_Up ? -1 : event.key === Qt.Key_Down ? 1 : 0
                if (step === 0) return
                event.accepted = true
                const from = currentIndex
                if (keys.moveRow(from, from + step)) currentIndex = from + step
            }
            delegate: ReorderRow {
                id: row
                required property string label
                required property string iconName
                required property string help
                required property bool chosen
                draggable: !Shell.isDesktop
                height: help !== "" ? 72 : 56
                accessibleName: label + ", " + (row.chosen ? qsTrId("enabled") : qsTrId("disabled"))
                onDropped: (from, to) => keys.moveRow(from, to)
                CheckBox {
                    checked: row.chosen
                    focusPolicy: Qt.NoFocus
                    Accessible.name: row.label
                    onToggled: keys.setChosen(row.index, checked)
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        spacing: 6
                        Label {
                            text: row.label
                            color: Shell.theme.onSurface
                        }
                        Icon {
                            visible: row.iconName !== ""
                            name: row.iconName
                            width: 18
                            height: 18
                            color: Shell.theme.onSurface
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: row.help !== ""
                        text: row.help
                        color: "grey"
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
