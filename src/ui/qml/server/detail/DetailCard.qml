import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One card of the detail page: a title row and a body. A folding card
// shows its body only while unfolded; Enter or Space on the focused card
// folds and unfolds it.
FocusScope {
    id: root
    property string title
    // A grey line under the title, shown folded or not; none when empty.
    property string subtitle
    // Items after the title (a sort control, ...).
    property alias titleExtras: extras.data
    property bool foldable: false
    property bool unfolded: true
    // State and headline figures for assistive technology.
    property string description
    default property alias body: content.data
    readonly property real smallText: 13 * Shell.theme.textFactor
    readonly property bool open: !foldable || unfolded

    implicitHeight: frame.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.description: description
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
    Keys.onSpacePressed: toggle()

    function toggle() {
        if (foldable) unfolded = !unfolded
    }

    Rectangle {
        id: frame
        width: parent.width
        implicitHeight: column.implicitHeight + 26
        radius: 12
        color: Shell.theme.cardColor
        border.width: root.activeFocus ? 2 : 0
        border.color: Shell.theme.primary

        ColumnLayout {
            id: column
            x: 13
            y: 13
            width: parent.width - 26
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                visible: root.title.length > 0
                spacing: 6
                Label {
                    text: root.title
                    font.pixelSize: 17
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                    elide: Text.ElideRight
                }
                Row {
                    id: extras
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 4
                }
                Item { Layout.fillWidth: true }
                IconButton {
                    visible: root.foldable
                    implicitWidth: 32
                    implicitHeight: 32
                    padding: 4
                    focusPolicy: Qt.NoFocus
                    iconName: root.unfolded ? "expand_less" : "expand_more"
                    tip: root.title
                    Accessible.name: root.title
                    Accessible.description: root.unfolded ? qsTrId("expanded") : qsTrId("collapsed")
                    onClicked: root.toggle()
                }
            }
            Label {
                objectName: root.objectName + "Subtitle"
                Layout.fillWidth: true
                Layout.topMargin: -6
                visible: root.subtitle.length > 0
                text: root.subtitle
                font.pixelSize: root.smallText
                color: Shell.theme.onSurfaceVariant
                wrapMode: Text.Wrap
            }
            ColumnLayout {
                id: content
                Layout.fillWidth: true
                visible: root.open
                spacing: 6
            }
        }
    }
}
