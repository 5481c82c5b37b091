import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// The Proxmox VE cluster behind one server: nodes, guests, storages and SDN
// zones in one list with a heading before each kind, and the guests' start,
// stop, reboot and shutdown after a question. The provider lives as long as
// the page.
AppPage {
    id: page
    objectName: "pvePage"
    property alias model: vm
    // What the question dialog acts on.
    property string pendingAction: ""
    property string pendingNode: ""
    property string pendingId: ""

    title: "PVE"
    subtitle: vm.serverName
    actions: [
        IconButton {
            objectName: "refreshButton"
            visible: vm.refreshShown
            iconName: "refresh"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("refresh")
            onClicked: vm.refresh()
        }
    ]

    PvePageModel {
        id: vm
        args: page.routeArg
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    function ask(action, node, resId) {
        pendingAction = action
        pendingNode = node
        pendingId = resId
        askDialog.open()
    }

    // The error, centred; a changed certificate also offers to trust the
    // new one.
    ColumnLayout {
        objectName: "errorBody"
        visible: vm.body === "error"
        anchors.centerIn: parent
        width: Math.min(parent.width - 34, 520)
        spacing: 16
        Label {
            objectName: "errorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: vm.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Shell.theme.onSurface
            font.pixelSize: 15
            Accessible.name: text
        }
        FilledButton {
            objectName: "trustCertButton"
            Layout.alignment: Qt.AlignHCenter
            visible: vm.certChanged
            text: qsTrId("pveTrustNewCert")
            Accessible.name: text
            onClicked: vm.trustNewCert()
        }
    }

    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        visible: vm.body === "loading"
        running: visible
        Accessible.name: qsTrId("loading")
    }

    ListView {
        id: list
        objectName: "pveList"
        anchors.fill: parent
        visible: vm.body === "list"
        clip: true
        model: vm.rows
        spacing: 8
        topMargin: 8
        bottomMargin: 16
        // A readable width on wide windows, centred.
        leftMargin: Math.max(13, (width - 860) / 2)
        rightMargin: leftMargin
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: "PVE"

        delegate: Loader {
            id: row
            required property int index
            required property string kind
            required property string title
            required property string node
            required property string resId
            required property bool running
            required property string topRight
            required property string cpuText
            required property real cpuFrac
            required property string memText
            required property real memFrac
            required property string read
            required property string write
            required property string netIn
            required property string netOut
            required property string content
            required property string plugin
            width: list.width - list.leftMargin - list.rightMargin
            sourceComponent: kind === "heading" ? headingRow : kind === "node" ? nodeCard
                           : kind === "qemu" || kind === "lxc" ? guestCard : otherCard
        }
    }

    Component {
        id: headingRow
        Label {
            objectName: "heading_" + parent.resId
            topPadding: parent.index === 0 ? 0 : 8
            text: parent.title
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Shell.theme.primary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    // A card frame: rounded, on the card colour, with its rows inside.
    component Card: Rectangle {
        default property alias rows: inner.data
        implicitHeight: inner.implicitHeight + 24
        radius: 12
        color: Shell.theme.cardColor
        ColumnLayout {
            id: inner
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 6
        }
    }

    component Figure: Label {
        font.pixelSize: 13
        color: Shell.theme.onSurfaceVariant
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        Accessible.name: text
    }

    component ControlButton: IconButton {
        property string verb
        required property var guest
        iconColor: Shell.theme.onSurfaceVariant
        tip: vm.actionLabel(verb)
        Accessible.name: tip + " " + guest.resId
        onClicked: page.ask(verb, guest.node, guest.resId)
    }

    Component {
        id: nodeCard
        Card {
            id: card
            readonly property var r: parent
            objectName: "node_" + r.resId
            Accessible.role: Accessible.Grouping
            Accessible.name: r.title
            Accessible.description: r.topRight
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: card.r.title
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    color: Shell.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    text: card.r.topRight
                    font.pixelSize: 13
                    color: Shell.theme.onSurfaceVariant
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: card.r.running
                Label { text: "CPU"; font.pixelSize: 13; color: Shell.theme.onSurface }
                Item { Layout.fillWidth: true }
                Label { text: card.r.cpuText; font.pixelSize: 13; color: Shell.theme.onSurfaceVariant }
            }
            DetailBar {
                Layout.fillWidth: true
                visible: card.r.running
                value: card.r.cpuFrac
            }
            RowLayout {
                Layout.fillWidth: true
                visible: card.r.running
                Layout.topMargin: 4
                Label { text: "RAM"; font.pixelSize: 13; color: Shell.theme.onSurface }
                Item { Layout.fillWidth: true }
                Label { text: card.r.memText; font.pixelSize: 13; color: Shell.theme.onSurfaceVariant }
            }
            DetailBar {
                Layout.fillWidth: true
                visible: card.r.running
                value: card.r.memFrac
            }
        }
    }

    Component {
        id: guestCard
        Card {
            id: card
            readonly property var r: parent
            readonly property string node: r.node
            readonly property string resId: r.resId
            objectName: "guest_" + r.resId
            Accessible.role: Accessible.Grouping
            Accessible.name: r.title
            Accessible.description: r.running ? r.topRight + ", CPU " + r.cpuText + ", RAM " + r.memText
                                              : qsTrId("pveStopped")
            RowLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: card.r.running && card.r.topRight !== ""
                          ? card.r.title + "  /  " + card.r.topRight : card.r.title
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: Shell.theme.onSurface
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                ControlButton { objectName: "stopButton"; visible: card.r.running; verb: "stop"; iconName: "stop"; guest: card }
                ControlButton { objectName: "rebootButton"; visible: card.r.running; verb: "reboot"; iconName: "refresh"; guest: card }
                ControlButton {
                    objectName: "shutdownButton"
                    visible: card.r.running
                    verb: "shutdown"
                    iconName: "power_settings_new"
                    guest: card
                }
                ControlButton { objectName: "startButton"; visible: !card.r.running; verb: "start"; iconName: "play_arrow"; guest: card }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: card.r.running
                spacing: 4
                PercentCircle {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 52
                    percent: card.r.cpuFrac * 100
                    Accessible.name: "CPU " + label
                }
                PercentCircle {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 52
                    percent: card.r.memFrac * 100
                    Accessible.name: "RAM " + label
                }
                Figure {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTrId("read") + ":\n" + card.r.read + "\n" + qsTrId("write") + ":\n" + card.r.write
                }
                Figure {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "↓:\n" + card.r.netIn + "\n↑:\n" + card.r.netOut
                }
            }
        }
    }

    // Storages and SDN zones: the title and the summary; storages also
    // their content and plug-in type.
    Component {
        id: otherCard
        Card {
            id: card
            readonly property var r: parent
            objectName: r.kind + "_" + r.resId
            Accessible.role: Accessible.Grouping
            Accessible.name: r.title
            Accessible.description: r.topRight
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: card.r.title
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: Shell.theme.onSurface
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Label {
                    text: card.r.topRight
                    font.pixelSize: 13
                    color: card.r.running ? Shell.theme.onSurfaceVariant : Shell.theme.error
                    textFormat: Text.PlainText
                }
            }
            Label {
                Layout.fillWidth: true
                visible: card.r.kind === "storage"
                text: qsTrId("content") + ": " + card.r.content + "\n" + qsTrId("pvePlugInType") + ": " + card.r.plugin
                font.pixelSize: 13
                color: Shell.theme.onSurfaceVariant
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }

    Dialog {
        id: askDialog
        objectName: "askDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 400)
        modal: true
        title: qsTrId("attention")
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: vm.question(page.pendingAction, page.pendingId)
            Accessible.name: text
        }
        footer: DialogButtonBox {
            Button {
                objectName: "okayButton"
                text: qsTrId("okay")
                flat: true
                Material.foreground: Shell.theme.error
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: vm.act(page.pendingAction, page.pendingNode, page.pendingId)
    }
}
