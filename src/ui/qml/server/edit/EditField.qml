import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One labelled text field of a form. `accepted` fires when the user submits
// it (Enter), so the form can move on to the next field.
ColumnLayout {
    id: root
    property string label
    property string hint
    property alias text: field.text
    property alias echoMode: field.echoMode
    property alias inputMethodHints: field.inputMethodHints
    property alias field: field
    signal accepted()

    function focusField() { field.forceActiveFocus() }

    spacing: 2
    Label {
        text: root.label
        font.pixelSize: 12
        color: field.activeFocus ? Shell.theme.primary : Shell.theme.onSurfaceVariant
        Layout.fillWidth: true
        elide: Text.ElideRight
    }
    HintTextField {
        id: field
        Layout.fillWidth: true
        placeholderText: root.hint
        Accessible.name: root.label
        Accessible.description: root.hint
        onAccepted: root.accepted()
    }
}
