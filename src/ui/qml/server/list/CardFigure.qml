import QtQuick
import Corvane

// Two lines of small grey text that cross-fade when they change; a tap asks
// for the next kind.
Item {
    id: root
    property string upper
    property string lower
    property string name
    property real textScale: 1.0
    signal tapped()

    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: name + ": " + (upper + " " + lower).replace(/\n/g, " ")
    Accessible.onPressAction: root.tapped()

    property string shownUpper: upper
    property string shownLower: lower
    onUpperChanged: fade.restart()
    onLowerChanged: fade.restart()

    // Out with the old texts, in with the new: 377 ms in all.
    SequentialAnimation {
        id: fade
        NumberAnimation { target: column; property: "opacity"; to: 0; duration: 188 }
        ScriptAction { script: { root.shownUpper = root.upper; root.shownLower = root.lower } }
        NumberAnimation { target: column; property: "opacity"; to: 1; duration: 189 }
    }

    Column {
        id: column
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Repeater {
            model: [root.shownUpper, root.shownLower]
            Text {
                width: column.width
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 11 * root.textScale
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
