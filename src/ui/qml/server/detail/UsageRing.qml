import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Corvane

// A ring filled clockwise from the top by percent, the figure inside.
Item {
    id: root
    property real percent: 0
    implicitWidth: 44
    implicitHeight: 44

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            strokeColor: "#257D7D7D"
            strokeWidth: 4
            fillColor: "transparent"
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: root.width / 2 - 3; radiusY: root.height / 2 - 3
                startAngle: 0; sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: Shell.theme.primary
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2; centerY: root.height / 2
                radiusX: root.width / 2 - 3; radiusY: root.height / 2 - 3
                startAngle: -90
                sweepAngle: 3.6 * Math.max(0, Math.min(100, root.percent))
            }
        }
    }
    Label {
        anchors.centerIn: parent
        text: Math.round(root.percent) + "%"
        font.pixelSize: 11
        color: Shell.theme.onSurface
    }
}
