import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// A tappable row of a form: a title, an optional grey line below it and
// whatever sits at its end (a switch, a value). Enter and Space tap it too.
ItemDelegate {
    id: root
    property string subtitle
    property bool subtitleGrey: true
    default property alias trailing: trailingRow.data

    Layout.fillWidth: true
    leftPadding: 12
    rightPadding: 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: subtitle.length > 0 ? text + ", " + subtitle : text
    contentItem: RowLayout {
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                Layout.fillWidth: true
                text: root.text
                color: Shell.theme.onSurface
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                text: root.subtitle
                font.pixelSize: 12
                color: root.subtitleGrey ? Shell.theme.onSurfaceVariant : Shell.theme.onSurface
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: trailingRow
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
        }
    }
    background: Rectangle {
        radius: 12
        color: root.visualFocus ? Shell.theme.secondaryContainer
                                : root.down || root.hovered ? Shell.theme.surfaceContainerHigh : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: Shell.theme.primary
    }
}
