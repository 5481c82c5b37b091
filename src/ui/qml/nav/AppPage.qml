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
    // A second, smaller line under the title; none when empty.
    property string subtitle
    property string backTip: qsTrId("back")
    // Set to handle the back button in the page (backRequested) instead of
    // closing it at once.
    property bool customBack: false
    signal backRequested()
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
                objectName: "backButton"
                visible: root.showBack
                iconName: "back"
                iconColor: Shell.theme.onSurface
                tip: root.backTip
                onClicked: root.customBack ? root.backRequested() : Shell.router.pop()
            }
            Column {
                Layout.fillWidth: true
                Layout.leftMargin: root.showBack ? 4 : 12
                Label {
                    width: parent.width
                    text: root.title
                    onTextChanged: if (root.titleFadeMs > 0) titleFade.restart()
                    NumberAnimation on opacity {
                        id: titleFade
                        running: false
                        from: 0
                        to: 1
                        duration: root.titleFadeMs
                    }
                    font.pixelSize: root.subtitle.length > 0 ? 18 : 20
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "pageSubtitle"
                    width: parent.width
                    visible: root.subtitle.length > 0
                    text: root.subtitle
                    font.pixelSize: 12
                    color: Shell.theme.onSurfaceVariant
                    elide: Text.ElideRight
                }
            }
            Row {
                id: actionRow
                spacing: 4
            }
        }
    }
}
