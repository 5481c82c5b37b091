import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    readonly property alias dialog: processes
    objectName: "card_gpu"
    title: "GPU"
    foldable: true
    unfolded: false
    description: {
        const parts = []
        for (let i = 0; i < detail.gpus.count; ++i) {
            const g = detail.gpus.get(i)
            parts.push(g.name + " " + g.usage + " " + g.temp)
        }
        return parts.join(", ")
    }
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.gpus.count, 3)

    Repeater {
        model: root.detail.gpus
        delegate: RowLayout {
            id: gpu
            required property var model
            required property int index
            Layout.fillWidth: true
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: model.name + ", " + model.usage + ", " + model.temp + ", " + model.lines.join(", ")
            ColumnLayout {
                spacing: 0
                Layout.preferredWidth: 52
                Label {
                    text: gpu.model.usage
                    font.pixelSize: root.smallText
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                }
                Label {
                    text: gpu.model.temp
                    font.pixelSize: root.smallText - 1
                    color: Shell.theme.onSurfaceVariant
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: gpu.model.name
                    elide: Text.ElideRight
                    font.pixelSize: root.smallText
                    color: Shell.theme.onSurface
                }
                Repeater {
                    model: gpu.model.lines
                    delegate: Label {
                        required property string modelData
                        Layout.fillWidth: true
                        text: modelData
                        elide: Text.ElideRight
                        font.pixelSize: root.smallText - 2
                        color: Shell.theme.onSurfaceVariant
                    }
                }
            }
            IconButton {
                objectName: "gpuInfo" + gpu.index
                iconName: "info"
                tip: gpu.model.name
                Keys.onReturnPressed: clicked()
                onClicked: {
                    processes.title = gpu.model.name
                    processes.processes = gpu.model.processes
                    processes.open()
                }
            }
        }
    }

    GpuProcessDialog {
        id: processes
        objectName: "gpuProcesses"
    }
}
