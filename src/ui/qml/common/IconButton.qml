import QtQuick
import QtQuick.Controls
import Corvane

// A round, flat button showing one glyph, with an optional tooltip.
ToolButton {
    id: root
    property string iconName
    property color iconColor: Shell.theme.onSurfaceVariant
    property string tip
    implicitWidth: 40
    implicitHeight: 40
    padding: 8
    contentItem: Icon {
        name: root.iconName
        color: root.enabled ? root.iconColor : Qt.rgba(root.iconColor.r, root.iconColor.g, root.iconColor.b, 0.38)
    }
    ToolTip.visible: tip.length > 0 && hovered
    ToolTip.text: tip
    ToolTip.delay: 500
    Accessible.name: tip.length > 0 ? tip : iconName
}
