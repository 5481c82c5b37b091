import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Docker or Podman on one server: the engine, the containers with their
// usage and menu, the images, prune and the engine settings, as cards dealt
// into columns on wide screens. The provider lives as long as the page.
AppPage {
    id: page
    objectName: "containerPage"
    readonly property bool phone: Shell.home.isPhone(width)
    property alias model: vm
    // What the open dialogs act on.
    property string currentId: ""
    property string currentName: ""
    property string currentPrune: ""

    title: qsTrId("container")
    subtitle: vm.serverName
    actions: [
        IconButton {
            objectName: "refreshButton"
            iconName: "refresh"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("refresh")
            onClicked: vm.refresh()
        }
    ]

    ContainerPageModel {
        id: vm
        args: page.routeArg
        width: page.width
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    function choose(key, id, name) {
        if (!vm.checkId(id)) return
        page.currentId = id
        page.currentName = name
        if (key === "rm") {
            forceBox.checked = false
            removeDialog.open()
        } else if (key === "logs" || key === "terminal") {
            const command = vm.terminalCommand(key, id)
            if (command !== "")
                Shell.router.pushThen("/ssh/page", { id: vm.serverId, initialCommand: command, standalone: true },
                                      function() { vm.refresh() })
        } else {
            vm.act(key, id)
        }
    }
    function askRemoveImage(id, repository) {
        page.currentId = id
        page.currentName = repository
        imageDialog.open()
    }
    function askPrune(key) {
        page.currentPrune = key
        pruneDialog.open()
    }
    function editHost() {
        hostField.text = vm.host
        hostDialog.open()
    }

    // The error takes the body when there is no list to show.
    Flickable {
        id: errorBody
        objectName: "errorBody"
        anchors.fill: parent
        visible: vm.body === "error"
        contentHeight: errorColumn.implicitHeight + 48
        clip: true
        ColumnLayout {
            id: errorColumn
            x: (errorBody.width - width) / 2
            y: 24
            width: Math.min(errorBody.width - 34, 480)
            spacing: 12
            Icon {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 48
                implicitHeight: 48
                name: "error"
                color: Shell.theme.error
            }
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
            Label {
                objectName: "errorAdvice"
                Layout.fillWidth: true
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: vm.errorAdvice
                wrapMode: Text.Wrap
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 13
                Accessible.name: text
            }
            ContainerSettingsCard {
                Layout.fillWidth: true
                Layout.topMargin: 12
                unfolded: true
                otherEngine: vm.otherEngineLabel
                onEditHost: page.editHost()
                onSwitchEngine: vm.switchEngine()
            }
        }
    }

    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        visible: vm.body === "loading"
        running: visible
        Accessible.name: qsTrId("loading")
    }

    Component {
        id: runLogCard
        DetailCard {
            objectName: "card_runLog"
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                ProgressBar {
                    Layout.fillWidth: true
                    indeterminate: true
                    Accessible.name: qsTrId("loading")
                }
                Label {
                    objectName: "runLogText"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: vm.runLog
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: 12
                    color: Shell.theme.onSurface
                    Accessible.name: text
                }
            }
        }
    }
    Component {
        id: engineCard
        DetailCard {
            objectName: "card_engine"
            description: vm.engineLabel + " " + vm.version
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Icon {
                    name: "storage"
                    color: Shell.theme.primary
                }
                Label {
                    text: vm.engineLabel
                    font.pixelSize: 17
                    font.weight: Font.Medium
                    color: Shell.theme.onSurface
                }
                Label {
                    objectName: "engineVersion"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: vm.version
                    textFormat: Text.PlainText
                    color: Shell.theme.onSurfaceVariant
                    elide: Text.ElideRight
                }
            }
        }
    }
    Component {
        id: containersCard
        DetailCard {
            objectName: "card_containers"
            title: qsTrId("container")
            subtitle: vm.containersSubtitle
            description: subtitle
            foldable: true
            Component.onCompleted: unfolded = vm.containersStartOpen
            Repeater {
                model: vm.containers
                delegate: ContainerRow {
                    required containerId
                    required name
                    required detail
                    required hasStats
                    required cpu
                    required mem
                    required net
                    required disk
                    required property bool running
                    required property int index
                    objectName: "container_" + index
                    Layout.topMargin: index > 0 ? 8 : 0
                    entries: vm.menu(running)
                    onChosen: key => page.choose(key, containerId, name)
                }
            }
        }
    }
    Component {
        id: imagesCard
        DetailCard {
            objectName: "card_images"
            title: qsTrId("imagesList")
            subtitle: vm.imagesSubtitle
            description: subtitle
            foldable: true
            Component.onCompleted: unfolded = vm.imagesStartOpen
            Repeater {
                model: vm.images
                delegate: ImageRow {
                    required title
                    required subtitle
                    required property string imageId
                    required property string repository
                    required property int index
                    objectName: "image_" + index
                    onDeleteClicked: page.askRemoveImage(imageId, repository)
                }
            }
        }
    }
    Component {
        id: emptyCard
        DetailCard {
            objectName: "card_empty"
            Label {
                Layout.fillWidth: true
                text: qsTrId("dockerEmptyRunningItems")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Shell.theme.onSurface
                font.pixelSize: 14
                Accessible.name: text
            }
        }
    }
    Component {
        id: pruneCard
        DetailCard {
            objectName: "card_prune"
            title: qsTrId("prune")
            Repeater {
                model: vm.pruneEntries
                delegate: CardEntry {
                    required property var modelData
                    objectName: "prune_" + modelData.key
                    iconName: "delete"
                    text: modelData.text
                    onClicked: page.askPrune(modelData.key)
                }
            }
        }
    }
    Component {
        id: settingsCard
        ContainerSettingsCard {
            Component.onCompleted: unfolded = vm.hasError
            otherEngine: vm.otherEngineLabel
            onEditHost: page.editHost()
            onSwitchEngine: vm.switchEngine()
        }
    }
    readonly property var cardComponents: ({
        runLog: runLogCard, engine: engineCard, containers: containersCard, images: imagesCard,
        empty: emptyCard, prune: pruneCard, settings: settingsCard
    })
    // Phones show one list whatever the width says.
    readonly property var columnCards: phone ? [vm.cards] : vm.columnCards

    ScrollView {
        id: scroll
        objectName: "containerScroll"
        anchors.fill: parent
        visible: vm.body === "cards"
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Row {
            id: columns
            x: 17
            y: 8
            width: scroll.availableWidth - 34
            spacing: 10
            // Room for the floating button under the last card.
            bottomPadding: 88

            Repeater {
                model: page.columnCards
                delegate: Column {
                    id: column
                    required property var modelData
                    width: (columns.width - columns.spacing * (page.columnCards.length - 1))
                           / Math.max(1, page.columnCards.length)
                    spacing: 10
                    Repeater {
                        model: column.modelData
                        delegate: Loader {
                            required property string modelData
                            width: column.width
                            sourceComponent: page.cardComponents[modelData] || null
                        }
                    }
                }
            }
        }
    }

    RoundButton {
        objectName: "runButton"
        visible: !vm.hasError
        width: 56
        height: 56
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        highlighted: true
        Material.accent: Shell.theme.filledButton
        contentItem: Icon {
            name: "add"
            color: "white"
        }
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("newContainer")
        Accessible.name: qsTrId("newContainer")
        onClicked: runDialog.open()
    }

    ContainerRunDialog {
        id: runDialog
        model: vm
    }

    PageDialog {
        id: removeDialog
        objectName: "removeDialog"
        title: qsTrId("attention")
        contentItem: ColumnLayout {
            spacing: 8
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("askContinue").arg(qsTrId("delete") + " " + qsTrId("container") + "(" + page.currentName + ")")
                Accessible.name: text
            }
            CheckBox {
                id: forceBox
                objectName: "forceBox"
                text: qsTrId("force")
                Accessible.name: text
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "okayButton"
                text: qsTrId("okay")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: vm.remove(page.currentId, forceBox.checked)
    }

    PageDialog {
        id: imageDialog
        objectName: "imageDeleteDialog"
        title: qsTrId("attention")
        contentItem: Label {
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("askContinue").arg(qsTrId("delete") + " " + qsTrId("image") + "(" + page.currentName + ")")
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
        onAccepted: vm.removeImage(page.currentId)
    }

    PageDialog {
        id: pruneDialog
        objectName: "pruneDialog"
        title: vm.pruneLabel(page.currentPrune)
        contentItem: Label {
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: vm.pruneQuestion(page.currentPrune)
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
        onAccepted: vm.prune(page.currentPrune)
    }

    PageDialog {
        id: hostDialog
        objectName: "hostDialog"
        title: qsTrId("edit")
        onOpened: hostField.forceActiveFocus()
        contentItem: TextArea {
            id: hostField
            objectName: "hostField"
            placeholderText: "unix:///run/user/1000/docker.sock"
            wrapMode: TextEdit.WrapAnywhere
            // Two lines high; Enter saves (a host has no line breaks).
            implicitHeight: Math.max(contentHeight, font.pixelSize * 2.6) + topPadding + bottomPadding
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            Accessible.name: "DOCKER_HOST"
            Keys.onReturnPressed: hostDialog.accept()
            Keys.onEnterPressed: hostDialog.accept()
        }
        footer: DialogButtonBox {
            Button {
                objectName: "okayButton"
                text: qsTrId("okay")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: vm.setHost(hostField.text)
    }
}
