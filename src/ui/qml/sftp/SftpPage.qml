import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Corvane

// One folder of a connected server: the listing, the item menu with every
// file action, and the path bar with back, home, add, go to and upload. In
// folder-picking mode the bar offers done (returns the path) and search.
AppPage {
    id: page
    objectName: "sftpPage"
    property alias model: sftp
    // The entry the open dialogs act on.
    property string current: ""
    property int currentMode: -1

    title: sftp.serverName !== "" ? sftp.serverName : "SFTP"
    actions: [
        IconButton {
            objectName: "missionButton"
            iconName: "swapVert"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("mission")
            onClicked: Shell.router.push("/sftp/mission")
        },
        IconButton {
            id: sortButton
            objectName: "sortButton"
            iconName: "sort"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("sort")
            onClicked: sortMenu.popup(sortButton, sortButton.width - sortMenu.width, sortButton.height)
            Menu {
                id: sortMenu
                objectName: "sortMenu"
                Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
                // Name, Size, Time; the model counts name 0, time 1, size 2.
                Repeater {
                    model: [{ type: 0, id: "name" }, { type: 2, id: "size" }, { type: 1, id: "time" }]
                    delegate: MenuItem {
                        required property var modelData
                        readonly property bool active: sftp.sortBy === modelData.type
                        objectName: "sort_" + modelData.id
                        text: qsTrId(modelData.id) + (active ? " (" + (sftp.sortReversed ? "-" : "+") + ")" : "")
                        font.bold: active
                        Material.foreground: active ? Shell.theme.primary : Shell.theme.onSurface
                        Accessible.name: text
                        onTriggered: sftp.chooseSort(modelData.type)
                    }
                }
            }
        },
        IconButton {
            objectName: "searchButton"
            iconName: "search"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("search")
            onClicked: searchPopup.open()
        },
        IconButton {
            objectName: "refreshButton"
            visible: Shell.isDesktop
            iconName: "refresh"
            iconColor: Shell.theme.onSurface
            tip: qsTrId("refresh")
            onClicked: sftp.refresh()
        }
    ]

    SftpPageModel {
        id: sftp
        args: page.routeArg
        onEditReady: (localPath, remotePath) => {
            // Every save goes back to the server as an upload of its own.
            Shell.router.push("/editor", {
                path: localPath,
                softWrap: sftp.softWrap(),
                closeAfterSave: sftp.closeAfterSave(),
                onSave: ret => sftp.uploadBack(localPath, remotePath)
            })
        }
        onListingGenerationChanged: fadeIn.restart()
    }

    Component.onCompleted: Qt.callLater(sftp.refresh)

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    // A tap on a row: folders open, files show their menu.
    function tap(name, isDir) {
        if (isDir) sftp.openFolder(name)
        else openMenu(name)
    }
    function openMenu(name) {
        page.current = name
        const texts = {
            "delete": qsTrId("delete"), "rename": qsTrId("rename"), "copyPath": qsTrId("copyPath"),
            "permissions": qsTrId("permission"), "edit": qsTrId("edit"), "download": qsTrId("download"),
            "decompress": qsTrId("decompress")
        }
        itemMenu.title = name
        itemMenu.choices = sftp.itemActions(name).map(key => ({ key: key, text: texts[key] }))
        itemMenu.open()
    }
    function openTerminal(command) {
        Shell.router.pushThen("/ssh/page", { id: sftp.serverId, initialCommand: command, standalone: true },
                              function() { sftp.refresh() })
    }
    function act(key) {
        const name = page.current
        if (key !== "download") itemMenu.close()
        switch (key) {
        case "delete":
            deleteDialog.recursive = false
            deleteDialog.open()
            break
        case "rename":
            renameDialog.text = name
            renameDialog.open()
            break
        case "copyPath":
            sftp.copyPath(name)
            break
        case "permissions": {
            const rows = sftp.search(name).filter(r => r.name === name)
            page.currentMode = rows.length > 0 ? rows[0].mode : -1
            permDialog.mode = Math.max(page.currentMode, 0)
            permDialog.open()
            break
        }
        case "edit": {
            const command = sftp.editorCommand(name)
            if (command !== "") page.openTerminal(command)
            else sftp.edit(name)
            break
        }
        case "download":
            downloadDialog.open()
            break
        case "decompress": {
            const command = sftp.decompressCommand(name)
            if (command === "") {
                Shell.dialogs.showError(qsTrId("error"), qsTrId("unsupportFile").arg(name))
            } else {
                decompressDialog.command = command
                decompressDialog.open()
            }
            break
        }
        }
    }

    Label {
        objectName: "sftpEmptyLabel"
        anchors.centerIn: list
        visible: sftp.files.count === 0
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
        font.pixelSize: 16
    }

    ListView {
        id: list
        objectName: "sftpList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        anchors.topMargin: 4
        clip: true
        spacing: 6
        model: sftp.files
        bottomMargin: 8
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("file") }
        // Pull down past the top to list again.
        onDragEnded: if (contentY < -72) sftp.refresh()
        NumberAnimation on opacity {
            id: fadeIn
            from: 0
            to: 1
            duration: 300
        }
        delegate: SftpFileRow {
            required property string name
            required property bool isDir
            required property string sizeText
            required property string timeText
            required property string permText
            width: Math.min(list.width - 16, 900)
            x: (list.width - width) / 2
            objectName: "row_" + name
            fileName: name
            folder: isDir
            sizeLabel: sizeText
            timeLabel: timeText
            permLabel: permText
            onTapped: page.tap(name, isDir)
            onHeld: page.openMenu(name)
        }
    }

    Rectangle {
        id: bottomBar
        objectName: "sftpBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: barColumn.implicitHeight + 12
        color: Shell.theme.barBackground
        ColumnLayout {
            id: barColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 6
            spacing: 2
            Label {
                objectName: "sftpPathLabel"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                text: sftp.path
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                color: Shell.theme.onSurface
                font.pixelSize: 13
                Accessible.name: qsTrId("path") + ": " + text
            }
            RowLayout {
                Layout.fillWidth: true
                Item { Layout.fillWidth: true }
                IconButton {
                    objectName: "doneButton"
                    visible: sftp.isSelect
                    iconName: "check_circle"
                    iconColor: Shell.theme.primary
                    tip: qsTrId("ok")
                    onClicked: Shell.router.pop(sftp.path)
                }
                IconButton {
                    objectName: "barSearchButton"
                    visible: sftp.isSelect
                    iconName: "search"
                    tip: qsTrId("search")
                    onClicked: searchPopup.open()
                }
                IconButton {
                    objectName: "backButton"
                    visible: !sftp.isSelect
                    iconName: "back"
                    tip: qsTrId("back")
                    onClicked: sftp.back()
                }
                IconButton {
                    objectName: "homeButton"
                    visible: !sftp.isSelect
                    iconName: "home"
                    tip: qsTrId("home")
                    onClicked: sftp.home()
                }
                IconButton {
                    objectName: "addButton"
                    visible: !sftp.isSelect
                    iconName: "add"
                    tip: qsTrId("add")
                    onClicked: addDialog.open()
                }
                IconButton {
                    objectName: "goToButton"
                    visible: !sftp.isSelect
                    iconName: "arrow_forward"
                    tip: qsTrId("goto")
                    onClicked: {
                        goToDialog.text = ""
                        goToDialog.open()
                    }
                }
                IconButton {
                    objectName: "uploadButton"
                    visible: !sftp.isSelect
                    iconName: "upload"
                    tip: qsTrId("upload")
                    onClicked: uploadDialog.open()
                }
                Item { Layout.fillWidth: true }
            }
        }
    }

    SftpChoiceDialog {
        id: itemMenu
        objectName: "sftpItemMenu"
        keepOpen: true
        onChosen: key => page.act(key)
    }

    SftpDialog {
        id: deleteDialog
        objectName: "sftpDeleteDialog"
        property bool recursive: false
        title: qsTrId("attention")
        contentItem: ColumnLayout {
            spacing: 8
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTrId("askContinue").arg(qsTrId("delete") + " " + page.current)
                Accessible.name: text
            }
            CheckBox {
                objectName: "recursiveBox"
                Layout.fillWidth: true
                visible: sftp.offerRecursive
                checked: deleteDialog.recursive
                text: qsTrId("sftpRmrDirSummary")
                Accessible.name: text
                onToggled: deleteDialog.recursive = checked
                contentItem: Label {
                    leftPadding: parent.indicator.width + parent.spacing
                    text: parent.text
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "deleteButton"
                text: qsTrId("delete")
                flat: true
                Material.foreground: Shell.theme.error
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: sftp.remove(page.current, deleteDialog.recursive)
    }

    SftpNameDialog {
        id: renameDialog
        title: qsTrId("rename")
        onSubmitted: text => sftp.rename(page.current, text)
    }

    PermEditorDialog {
        id: permDialog
        onConfirmed: mode => sftp.changeMode(page.current, page.currentMode, mode)
    }

    SftpDialog {
        id: downloadDialog
        objectName: "sftpDownloadDialog"
        title: qsTrId("attention")
        contentItem: Label {
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTrId("dl2Local").arg(page.current) + "\n" + qsTrId("keepForeground")
            Accessible.name: text
        }
        footer: DialogButtonBox {
            Button {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "downloadButton"
                text: qsTrId("download")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: {
            sftp.download(page.current)
            itemMenu.close()
        }
    }

    SftpDialog {
        id: decompressDialog
        objectName: "sftpDecompressDialog"
        property string command
        title: qsTrId("attention")
        contentItem: Rectangle {
            implicitHeight: commandText.implicitHeight + 24
            radius: 8
            color: Shell.theme.surfaceContainerHighest
            Label {
                id: commandText
                anchors.fill: parent
                anchors.margins: 12
                text: decompressDialog.command
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.family: "monospace"
                color: Shell.theme.onSurface
                Accessible.name: text
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "okayButton"
                text: qsTrId("okay")
                flat: true
                Material.foreground: Shell.theme.error
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: page.openTerminal(decompressDialog.command)
    }

    SftpChoiceDialog {
        id: addDialog
        objectName: "sftpAddDialog"
        title: qsTrId("add")
        choices: [{ key: "folder", text: qsTrId("folder") }, { key: "file", text: qsTrId("file") }]
        onChosen: key => {
            newDialog.kind = key
            newDialog.text = ""
            newDialog.open()
        }
    }

    SftpNameDialog {
        id: newDialog
        property string kind: "folder"
        title: kind === "folder" ? qsTrId("folder") : qsTrId("file")
        onSubmitted: text => kind === "folder" ? sftp.makeFolder(text) : sftp.makeFile(text)
    }

    SftpDialog {
        id: goToDialog
        objectName: "sftpGoToDialog"
        property alias text: pathField.text
        title: qsTrId("goto")
        onOpened: pathField.forceActiveFocus()
        contentItem: ColumnLayout {
            spacing: 4
            TextField {
                id: pathField
                objectName: "goToField"
                Layout.fillWidth: true
                placeholderText: qsTrId("path")
                Accessible.name: qsTrId("path")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onAccepted: goToDialog.accept()
            }
            ListView {
                id: suggestions
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 200)
                clip: true
                model: goToDialog.visible ? sftp.goToSuggestions(pathField.text) : []
                delegate: ItemDelegate {
                    required property string modelData
                    width: ListView.view.width
                    text: modelData
                    Accessible.name: modelData
                    onClicked: pathField.text = modelData
                }
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
            Button {
                objectName: "okayButton"
                text: qsTrId("okay")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
        onAccepted: if (pathField.text !== "") sftp.goTo(pathField.text)
    }

    SftpChoiceDialog {
        id: uploadDialog
        objectName: "sftpUploadDialog"
        title: qsTrId("upload")
        choices: [{ key: "system", text: qsTrId("system") }, { key: "inner", text: qsTrId("inner") }]
        onChosen: key => {
            if (key === "system") filePicker.open()
            else Shell.router.pushThen("/files/local", { isPickFile: true },
                                       function(path) { if (path) sftp.upload(path) })
        }
    }

    FileDialog {
        id: filePicker
        title: qsTrId("upload")
        onAccepted: sftp.upload(selectedFile)
    }

    SftpSearchPopup {
        id: searchPopup
        pageModel: sftp
        onPicked: (name, isDir) => page.tap(name, isDir)
    }
}
