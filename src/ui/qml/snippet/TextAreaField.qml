import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// A labelled multi-line field showing between minLines and maxLines lines,
// scrolling beyond that.
ColumnLayout {
    id: root
    property string label
    property alias text: area.text
    property int minLines: 3
    property int maxLines: 3
    property alias area: area
    property bool monospace: false

    function focusField() { area.forceActiveFocus() }

    readonly property real lineHeight: fontInfo.height
    FontMetrics {
        id: fontInfo
        font: area.font
    }

    spacing: 2
    Label {
        text: root.label
        font.pixelSize: 12
        color: area.activeFocus ? Shell.theme.primary : Shell.theme.onSurfaceVariant
        Layout.fillWidth: true
        elide: Text.ElideRight
    }
    ScrollView {
        id: scroll
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(area.contentHeight, root.minLines * root.lineHeight),
                                         root.maxLines * root.lineHeight) + area.topPadding + area.bottomPadding
        TextArea {
            id: area
            wrapMode: TextEdit.Wrap
            color: Shell.theme.onSurface
            font.family: root.monospace ? "DejaVu Sans Mono" : Qt.application.font.family
            Material.accent: Shell.theme.primary
            selectByMouse: true
            Accessible.name: root.label
        }
    }
}
