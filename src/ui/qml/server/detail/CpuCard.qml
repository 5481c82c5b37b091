import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    objectName: "card_cpu"
    title: "CPU"
    description: detail.cpuUsed + "%, " + detail.cpuFigures.map(f => f.label + " " + f.value).join(", ")

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Label {
            id: used
            objectName: "cpuUsed"
            text: root.detail.cpuUsed + "%"
            font.pixelSize: 26
            font.weight: Font.Medium
            color: Shell.theme.onSurface
            Behavior on text {
                SequentialAnimation {
                    NumberAnimation { target: used; property: "opacity"; to: 0.3; duration: 138 }
                    PropertyAction {}
                    NumberAnimation { target: used; property: "opacity"; to: 1; duration: 139 }
                }
            }
        }
        Item { Layout.fillWidth: true }
        Repeater {
            model: root.detail.cpuFigures
            delegate: ColumnLayout {
                required property var modelData
                spacing: 0
                Label {
                    Layout.alignment: Qt.AlignRight
                    text: modelData.value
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

    CpuHistoryChart {
        id: chart
        objectName: "cpuChart"
        visible: !root.detail.cpuViewAsProgress
        Layout.fillWidth: true
        Layout.preferredHeight: 137
        series: root.detail.cpuSeries
        lineColor: Shell.theme.primary
        gridColor: Shell.theme.outlineVariant
        labelColor: Shell.theme.onSurfaceVariant
        labelPixelSize: 11
        Accessible.role: Accessible.Chart
        Accessible.name: "CPU"
        ToolTip {
            id: tip
            parent: chart
            x: Math.min(Math.max(0, touch.mouseX - width / 2), chart.width - width)
            y: -height - 4
            visible: touch.pressed && text.length > 0
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            onPressed: mouse => tip.text = chart.valuesAt(mouse.x)
            onPositionChanged: mouse => tip.text = chart.valuesAt(mouse.x)
        }
    }

    Repeater {
        model: root.detail.cpuViewAsProgress ? root.detail.cpuBars : null
        delegate: RowLayout {
            required property var cores
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: cores
                delegate: RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 6
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: "CPU" + modelData.core + " " + modelData.label
                    Label {
                        visible: root.detail.displayCpuIndex && cores.length > 1
                        text: modelData.core
                        font.pixelSize: root.smallText - 2
                        color: Shell.theme.onSurfaceVariant
                        Layout.preferredWidth: 18
                    }
                    DetailBar {
                        Layout.fillWidth: true
                        value: modelData.percent / 100
                    }
                }
            }
        }
    }

    Repeater {
        model: root.detail.cpuBrands
        delegate: RowLayout {
            objectName: "cpuBrandRow"
            required property string name
            required property string count
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: name + " " + count
            Label {
                Layout.maximumWidth: root.width * 0.7
                text: name
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: root.smallText
                color: Shell.theme.onSurface
            }
            Item { Layout.fillWidth: true }
            Label {
                text: count
                font.pixelSize: root.smallText
                color: Shell.theme.onSurfaceVariant
            }
        }
    }
}
