import QtQuick
import QtQuick.Layouts

// The actions of a dialog one under the other, at its end: for three actions
// or texts too long to share a line on a phone. The first is the main one.
ColumnLayout {
    default property alias actions: column.data
    spacing: 0
    ColumnLayout {
        id: column
        Layout.alignment: Qt.AlignRight
        Layout.rightMargin: 12
        Layout.bottomMargin: 8
        spacing: 0
    }
}
