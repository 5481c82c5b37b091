import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// A name on the left and a grey value on the right, both cut with an
// ellipsis.
RowLayout {
    id: root
    property string key
    property string value
    property real textSize: 13
    Layout.fillWidth: true
    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: key + ": " + value
    Label {
        Layout.maximumWidth: root.width * 0.5
        text: root.key
        font.pixelSize: root.textSize
        color: Shell.theme.onSurface
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        text: root.value
        font.pixelSize: root.textSize
        color: Shell.theme.onSurfaceVariant
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
