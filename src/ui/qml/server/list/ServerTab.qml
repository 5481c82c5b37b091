import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The server tab: cards in columns (filtered by the chosen tag), or in
// landscape with the full-screen setting a pager of one server per page.
Item {
    id: root
    objectName: "serverTab"

    property bool phone: false
    property bool fullScreenSetting: false
    property real textScale: Shell.theme.textFactor
    readonly property bool useFullScreen: fullScreenSetting && width > height
    readonly property int columns: servers.columnsFor(width)
    property alias model: servers
    // The add button is out of sight after a scroll until the list is tapped.
    property bool addHidden: false

    ServerListModel {
        id: servers
        ignoreTag: root.useFullScreen
    }
    ServerPowerActions { id: power }

    Component.onCompleted: Qt.callLater(servers.screenLaidOut)

    function openCard(card) {
        if (card.finished) Shell.router.push("/servers/detail", card.serverId)
        else Shell.router.push("/servers/edit", card.serverId)
    }
    function longPress(card) {
        if (card.finished) servers.toggleFlip(card.serverId)
        else Shell.router.push("/servers/edit", card.serverId)
    }

    Component {
        id: cardDelegate
        ServerCard {
            required property var model
            serverId: model.serverId
            name: model.name
            conn: model.conn
            statusText: model.statusText
            hasError: model.hasError
            errorBody: model.errorBody
            cpuPercent: model.cpuPercent
            memPercent: model.memPercent
            netUpper: model.netUpper
            netLower: model.netLower
            diskUpper: model.diskUpper
            diskLower: model.diskLower
            flip: model.flip
            cardHeight: model.cardHeight
            description: model.description
            width: ListView.view ? ListView.view.width : 0
            textScale: root.textScale
            onOpened: root.openCard(this)
            onLongPressed: root.longPress(this)
            onStateTapped: servers.stateAction(serverId)
            onNetTapped: servers.cycleNet(serverId)
            onDiskTapped: servers.toggleDiskIO(serverId)
            onEditTapped: root.openCard(this)
            onPower: action => power.run(serverId, action)
            Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Keys.onRightPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onLeftPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
        }
    }

    ColumnLayout {
        id: listView
        objectName: "serverListView"
        anchors.fill: parent
        visible: !root.useFullScreen
        spacing: 0

        RowLayout {
            objectName: "serverTopBar"
            visible: root.phone
            Layout.fillWidth: true
            Layout.preferredHeight: 45
            Layout.leftMargin: 16
            Layout.rightMargin: 8
            spacing: 4
            Label {
                text: Shell.appName
                font.pixelSize: 20
                font.weight: Font.Medium
                color: Shell.theme.onSurface
            }
            IconButton {
                objectName: "phoneSettings"
                iconName: "settings"
                tip: qsTrId("setting")
                onClicked: Shell.router.push("/settings")
            }
            Item { Layout.fillWidth: true }
        }

        TagSwitcher {
            objectName: "tagChips"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.rightMargin: 8
            tags: servers.tags
            selected: servers.selectedTag
            onChosen: tag => servers.selectedTag = tag
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TapHandler { onTapped: root.addHidden = false }

            Row {
                id: columnRow
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 8
                Repeater {
                    model: root.columns
                    ListView {
                        id: column
                        objectName: "serverColumn" + index
                        required property int index
                        width: (columnRow.width - (root.columns - 1) * columnRow.spacing) / root.columns
                        height: columnRow.height
                        topMargin: 8
                        spacing: 8
                        clip: true
                        model: ServerColumnModel {
                            sourceModel: servers
                            column: column.index
                            columns: root.columns
                        }
                        delegate: cardDelegate
                        footer: Item { width: 1; height: 77 }
                        onMovementStarted: if (index === 0) root.addHidden = true
                    }
                }
            }

            Label {
                objectName: "emptyText"
                anchors.centerIn: parent
                visible: servers.count === 0
                text: qsTrId("empty")
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 16 * root.textScale
            }
        }
    }

    RoundButton {
        id: addButton
        objectName: "addServer"
        visible: !root.useFullScreen
        width: 56
        height: 56
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: root.addHidden ? root.width + 8 : root.width - width - 16
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        highlighted: true
        contentItem: Glyph {
            name: "add"
            color: Shell.theme.onPrimary
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("add")
        Accessible.name: qsTrId("add")
        onClicked: Shell.router.push("/servers/edit")
    }

    Loader {
        objectName: "fullScreenLoader"
        anchors.fill: parent
        active: root.useFullScreen
        sourceComponent: ServerFullScreen {
            model: servers
            textScale: root.textScale
        }
    }
}
