import QtQuick
import QtQuick.Layouts
import Corvane

// A rounded card holding one group of the form.
Rectangle {
    id: root
    default property alias content: column.data
    property alias spacing: column.spacing
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 24
    radius: 16
    color: Shell.theme.cardColor
    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8
    }
}
