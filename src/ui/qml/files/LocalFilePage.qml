import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Corvane

// A folder tree on the device below the app's files folder (or the folder
// the caller names): open, edit, rename, delete, upload and import files.
// Also the home page's file tab, and a file picker for other screens.
AppPage {
    id: page
    objectName: "localFilePage"

    readonly property var args: routeArg && typeof routeArg === "object" ? routeArg : ({})
    property bool isPickFile: args.isPickFile === true
    property string initDir: args.initDir || ""
    // Shown as the home page's tab: no way back, no Back key.
    property bool isHomeTab: false
    property bool mobile: !Shell.isDesktop
    // The editor is offered on phones only; tests switch it on.
    property bool showEdit: mobile
    property alias model: files

    showBack: !isHomeTab
    title: files.name || qsTrId("file")
    titleFadeMs: 150

    LocalFileModel {
        id: files
        root: page.initDir
    }
    Component.onCompleted: files.refresh()

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: !page.isHomeTab && page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    readonly property var sortChoices: [
        { text: qsTrId("name"), icon: "sort_by_alpha" },
        { text: qsTrId("size"), icon: "storage" },
        { text: qsTrId("time"), icon: "access_time" }
    ]

    actions: [
        IconButton {
            objectName: "importButton"
            visible: !page.isPickFile
            iconName: "add"
            tip: qsTrId("import")
            onClicked: importPicker.open()
        },
        IconButton {
            objectName: "refreshButton"
            visible: !page.mobile
            iconName: "refresh"
            tip: qsTrId("refresh")
            onClicked: files.refresh()
        },
        IconButton {
            objectName: "missionButton"
            visible: !page.isPickFile
            iconName: "list"
            tip: qsTrId("mission")
            onClicked: Shell.router.push("/sftp/mission")
        },
        IconButton {
            id: sortButton
            objectName: "sortButton"
            iconName: "sort"
            tip: qsTrId("sort")
            onClicked: sortMenu.popup(sortButton, 0, sortButton.height)
            Menu {
                id: sortMenu
                objectName: "sortMenu"
                Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
                Repeater {
                    model: page.sortChoices
                    delegate: MenuItem {
                        required property var modelData
                        required property int index
                        text: modelData.text
                        checkable: true
                        checked: files.sortType === index
                        Accessible.name: text
                        contentItem: RowLayout {
                            spacing: 12
                            Icon {
                                name: modelData.icon
                                color: files.sortType === index ? Shell.theme.primary : Shell.theme.onSurfaceVariant
                            }
                            Label {
                                Layout.fillWidth: true
                                text: modelData.text
                                color: Shell.theme.onSurface
                            }
                        }
                        onTriggered: files.sortType = index
                    }
                }
            }
        }
    ]

    // --- actions -----------------------------------------------------------

    function tapEntry(entry) {
        if (entry.isDir) {
            files.update(entry.name)
        } else if (page.isPickFile) {
            pickDialog.entry = entry
            pickDialog.open()
        } else {
            openActions(entry)
        }
    }

    function openActions(entry) {
        actionSheet.entry = entry
        actionSheet.open()
    }

    function fileActions(entry) {
        if (entry.isDir) return ["rename", "delete"]
        const list = []
        if (page.showEdit) list.push("edit")
        return list.concat(["rename", "delete", "upload", "open"])
    }

    function runAction(action, entry) {
        actionSheet.close()
        if (action === "edit") editFile(entry)
        else if (action === "rename") askRename(entry)
        else if (action === "delete") askDelete(entry)
        else if (action === "upload") askServer(entry)
        else if (action === "open") FileOpener.open(entry.path)
    }

    function editFile(entry) {
        const refusal = files.tooLargeText(entry.path)
        if (refusal !== "") {
            notice.args = { title: qsTrId("attention"), text: refusal }
            notice.open()
            return
        }
        Shell.router.push("/editor", {
            path: entry.path,
            softWrap: files.editorSoftWrap,
            closeAfterSave: files.closeAfterSave,
            onSave: function(ret) {
                files.snack(qsTrId("saved"))
                files.refresh()
            }
        })
    }

    function askRename(entry) {
        renameDialog.entry = entry
        renameField.text = entry.name
        renameDialog.open()
        renameField.forceActiveFocus()
        renameField.selectAll()
    }

    function askDelete(entry) {
        deleteDialog.entry = entry
        deleteDialog.args = {
            title: qsTrId("delete"),
            text: qsTrId("askContinue").arg(qsTrId("delete") + " " + entry.name)
        }
        deleteDialog.open()
    }

    function askServer(entry) {
        serverDialog.entry = entry
        serverDialog.servers = files.servers()
        serverDialog.open()
    }

    function uploadTo(entry, serverId) {
        Shell.router.pushThen("/sftp", { id: serverId, isSelect: true }, function(dir) {
            if (typeof dir === "string" && dir.length > 0) files.upload(entry.path, serverId, dir)
        })
    }

    // --- the list ----------------------------------------------------------

    Label {
        objectName: "emptyFolderLabel"
        anchors.centerIn: parent
        visible: !files.loading && files.count === 0 && !files.canBack
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
        font.pixelSize: 16
    }

    ListView {
        id: list
        objectName: "fileList"
        anchors.fill: parent
        visible: !files.loading
        clip: true
        model: files
        bottomMargin: 24
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("file") }

        // Pull-to-refresh on phones.
        onDragEnded: if (page.mobile && verticalOvershoot < -72) files.refresh()

        header: Loader {
            width: list.width
            active: files.canBack
            height: active ? 56 : 0
            sourceComponent: FileRow {
                objectName: "upRow"
                width: list.width
                iconName: "back"
                label: ".."
                accessibleName: ".. " + qsTrId("back")
                onClicked: files.update("..")
            }
        }

        delegate: FileRow {
            id: row
            required property string name
            required property string path
            required property bool isDir
            required property string sizeText
            required property string timeText
            objectName: "fileRow_" + name
            width: list.width
            iconName: isDir ? "folder" : "insert_drive_file"
            label: name
            detail: sizeText
            time: timeText
            accessibleName: name + (isDir ? "" : ", " + sizeText) + ", " + timeText
            onClicked: page.tapEntry({ name: name, path: path, isDir: isDir })
            onPressAndHold: page.openActions({ name: name, path: path, isDir: isDir })
        }
    }

    // One row: icon, name (and size), and the time at the right.
    component FileRow: ItemDelegate {
        id: fileRow
        property string iconName
        property string label: ""
        property string detail: ""
        property string time: ""
        property string accessibleName: label
        height: 56
        focusPolicy: Qt.StrongFocus
        Accessible.name: accessibleName
        background: Rectangle {
            color: fileRow.visualFocus ? Shell.theme.secondaryContainer
                 : fileRow.hovered ? Shell.theme.surfaceContainerHigh : "transparent"
        }
        contentItem: RowLayout {
            spacing: 16
            Icon {
                Layout.leftMargin: 4
                name: fileRow.iconName
                color: fileRow.iconName === "folder" ? Shell.theme.primary : Shell.theme.onSurfaceVariant
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    Layout.fillWidth: true
                    text: fileRow.label
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: Shell.theme.onSurface
                    font.pixelSize: 15
                }
                Label {
                    visible: fileRow.detail !== ""
                    Layout.fillWidth: true
                    text: fileRow.detail
                    color: Shell.theme.onSurfaceVariant
                    font.pixelSize: 12
                }
            }
            Label {
                visible: fileRow.time !== ""
                text: fileRow.time
                color: Shell.theme.onSurfaceVariant
                font.pixelSize: 12
            }
        }
    }

    // --- dialogs -----------------------------------------------------------

    FileDialog {
        id: importPicker
        title: qsTrId("import")
        onAccepted: files.importFile(selectedFile)
    }

    // What can be done with the tapped entry.
    BaseDialog {
        id: actionSheet
        onAboutToShow: answered = false
        objectName: "fileActionsDialog"
        property var entry: ({ name: "", path: "", isDir: false })
        parent: Overlay.overlay
        title: entry.name
        padding: 8
        ColumnLayout {
            width: parent.width
            spacing: 0
            Repeater {
                model: page.fileActions(actionSheet.entry)
                delegate: ItemDelegate {
                    required property string modelData
                    readonly property var look: ({
                        edit: { text: qsTrId("edit"), icon: "edit" },
                        rename: { text: qsTrId("rename"), icon: "edit" },
                        delete: { text: qsTrId("delete"), icon: "delete" },
                        upload: { text: qsTrId("upload"), icon: "upload" },
                        open: { text: qsTrId("open"), icon: "open" }
                    })[modelData]
                    objectName: "action_" + modelData
                    Layout.fillWidth: true
                    text: look.text
                    Accessible.name: look.text
                    contentItem: RowLayout {
                        spacing: 16
                        Icon { name: look.icon; color: Shell.theme.onSurfaceVariant }
                        Label {
                            Layout.fillWidth: true
                            text: look.text
                            color: Shell.theme.onSurface
                        }
                    }
                    onClicked: page.runAction(modelData, actionSheet.entry)
                }
            }
        }
    }

    BaseDialog {
        id: renameDialog
        onAboutToShow: answered = false
        objectName: "renameDialog"
        property var entry: ({ name: "", path: "" })
        parent: Overlay.overlay
        title: qsTrId("rename")
        footer: OkayButtons {}
        onAccepted: {
            answer(true)
            files.rename(entry.path, renameField.text)
        }
        TextField {
            id: renameField
            objectName: "renameField"
            width: parent.width
            placeholderText: qsTrId("name")
            Accessible.name: qsTrId("name")
            onAccepted: renameDialog.accept()
        }
    }

    // A question or notice of the page's own (title and text in args).
    component TextDialog: BaseDialog {
        id: textDialog
        parent: Overlay.overlay
        onAboutToShow: answered = false
        onAccepted: answer(true)
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: textDialog.args.text || ""
            Accessible.name: text
        }
    }

    TextDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        property var entry: ({ name: "", path: "" })
        footer: OkayButtons {}
        onFinished: value => {
            if (value === true) files.remove(entry.path)
        }
    }

    TextDialog {
        id: notice
        objectName: "tooLargeDialog"
        footer: DialogButtonBox {
            Button {
                text: qsTrId("ok")
                flat: true
                Accessible.name: text
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
        }
    }

    // The server to upload to, one choice.
    BaseDialog {
        id: serverDialog
        onAboutToShow: answered = false
        objectName: "serverSelectDialog"
        property var entry: ({ name: "", path: "" })
        property var servers: []
        parent: Overlay.overlay
        title: qsTrId("select")
        padding: 8
        ColumnLayout {
            width: parent.width
            spacing: 0
            Label {
                visible: serverDialog.servers.length === 0
                Layout.margins: 16
                text: qsTrId("empty")
                color: Shell.theme.onSurfaceVariant
            }
            Repeater {
                model: serverDialog.servers
                delegate: RadioDelegate {
                    required property var modelData
                    Layout.fillWidth: true
                    text: modelData.name
                    Accessible.name: modelData.name
                    onClicked: {
                        const entry = serverDialog.entry
                        serverDialog.answer(true)
                        page.uploadTo(entry, modelData.id)
                    }
                }
            }
        }
    }

    // Picking mode: the tapped file, to hand back.
    BaseDialog {
        id: pickDialog
        onAboutToShow: answered = false
        objectName: "pickDialog"
        property var entry: ({ name: "", path: "" })
        parent: Overlay.overlay
        title: qsTrId("file")
        footer: OkayButtons {}
        onAccepted: {
            const path = entry.path
            answer(true)
            Shell.router.pop(path)
        }
        Label {
            width: parent.width
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: pickDialog.entry.name
            Accessible.name: text
        }
    }

    component OkayButtons: DialogButtonBox {
        Button {
            objectName: "okayButton"
            text: qsTrId("okay")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
        Button {
            objectName: "cancelButton"
            text: qsTrId("cancel")
            flat: true
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
