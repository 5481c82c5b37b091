import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

DetailCard {
    id: root
    required property ServerDetailModel detail
    readonly property alias dialog: dialog
    objectName: "card_sensor"
    title: qsTrId("sensors")
    foldable: true
    unfolded: false
    description: detail.sensors.count + ""
    Component.onCompleted: unfolded = detail.startsUnfolded(detail.sensors.count, 2)

    Repeater {
        model: root.detail.sensors
        delegate: ItemDelegate {
            id: row
            required property var model
            required property int index
            objectName: "sensorRow" + index
            Layout.fillWidth: true
            padding: 4
            enabled: model.summary.length > 0
            Accessible.name: model.device + (model.summary ? ", " + model.summary : "")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                dialog.title = model.device
                dialog.text = model.markdown
                dialog.open()
            }
            contentItem: RowLayout {
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Label {
                            text: row.model.device
                            elide: Text.ElideRight
                            Layout.maximumWidth: row.width * 0.6
                            font.pixelSize: root.smallText
                            color: Shell.theme.onSurface
                        }
                        Label {
                            visible: row.model.summary.length > 0
                            Layout.fillWidth: true
                            text: "(" + row.model.adapter + ")"
                            elide: Text.ElideRight
                            font.pixelSize: root.smallText - 2
                            color: Shell.theme.onSurfaceVariant
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: row.model.summary.length > 0
                        text: row.model.summary
                        elide: Text.ElideRight
                        font.pixelSize: root.smallText - 2
                        color: Shell.theme.onSurfaceVariant
                    }
                }
                Icon {
                    visible: row.model.summary.length > 0
                    name: "chevron_right"
                    color: Shell.theme.onSurfaceVariant
                    implicitWidth: 20
                    implicitHeight: 20
                }
            }
        }
    }

    TextDialog {
        id: dialog
        objectName: "sensorDialog"
        format: Text.MarkdownText
    }
}
