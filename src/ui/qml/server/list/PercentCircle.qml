import QtQuick
import QtQuick.Shapes
import Corvane

// A ring of a percentage (maximum 100) in the primary colour, with the value
// in its centre; shown and drawn clamped to 0.01 … 99.9.
Item {
    id: root
    property real percent: 0
    property real textScale: 1.0
    readonly property real shown: isNaN(percent) ? 0.01 : Math.min(99.9, Math.max(0.01, percent))
    readonly property string label: shown.toFixed(1) + "%"
    property real drawn: shown
    Behavior on drawn { NumberAnimation { duration: 777; easing.type: Easing.OutCubic } }

    implicitWidth: 56
    implicitHeight: 56
    Accessible.role: Accessible.Indicator
    Accessible.name: label

    readonly property real side: Math.min(width, height)
    readonly property real stroke: Math.max(3, side * 0.09)

    Shape {
        anchors.centerIn: parent
        width: root.side
        height: root.side
        antialiasing: true
        ShapePath {
            fillColor: "transparent"
            strokeColor: Shell.theme.surfaceContainerHighest
            strokeWidth: root.stroke
            PathAngleArc {
                centerX: root.side / 2
                centerY: root.side / 2
                radiusX: (root.side - root.stroke) / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "valueArc"
            fillColor: "transparent"
            strokeColor: Shell.theme.primary
            strokeWidth: root.stroke
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.side / 2
                centerY: root.side / 2
                radiusX: (root.side - root.stroke) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * root.drawn / 100
            }
        }
    }
    Text {
        objectName: "percentText"
        anchors.centerIn: parent
        text: root.label
        color: Shell.theme.onSurface
        font.pixelSize: Math.max(9, root.side * 0.2) * root.textScale
    }
}
