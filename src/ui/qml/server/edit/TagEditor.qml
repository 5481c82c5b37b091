import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The form's tags as chips with a remove button, a field to add one, and the
// tags other servers use offered as chips to add with one tap.
ColumnLayout {
    id: root
    property var tags: []
    property var offered: []
    signal added(string tag)
    signal removed(string tag)

    spacing: 6
    Label {
        text: qsTrId("tag")
        font.pixelSize: 12
        color: Shell.theme.onSurfaceVariant
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        visible: root.tags.length > 0
        Repeater {
            model: root.tags
            delegate: Chip {
                required property string modelData
                text: "#" + modelData + "  ×"
                checked: true
                Accessible.name: qsTrId("delete") + " " + modelData
                onClicked: root.removed(modelData)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        HintTextField {
            id: input
            Layout.fillWidth: true
            placeholderText: qsTrId("tag")
            Accessible.name: qsTrId("add") + " " + qsTrId("tag")
            onAccepted: {
                if (text.trim().length > 0) root.added(text.trim())
                text = ""
            }
        }
        IconButton {
            iconName: "add"
            tip: qsTrId("add")
            enabled: input.text.trim().length > 0
            onClicked: input.accepted()
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: root.offered.filter(t => root.tags.indexOf(t) < 0)
            delegate: Chip {
                required property string modelData
                text: "+ #" + modelData
                Accessible.name: qsTrId("add") + " " + modelData
                onClicked: root.added(modelData)
            }
        }
    }
}
