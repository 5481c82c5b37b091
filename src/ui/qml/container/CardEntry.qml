import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// A tappable line of a card: an icon and a text.
ItemDelegate {
    id: root
    property string iconName
    property color textColor: Shell.theme.onSurface

    Layout.fillWidth: true
    leftPadding: 4
    rightPadding: 4
    topPadding: 10
    bottomPadding: 10
    Accessible.name: text
    contentItem: RowLayout {
        spacing: 12
        Icon {
            implicitWidth: 20
            implicitHeight: 20
            name: root.iconName
            color: Shell.theme.onSurfaceVariant
        }
        Label {
            Layout.fillWidth: true
            text: root.text
            color: root.textColor
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
    }
}
