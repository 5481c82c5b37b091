import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Everything the last status of one server holds, as cards in the order
// the user chose, dealt into columns on wide screens.
AppPage {
    id: root
    objectName: "serverDetailPage"
    // The route argument is the server's id (an object with an id is
    // accepted too).
    readonly property string serverId: routeArg === undefined || routeArg === null ? ""
                                       : (typeof routeArg === "object" ? (routeArg.id || "") : String(routeArg))
    readonly property bool phone: Shell.home.isPhone(width)
    property alias detail: vm
    readonly property alias shareDialog: share
    title: vm.exists ? vm.name : qsTrId("empty")
    focus: true

    StackView.onActivated: forceActiveFocus()
    Keys.onEscapePressed: Shell.router.pop()
    Keys.onBackPressed: Shell.router.pop()

    ServerDetailModel {
        id: vm
        serverId: root.serverId
        width: root.width
        dark: Shell.theme.dark
    }

    header: ToolBar {
        height: 56
        Material.elevation: 0
        background: Rectangle { color: Shell.theme.pageBackground }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 8
            spacing: 4
            IconButton {
                objectName: "backButton"
                iconName: "back"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("back")
                onClicked: Shell.router.pop()
            }
            Label {
                objectName: "serverName"
                Layout.fillWidth: true
                Layout.leftMargin: 4
                visible: vm.exists
                text: vm.name
                font.pixelSize: 22
                font.weight: Font.Medium
                color: Shell.theme.dark ? "white" : "black"
                elide: Text.ElideRight
            }
            Item { Layout.fillWidth: true; visible: !vm.exists }
            IconButton {
                objectName: "shareButton"
                visible: vm.exists
                iconName: "qr_code"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("share")
                onClicked: {
                    share.title = vm.name
                    share.payload = vm.shareJson
                    share.open()
                }
            }
            IconButton {
                objectName: "editButton"
                visible: vm.exists
                iconName: "edit"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("edit")
                onClicked: Shell.router.pushThen("/servers/edit", root.serverId, function(deleted) {
                    if (deleted === true) Shell.router.pop()
                })
            }
        }
    }

    Label {
        objectName: "emptyText"
        anchors.centerIn: parent
        visible: !vm.exists
        text: qsTrId("empty")
        font.pixelSize: 18
        color: Shell.theme.onSurfaceVariant
    }

    Component { id: aboutCard; AboutCard { detail: vm } }
    Component { id: cpuCard; CpuCard { detail: vm } }
    Component {
        id: memCard
        MemCard {
            objectName: "card_mem"
            title: "RAM"
            figures: vm.mem
            sideFigures: [{ label: qsTrId("memFree"), value: vm.mem.free }, { label: qsTrId("memAvail"), value: vm.mem.avail }]
        }
    }
    Component {
        id: swapCard
        MemCard {
            objectName: "card_swap"
            title: "Swap"
            figures: vm.swap
            sideFigures: [{ label: qsTrId("swapCached"), value: vm.swap.cached }]
        }
    }
    Component { id: gpuCard; GpuCard { detail: vm } }
    Component { id: diskCard; DiskCard { detail: vm } }
    Component { id: smartCard; SmartCard { detail: vm } }
    Component { id: netCard; NetCard { detail: vm } }
    Component { id: sensorCard; SensorCard { detail: vm } }
    Component { id: tempCard; TempCard { detail: vm } }
    Component { id: batteryCard; BatteryCard { detail: vm } }
    Component { id: pveCard; PveCard { detail: vm } }
    Component { id: customCard; CustomCard { detail: vm } }
    readonly property var cardComponents: ({
        about: aboutCard, cpu: cpuCard, mem: memCard, swap: swapCard, gpu: gpuCard, disk: diskCard,
        smart: smartCard, net: netCard, sensor: sensorCard, temp: tempCard, battery: batteryCard,
        pve: pveCard, custom: customCard
    })
    // Phones show one list whatever the width says.
    readonly property var columnCards: phone ? [vm.cards] : vm.columnCards

    ScrollView {
        id: scroll
        objectName: "detailScroll"
        anchors.fill: parent
        visible: vm.exists
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Row {
            id: columns
            x: 17
            y: 8
            width: scroll.availableWidth - 34
            spacing: 10
            bottomPadding: 24

            Repeater {
                model: root.columnCards
                delegate: Column {
                    id: column
                    required property var modelData
                    required property int index
                    width: (columns.width - columns.spacing * (root.columnCards.length - 1))
                           / Math.max(1, root.columnCards.length)
                    spacing: 10

                    Image {
                        objectName: "logo"
                        visible: column.index === 0 && vm.logoUrl.length > 0 && status !== Image.Error
                        source: column.index === 0 ? vm.logoUrl : ""
                        width: column.width
                        height: visible ? column.width * 0.3 : 0
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                        Accessible.role: Accessible.Graphic
                        Accessible.name: vm.name
                    }

                    Repeater {
                        model: column.modelData
                        delegate: Loader {
                            required property string modelData
                            width: column.width
                            sourceComponent: root.cardComponents[modelData] || null
                        }
                    }
                }
            }
        }
    }

    QrShareDialog {
        id: share
        objectName: "shareDialog"
    }
}
