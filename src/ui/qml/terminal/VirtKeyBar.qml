import QtQuick
import QtQuick.Controls
import Corvane

// The virtual keys under a terminal: rows of seven, or one row that scrolls
// sideways. A tap gives `triggered(key)`; the arrows also repeat every 137 ms
// while held.
Item {
    id: root
    // A VirtKeyBarModel (rows, horizon).
    property var model
    // Anything with ctrl, alt and shift flags (the page's VirtKeyProvider).
    property var modifiers
    property bool dark: true
    readonly property var rows: model ? model.rows : []
    readonly property int rowCount: rows.length
    readonly property int firstRowLength: rowCount > 0 ? rows[0].length : 1
    readonly property real cellWidth: model && model.horizon ? width / Math.max(1, rowCount)
                                                             : width / Math.max(1, firstRowLength)
    readonly property real cellHeight: model && model.horizon ? 37 / Math.max(1, rowCount) : 37
    signal triggered(int key)

    function modifierOn(name) {
        return !!modifiers && name !== "" && !!modifiers[name]
    }

    Timer {
        id: repeat
        property int key: -1
        interval: 137
        repeat: true
        onTriggered: root.triggered(key)
    }

    Component {
        id: keyCell
        AbstractButton {
            id: cell
            required property var modelData
            objectName: "virtKey_" + modelData.name
            width: root.cellWidth
            height: root.cellHeight
            focusPolicy: Qt.NoFocus
            Accessible.name: modelData.label
            readonly property color ink: root.modifierOn(modelData.modifier) ? Shell.theme.primary
                                          : (root.dark ? "white" : "black")
            background: Rectangle {
                color: cell.pressed ? Qt.rgba(0.5, 0.5, 0.5, 0.25) : "transparent"
            }
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    visible: cell.modelData.icon !== ""
                    name: cell.modelData.icon
                    width: 17
                    height: 17
                    color: cell.ink
                }
                Text {
                    anchors.centerIn: parent
                    visible: cell.modelData.icon === ""
                    text: cell.modelData.label
                    font.pixelSize: 15
                    color: cell.ink
                }
            }
            onPressed: {
                if (!modelData.repeats) return
                repeat.key = modelData.key
                repeat.restart()
            }
            onReleased: repeat.stop()
            onCanceled: repeat.stop()
            onClicked: root.triggered(modelData.key)
        }
    }

    Column {
        objectName: "virtKeyRows"
        visible: !(root.model && root.model.horizon)
        anchors.fill: parent
        Repeater {
            model: root.rows
            Row {
                required property var modelData
                Repeater {
                    model: parent.modelData
                    delegate: keyCell
                }
            }
        }
    }

    Flickable {
        objectName: "virtKeyLine"
        visible: !!root.model && root.model.horizon
        anchors.fill: parent
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: line.width
        contentHeight: height
        clip: true
        Row {
            id: line
            Repeater {
                model: root.model && root.model.horizon ? [].concat.apply([], root.rows) : []
                delegate: keyCell
            }
        }
    }
}
