import QtQuick
import QtQuick.Controls
import Corvane

// A small rounded choice: filled when checked, outlined otherwise. Keeps the
// text as written (Material buttons would capitalise names and tags).
AbstractButton {
    id: root
    implicitWidth: label.implicitWidth + 24
    implicitHeight: 32
    focusPolicy: Qt.StrongFocus
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text
    Accessible.checked: checked
    contentItem: Label {
        id: label
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.checked ? Shell.theme.onSecondaryContainer : Shell.theme.onSurface
    }
    background: Rectangle {
        radius: 8
        color: root.checked ? Shell.theme.secondaryContainer
                            : root.hovered || root.down ? Shell.theme.surfaceContainerHigh : "transparent"
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? Shell.theme.primary : Shell.theme.outline
    }
}
