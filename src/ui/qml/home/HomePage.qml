import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The root page: four tabs in a pager that only the tab controls move, a
// rail on wide layouts, a bottom bar on phones, neither in full screen.
Page {
    id: root
    objectName: "homePage"

    readonly property bool phone: Shell.home.isPhone(width)
    property bool desktop: Shell.isDesktop
    // Full screen is offered on phones and tablets only. A desktop still gets
    // the setting through a backup or a sync, and there the window has no
    // other way to the tabs and the settings, so it keeps its navigation.
    readonly property bool fullScreen: Shell.settings.fullScreen && !desktop
    readonly property var tabs: [
        { label: qsTrId("server"), icon: "server" },
        { label: "SSH", icon: "ssh" },
        { label: qsTrId("file"), icon: "file" },
        { label: qsTrId("snippet"), icon: "snippet" }
    ]
    property alias pagerPage: pager.page

    background: Rectangle {
        color: Shell.theme.pageBackground
        Behavior on color { ColorAnimation { duration: 200 } }
    }

    Component.onCompleted: Qt.callLater(Shell.home.afterFirstLayout)

    NavRail {
        id: rail
        objectName: "navRail"
        visible: !root.phone && !root.fullScreen
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        tabs: root.tabs
        currentIndex: Shell.home.currentIndex
        onSelected: index => Shell.home._onDestinationSelected(index)
    }

    Item {
        id: pager
        objectName: "pager"
        // The page the pager shows (or moves to).
        property int page: Shell.home.currentIndex
        anchors.left: rail.visible ? rail.right : parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.visible ? bar.top : parent.bottom
        clip: true

        onWidthChanged: if (!slide.running) strip.x = -page * width

        Connections {
            target: Shell.home
            function onMoveTo(index, durationMs) {
                pager.page = index
                slide.stop()
                slide.to = -index * pager.width
                slide.duration = durationMs
                slide.start()
            }
        }

        NumberAnimation {
            id: slide
            target: strip
            property: "x"
            // Fast at first, then a long, slow settle.
            easing.type: Easing.OutExpo
            onFinished: {
                // Keyboard focus does not stay on a page that went away.
                root.forceActiveFocus()
                Shell.home.onPageChanged(pager.page)
                Shell.home.finishSwitch()
            }
        }

        Row {
            id: strip
            x: -pager.page * pager.width
            height: parent.height
            ServerTab {
                objectName: "tabServer"
                width: pager.width
                height: pager.height
                phone: root.phone
                fullScreenSetting: root.fullScreen
            }
            SSHTabPage {
                objectName: "tabSsh"
                width: pager.width
                height: pager.height
            }
            LocalFilePage {
                objectName: "tabFile"
                width: pager.width
                height: pager.height
                isHomeTab: true
            }
            SnippetTab {
                objectName: "tabSnippet"
                width: pager.width
                height: pager.height
            }
        }
    }

    BottomNavBar {
        id: bar
        objectName: "bottomBar"
        visible: root.phone && !root.fullScreen
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: visible ? 61.6 : 0
        tabs: root.tabs
        currentIndex: Shell.home.currentIndex
        onSelected: index => Shell.home._onDestinationSelected(index)
    }
}
