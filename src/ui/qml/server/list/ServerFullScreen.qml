import QtQuick
import QtQuick.Controls
import Corvane

// One server per page, centred, with the whole view shifted a little every
// 30 s so that nothing stays lit in one place.
Item {
    id: root
    objectName: "serverFullScreen"
    property var model
    property real textScale: 1.0
    property real offset: 1
    readonly property bool jitter: model ? model.fullScreenJitter() : false

    function reshift() {
        if (!jitter) return
        const sign = Math.random() < 0.5 ? -1 : 1
        offset = sign * height * 0.03 * Math.random()
    }
    onWidthChanged: reshift()
    onHeightChanged: reshift()

    Timer {
        objectName: "shiftTimer"
        interval: 30000
        repeat: true
        running: root.jitter
        onTriggered: root.reshift()
    }

    Item {
        anchors.fill: parent
        anchors.margins: Math.abs(root.offset)
        transform: Translate { x: root.offset; y: root.offset }

        SwipeView {
            id: pager
            objectName: "serverPager"
            anchors.fill: parent
            clip: true
            Repeater {
                model: root.model
                Item {
                    id: page
                    required property var model
                    ServerCard {
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 32, 520)
                        alwaysFigures: true
                        cardHeight: -1
                        serverId: page.model.serverId
                        name: page.model.name
                        conn: page.model.conn
                        statusText: page.model.statusText
                        hasError: page.model.hasError
                        errorBody: page.model.errorBody
                        cpuPercent: page.model.cpuPercent
                        memPercent: page.model.memPercent
                        netUpper: page.model.netUpper
                        netLower: page.model.netLower
                        diskUpper: page.model.diskUpper
                        diskLower: page.model.diskLower
                        description: page.model.description
                        textScale: root.textScale
                        onStateTapped: root.model.stateAction(serverId)
                        onNetTapped: root.model.cycleNet(serverId)
                        onDiskTapped: root.model.toggleDiskIO(serverId)
                    }
                }
            }
        }
        Label {
            anchors.centerIn: parent
            visible: root.model ? root.model.count === 0 : true
            text: qsTrId("empty")
            color: Shell.theme.onSurfaceVariant
        }
    }

    IconButton {
        objectName: "fullScreenSettings"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 8
        iconName: "settings"
        tip: qsTrId("setting")
        onClicked: Shell.router.push("/settings")
    }
}
