import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import Corvane

// The desktop window. C++ sizes, places and shows it.
ApplicationWindow {
    id: window
    objectName: "appWindow"
    title: Shell.appName
    width: 947
    height: 487
    minimumWidth: 300
    minimumHeight: 300
    color: Shell.theme.pageBackground

    readonly property bool ownTitleBar: Shell.settings.hideTitleBar && Shell.isDesktop

    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.primary: Shell.theme.primary
    Material.background: Shell.theme.pageBackground
    Material.foreground: Shell.theme.onSurface
    // Buttons, tabs and chips show their texts as written; Material would
    // put them in capitals, which also mangles names the user typed.
    font.capitalization: Font.MixedCase

    header: TitleBar {
        visible: window.ownTitleBar
        height: visible ? implicitHeight : 0
        window: window
    }

    AppContent {
        anchors.fill: parent
    }

    // A window without the system frame still resizes from its edges.
    Item {
        parent: window.contentItem.parent
        anchors.fill: parent
        z: 1000
        visible: window.ownTitleBar && window.visibility !== Window.Maximized
        Repeater {
            model: [
                { edges: Qt.LeftEdge, cursor: Qt.SizeHorCursor },
                { edges: Qt.RightEdge, cursor: Qt.SizeHorCursor },
                { edges: Qt.BottomEdge, cursor: Qt.SizeVerCursor },
                { edges: Qt.RightEdge | Qt.BottomEdge, cursor: Qt.SizeFDiagCursor },
                { edges: Qt.LeftEdge | Qt.BottomEdge, cursor: Qt.SizeBDiagCursor }
            ]
            delegate: MouseArea {
                required property var modelData
                readonly property int edges: modelData.edges
                readonly property int grip: 5
                x: edges & Qt.RightEdge ? window.width - width : 0
                y: edges & Qt.BottomEdge ? window.height - height : 0
                width: edges & (Qt.LeftEdge | Qt.RightEdge) ? (edges & Qt.BottomEdge ? grip * 3 : grip) : window.width
                height: edges & Qt.BottomEdge ? (edges & (Qt.LeftEdge | Qt.RightEdge) ? grip * 3 : grip) : window.height
                cursorShape: modelData.cursor
                onPressed: window.startSystemResize(edges)
            }
        }
    }
}
