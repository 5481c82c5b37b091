import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Read, write and execute switches for the user, the group and the others
// over a file's permission bits (mode, 0o777 at most; the bits above are
// left alone). Every switch reports the whole new mode through changed().
ColumnLayout {
    id: root
    objectName: "unixPermEditor"
    property int mode: 0
    signal changed(int mode)

    spacing: 0
    readonly property int labelWidth: Math.max(userMetrics.advanceWidth, groupMetrics.advanceWidth,
                                               otherMetrics.advanceWidth) + 12
    readonly property int columnWidth: Math.max(64, readMetrics.advanceWidth + 12, writeMetrics.advanceWidth + 12,
                                                execMetrics.advanceWidth + 12)

    readonly property var scopes: [
        { label: qsTrId("user"), shift: 6 },
        { label: qsTrId("group"), shift: 3 },
        { label: qsTrId("other"), shift: 0 }
    ]
    readonly property var ops: [
        { label: qsTrId("read"), bit: 4 },
        { label: qsTrId("writ"), bit: 2 },
        { label: qsTrId("exec"), bit: 1 }
    ]

    function flip(shift, bit, on) {
        const mask = bit << shift
        const next = on ? (mode | mask) : (mode & ~mask)
        if (next === mode) return
        mode = next
        changed(next)
    }

    TextMetrics { id: userMetrics; text: root.scopes[0].label }
    TextMetrics { id: groupMetrics; text: root.scopes[1].label }
    TextMetrics { id: otherMetrics; text: root.scopes[2].label }
    TextMetrics { id: readMetrics; text: root.ops[0].label }
    TextMetrics { id: writeMetrics; text: root.ops[1].label }
    TextMetrics { id: execMetrics; text: root.ops[2].label }

    RowLayout {
        spacing: 0
        Item { Layout.preferredWidth: root.labelWidth; implicitHeight: 1 }
        Repeater {
            model: root.ops
            Label {
                required property var modelData
                Layout.preferredWidth: root.columnWidth
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: modelData.label
                color: Shell.theme.onSurfaceVariant
                font.weight: Font.Medium
            }
        }
    }
    Repeater {
        model: root.scopes
        RowLayout {
            id: scopeRow
            required property var modelData
            spacing: 0
            Label {
                Layout.preferredWidth: root.labelWidth
                text: scopeRow.modelData.label
                color: Shell.theme.onSurface
            }
            Repeater {
                model: root.ops
                Item {
                    id: cell
                    required property var modelData
                    readonly property int mask: modelData.bit << scopeRow.modelData.shift
                    Layout.preferredWidth: root.columnWidth
                    implicitHeight: toggle.implicitHeight
                    Switch {
                        id: toggle
                        objectName: "perm_" + scopeRow.modelData.shift + "_" + cell.modelData.bit
                        anchors.centerIn: parent
                        checked: (root.mode & cell.mask) !== 0
                        Material.accent: Shell.theme.primary
                        Accessible.name: scopeRow.modelData.label + " " + cell.modelData.label
                        onToggled: {
                            root.flip(scopeRow.modelData.shift, cell.modelData.bit, checked)
                            checked = Qt.binding(() => (root.mode & cell.mask) !== 0)
                        }
                    }
                }
            }
        }
    }
}
