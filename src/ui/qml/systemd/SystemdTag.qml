import QtQuick
import QtQuick.Controls
import Corvane

// A small rounded label: on a see-through grey, or on `tint` at 70 %.
Rectangle {
    id: root
    property string text
    property color tint: "transparent"
    readonly property bool tinted: tint.a > 0
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 5
    color: tinted ? Qt.rgba(tint.r, tint.g, tint.b, 0.7) : Qt.rgba(0.5, 0.5, 0.5, 0.2)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Label {
        id: label
        anchors.centerIn: parent
        text: root.text
        font.pixelSize: 11
        color: root.tinted ? "white" : Shell.theme.onSurface
    }
}
