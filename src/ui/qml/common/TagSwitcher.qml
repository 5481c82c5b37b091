import QtQuick
import QtQuick.Controls
import Corvane

// The tag filter above a list: "All" and one chip per tag, right-aligned and
// scrolling sideways when they do not fit; hidden when there are no tags.
Flickable {
    id: root
    property var tags: []
    // The chosen tag; empty for "All".
    property string selected: ""
    signal chosen(string tag)

    visible: tags.length > 0
    implicitHeight: 40
    contentWidth: chipRow.width
    flickableDirection: Flickable.HorizontalFlick
    clip: true
    Row {
        id: chipRow
        x: Math.max(0, root.width - width)
        spacing: 6
        Repeater {
            model: [""].concat(root.tags)
            Button {
                objectName: "chip_" + (modelData || "all")
                checkable: true
                checked: root.selected === modelData
                flat: !checked
                height: 36
                text: modelData === "" ? qsTrId("all") : "#" + modelData
                // Tag names are shown as the user typed them.
                font.capitalization: Font.MixedCase
                Accessible.name: text
                onClicked: root.chosen(modelData)
            }
        }
    }
}
