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
    // The arc's value: it sweeps to a new value over 777 ms. A change that
    // moves the arc's end by less than a pixel is drawn at once: with every
    // server refreshing every few seconds many figures move that little,
    // and each sweep redraws its ring on every frame for the whole 777 ms.
    property real drawn: 0.01
    Component.onCompleted: drawn = shown
    onShownChanged: {
        if (Math.abs(shown - drawn) / 100 * Math.PI * side < 1) {
            sweep.stop()
            drawn = shown
            return
        }
        sweep.from = drawn
        sweep.to = shown
        sweep.restart()
    }
    NumberAnimation {
        id: sweep
        target: root
        property: "drawn"
        duration: 777
        easing.type: Easing.OutCubic
    }

    implicitWidth: 56
    implicitHeight: 56
    Accessible.role: Accessible.Indicator
    Accessible.name: label

    readonly property real side: Math.min(width, height)
    readonly property real stroke: Math.max(3, side * 0.09)

    Shape {
        anchors.centerIn: parent
        // The stroke's triangles are made on a worker thread: a sweep changes
        // the arc on every frame.
        asynchronous: true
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
