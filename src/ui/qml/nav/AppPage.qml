import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// A routed screen: an app bar with a back button, the title and actions.
Page {
    id: root
    property string routePath
    property var routeArg
    property string routeName
    // Items shown at the end of the app bar.
    property alias actions: actionRow.data
    property bool showBack: true
    // A new title fades in over this many milliseconds (0: at once).
    property int titleFadeMs: 0

    background: Rectangle {
        color: Shell.theme.pageBackground
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    header: ToolBar {
        height: 56
        Material.elevation: 0
        background: Rectangle {
            color: Shell.theme.pageBackground
            Behavior on color { ColorAnimation { duration: 200 } }
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 8
            spacing: 4
            IconButton {
                visible: root.showBack
                iconName: "back"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("back")
                onClicked: Shell.router.pop()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: root.showBack ? 4 : 12
                text: root.title
                onTextChanged: if (root.titleFadeMs > 0) titleFade.restart()
                NumberAnimation on opacity {
                    id: titleFade
                    running: false
                    from: 0
                    to: 1
                    duration: root.titleFadeMs
                }
                font.pixelSize: 20
                font.weight: Font.Medium
                color: Shell.theme.onSurface
                elide: Text.ElideRight
            }
            Row {
                id: actionRow
                spacing: 4
            }
        }
    }
}
