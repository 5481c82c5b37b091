import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Memory or swap: the used share, the total, side figures and a bar.
DetailCard {
    id: root
    // {percent, total, used} and the side figures.
    property var figures: ({})
    property var sideFigures: []
    description: (figures.percent || "") + " " + (figures.total || "") + ", "
                 + sideFigures.map(f => f.label + " " + f.value).join(", ")

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        Label {
            id: big
            text: root.figures.percent || ""
            font.pixelSize: 26
            font.weight: Font.Medium
            color: Shell.theme.onSurface
            Behavior on text {
                SequentialAnimation {
                    NumberAnimation { target: big; property: "opacity"; to: 0.3; duration: 138 }
                    PropertyAction {}
                    NumberAnimation { target: big; property: "opacity"; to: 1; duration: 139 }
                }
            }
        }
        Label {
            Layout.alignment: Qt.AlignBottom
            Layout.bottomMargin: 4
            text: root.figures.total || ""
            font.pixelSize: root.smallText
            color: Shell.theme.onSurfaceVariant
        }
        Item { Layout.fillWidth: true }
        Repeater {
            model: root.sideFigures
            delegate: ColumnLayout {
                required property var modelData
                spacing: 0
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: modelData.value || ""
                    font.pixelSize: root.smallText
                    color: Shell.theme.onSurface
                }
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: modelData.label
                    font.pixelSize: root.smallText - 1
                    color: Shell.theme.onSurfaceVariant
                }
            }
        }
    }
    DetailBar {
        Layout.fillWidth: true
        value: root.figures.used || 0
        Accessible.role: Accessible.ProgressBar
        Accessible.name: root.title + " " + (root.figures.percent || "")
    }
}
