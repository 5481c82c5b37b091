import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// One server: the title row with its status text and state control, and for
// a finished server the four figures or, flipped, the power actions.
FocusScope {
    id: root
    objectName: "serverCard"

    property string serverId
    property string name
    property int conn: ServerListModel.Disconnected
    property string statusText
    property bool hasError: false
    property string errorBody
    property real cpuPercent: 0
    property real memPercent: 0
    property string netUpper
    property string netLower
    property string diskUpper
    property string diskLower
    property bool flip: false
    // -1: the natural height (a text factor other than 1).
    property int cardHeight: 23
    property string description
    property real textScale: 1.0
    // The full-screen pager shows the figures whatever the state.
    property bool alwaysFigures: false
    // The error dialog last opened from this card.
    property var lastErrorDialog: null

    signal opened()
    signal longPressed()
    signal stateTapped()
    signal netTapped()
    signal diskTapped()
    signal power(string action)
    signal editTapped()

    readonly property bool finished: conn === ServerListModel.Finished
    readonly property bool busy: conn === ServerListModel.Connecting || conn === ServerListModel.Connected
                                 || conn === ServerListModel.Loading
    readonly property real pad: 12
    readonly property real itemWidth: Math.max(0, (width - 74) / 4)

    implicitHeight: (cardHeight >= 0 ? cardHeight : body.implicitHeight) + 2 * pad
    height: implicitHeight
    Behavior on implicitHeight {
        NumberAnimation { duration: 377; easing.type: Easing.OutCubic }
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: description
    Accessible.onPressAction: root.opened()

    Keys.onReturnPressed: root.opened()
    Keys.onEnterPressed: root.opened()
    Keys.onMenuPressed: root.longPressed()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F2) {
            root.longPressed()
            event.accepted = true
        }
    }

    function openError() {
        const dialog = errorDialog.createObject(root.Overlay.overlay, { serverId: root.serverId, body: root.errorBody })
        dialog.closed.connect(() => dialog.destroy(300))
        lastErrorDialog = dialog
        dialog.open()
        return dialog
    }

    Component { id: errorDialog; ServerErrorDialog {} }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Shell.theme.cardColor
        border.width: root.activeFocus ? 2 : (Shell.theme.pureBlack ? 1 : 0)
        border.color: root.activeFocus ? Shell.theme.primary : Shell.theme.outlineVariant
    }

    MouseArea {
        anchors.fill: parent
        pressAndHoldInterval: 500
        onClicked: root.opened()
        onPressAndHold: root.longPressed()
    }

    Column {
        id: body
        x: root.pad
        y: root.pad
        width: root.width - 2 * root.pad
        height: root.cardHeight >= 0 ? root.cardHeight : implicitHeight
        spacing: 8
        clip: true

        RowLayout {
            width: parent.width
            height: 23
            spacing: 4
            Text {
                objectName: "cardName"
                Layout.maximumWidth: parent.width * 0.55
                text: root.name
                font.bold: true
                font.pixelSize: 15 * root.textScale
                color: Shell.theme.onSurface
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Glyph {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                name: "arrow"
                color: Shell.theme.onSurfaceVariant
            }
            OmitStartText {
                objectName: "statusText"
                Layout.fillWidth: true
                Layout.preferredHeight: 23
                text: root.statusText
                font.pixelSize: 12 * root.textScale
                color: Shell.theme.onSurfaceVariant
                Accessible.role: root.hasError ? Accessible.Button : Accessible.StaticText
                Accessible.name: root.statusText
                MouseArea {
                    anchors.fill: parent
                    enabled: root.hasError
                    onClicked: root.openError()
                }
            }
            Item {
                Layout.preferredWidth: 26
                Layout.preferredHeight: 23
                BusyIndicator {
                    objectName: "stateSpinner"
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    padding: 0
                    visible: root.busy
                    running: visible
                }
                ToolButton {
                    id: stateButton
                    objectName: "stateButton"
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    padding: 4
                    visible: !root.busy
                    readonly property string glyph: root.conn === ServerListModel.Failed ? "refresh"
                                                  : root.conn === ServerListModel.Finished ? "linkOff" : "link"
                    contentItem: Glyph {
                        name: stateButton.glyph
                        color: Shell.theme.onSurfaceVariant
                    }
                    Accessible.name: root.conn === ServerListModel.Failed ? qsTrId("refresh")
                                   : root.conn === ServerListModel.Finished ? qsTrId("disconnect") : qsTrId("connect")
                    onClicked: root.stateTapped()
                }
            }
        }

        Row {
            id: figures
            objectName: "figures"
            visible: (root.finished || root.alwaysFigures) && !(root.flip && !root.alwaysFigures)
            width: parent.width
            height: visible ? 77 * Math.max(1, root.textScale) : 0
            spacing: Math.max(0, (width - 4 * root.itemWidth) / 3)
            PercentCircle {
                objectName: "cpuRing"
                width: root.itemWidth
                height: figures.height
                percent: root.cpuPercent
                textScale: root.textScale
                Accessible.name: "CPU " + label
            }
            PercentCircle {
                objectName: "memRing"
                width: root.itemWidth
                height: figures.height
                percent: root.memPercent
                textScale: root.textScale
                Accessible.name: qsTrId("mem") + " " + label
            }
            CardFigure {
                objectName: "netFigure"
                width: root.itemWidth
                height: figures.height
                upper: root.netUpper
                lower: root.netLower
                name: qsTrId("conn")
                textScale: root.textScale
                onTapped: root.netTapped()
            }
            CardFigure {
                objectName: "diskFigure"
                width: root.itemWidth
                height: figures.height
                upper: root.diskUpper
                lower: root.diskLower
                name: qsTrId("read") + "/" + qsTrId("write")
                textScale: root.textScale
                onTapped: root.diskTapped()
            }
        }

        Row {
            id: actions
            objectName: "actionFace"
            visible: root.finished && root.flip && !root.alwaysFigures
            width: parent.width
            height: visible ? 68 : 0
            spacing: Math.max(0, (width - 4 * root.itemWidth) / 3)
            Repeater {
                model: [
                    { action: "suspend", label: qsTrId("suspend") },
                    { action: "shutdown", label: qsTrId("shutdown") },
                    { action: "reboot", label: qsTrId("reboot") },
                    { action: "edit", label: qsTrId("edit") }
                ]
                ToolButton {
                    objectName: "action_" + modelData.action
                    width: root.itemWidth
                    height: actions.height
                    Accessible.name: modelData.label
                    contentItem: Column {
                        spacing: 4
                        Glyph {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 24
                            height: 24
                            name: modelData.action
                            color: Shell.theme.primary
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.label
                            color: Shell.theme.onSurface
                            font.pixelSize: 12 * root.textScale
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: modelData.action === "edit" ? root.editTapped() : root.power(modelData.action)
                }
            }
        }
    }
}
