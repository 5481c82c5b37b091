import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The snippet tab: the tag filter over a grid of snippets; tapping one opens
// it for editing, the add button a new one.
Item {
    id: root
    objectName: "snippetTab"

    property real textScale: Shell.theme.textFactor
    property alias model: snippets

    SnippetListModel { id: snippets }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TagSwitcher {
            objectName: "snippetTagChips"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.rightMargin: 8
            tags: snippets.tags
            selected: snippets.selectedTag
            onChosen: tag => snippets.selectedTag = tag
        }

        GridView {
            id: grid
            objectName: "snippetGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            topMargin: 4
            // Room for the add button under the last row.
            bottomMargin: 80
            clip: true
            cellWidth: width / snippets.columnsFor(width)
            cellHeight: 77
            model: snippets
            keyNavigationEnabled: true
            delegate: SnippetCell {
                required property string name
                required property string subtitle
                width: grid.cellWidth
                height: grid.cellHeight
                title: name
                body: subtitle
                textScale: root.textScale
                onClicked: Shell.router.push("/snippets/edit", name)
            }
            ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("snippet") }
        }
    }

    Label {
        objectName: "snippetEmpty"
        anchors.centerIn: parent
        visible: snippets.total === 0
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
        font.pixelSize: 16 * root.textScale
    }

    RoundButton {
        objectName: "addSnippet"
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        highlighted: true
        contentItem: Glyph {
            name: "add"
            color: Shell.theme.onPrimary
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("add")
        Accessible.name: qsTrId("add")
        onClicked: Shell.router.push("/snippets/edit")
    }
}
