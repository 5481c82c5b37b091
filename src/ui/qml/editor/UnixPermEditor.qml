import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Read, write and execute switches for user, group and others over the
// permission bits of a mode (0 to 0o777). Every switch reports the whole
// new mode at once.
GridLayout {
    id: root
    objectName: "unixPermEditor"
    property int mode: 0
    signal changed(int mode)

    columns: 4
    columnSpacing: 8
    rowSpacing: 0

    readonly property var scopes: [qsTrId("user"), qsTrId("group"), qsTrId("other")]
    readonly property var ops: [qsTrId("read"), qsTrId("writ"), qsTrId("exec")]

    Item { Layout.preferredWidth: 1 }
    Repeater {
        model: root.ops
        delegate: Label {
            required property string modelData
            Layout.alignment: Qt.AlignHCenter
            text: modelData
            color: Shell.theme.onSurfaceVariant
        }
    }
    Repeater {
        model: 12
        delegate: Loader {
            required property int index
            readonly property int scope: Math.floor(index / 4)
            readonly property int op: index % 4 - 1
            Layout.alignment: op < 0 ? Qt.AlignLeft | Qt.AlignVCenter : Qt.AlignHCenter
            Layout.fillWidth: op < 0
            sourceComponent: op < 0 ? scopeLabel : opSwitch
            Component {
                id: scopeLabel
                Label {
                    text: root.scopes[scope]
                    color: Shell.theme.onSurface
                }
            }
            Component {
                id: opSwitch
                Switch {
                    id: sw
                    readonly property int bit: 1 << ((2 - scope) * 3 + (2 - op))
                    objectName: "perm_" + scope + "_" + op
                    checked: (root.mode & bit) !== 0
                    Accessible.name: root.scopes[scope] + " " + root.ops[op]
                    onToggled: {
                        const next = checked ? (root.mode | bit) : (root.mode & ~bit)
                        // Toggling replaced the binding; the mode decides again.
                        checked = Qt.binding(() => (root.mode & sw.bit) !== 0)
                        root.changed(next)
                    }
                }
            }
        }
    }
}
