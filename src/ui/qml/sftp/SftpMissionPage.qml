import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The transfer list: a card per transfer, newest last, with its stage, its
// progress and what can be done with it (cancel while it runs, open or share
// the file once done, read the error when it failed).
AppPage {
    id: page
    objectName: "sftpMissionPage"
    title: qsTrId("mission")
    property alias model: missions

    SftpMissionModel { id: missions }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    Label {
        objectName: "emptyMissionLabel"
        anchors.centerIn: parent
        visible: missions.count === 0
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
        font.pixelSize: 16
    }

    ListView {
        id: list
        objectName: "missionList"
        anchors.fill: parent
        anchors.topMargin: 8
        clip: true
        spacing: 8
        bottomMargin: 24
        model: missions
        ScrollBar.vertical: ScrollBar { Accessible.name: qsTrId("mission") }

        delegate: Rectangle {
            id: card
            required property var missionId
            required property string fileName
            required property string direction
            required property string localPath
            required property string timeText
            required property string statusText
            required property string kind
            required property real progress
            required property string speedText
            required property string folder
            required property string errorText
            objectName: "missionCard"
            width: Math.min(list.width - 24, 720)
            x: (list.width - width) / 2
            height: row.implicitHeight + 24
            radius: 16
            color: Shell.theme.cardColor
            border.width: Shell.theme.pureBlack ? 1 : 0
            border.color: Shell.theme.outlineVariant
            Accessible.role: Accessible.ListItem
            Accessible.name: fileName + ", " + statusText

            RowLayout {
                id: row
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                spacing: 12

                ColumnLayout {
                    spacing: 2
                    Label {
                        objectName: "missionTime"
                        text: card.timeText
                        color: Shell.theme.onSurface
                        font.pixelSize: 15
                        font.weight: Font.Medium
                    }
                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 18
                        implicitHeight: 18
                        name: card.direction === "upload" ? "upload" : "download"
                        color: Shell.theme.onSurfaceVariant
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Label {
                        Layout.fillWidth: true
                        text: card.fileName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Shell.theme.onSurface
                        font.pixelSize: 16
                    }
                    Label {
                        objectName: "missionStatus"
                        Layout.fillWidth: true
                        text: card.statusText
                        elide: Text.ElideRight
                        color: card.kind === "error" ? Shell.theme.error : Shell.theme.onSurfaceVariant
                        font.pixelSize: 13
                    }
                    ProgressBar {
                        Layout.fillWidth: true
                        visible: card.kind === "active"
                        indeterminate: card.progress < 0
                        from: 0
                        to: 100
                        value: Math.max(0, card.progress)
                        Accessible.name: card.statusText
                    }
                    Label {
                        visible: card.speedText !== ""
                        text: card.speedText
                        color: Shell.theme.onSurfaceVariant
                        font.pixelSize: 12
                    }
                }

                IconButton {
                    objectName: "missionErrorButton"
                    visible: card.kind === "error" || card.kind === "unknown"
                    iconName: "error"
                    iconColor: Shell.theme.error
                    tip: qsTrId("error") + " " + card.fileName
                    onClicked: {
                        errorDialog.args = { title: qsTrId("error"), text: card.errorText }
                        errorDialog.answered = false
                        errorDialog.open()
                    }
                }
                IconButton {
                    objectName: "missionFolderButton"
                    visible: card.kind === "finished"
                    iconName: "folder_open"
                    tip: qsTrId("open") + " " + card.folder
                    onClicked: Shell.router.push("/files/local", { initDir: card.folder })
                }
                IconButton {
                    objectName: "missionShareButton"
                    visible: card.kind === "finished"
                    iconName: "share"
                    tip: qsTrId("share") + " " + card.fileName
                    onClicked: FileOpener.open(card.localPath)
                }
                IconButton {
                    objectName: "missionDeleteButton"
                    visible: card.kind === "active"
                    iconName: "delete"
                    tip: qsTrId("delete") + " " + card.fileName
                    onClicked: {
                        deleteDialog.missionId = card.missionId
                        deleteDialog.args = { title: qsTrId("attention"), text: missions.deleteQuestion(card.fileName) }
                        deleteDialog.answered = false
                        deleteDialog.open()
                    }
                }
            }
        }
    }

    ErrorDialog {
        id: errorDialog
        parent: Overlay.overlay
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "missionDeleteDialog"
        property var missionId
        parent: Overlay.overlay
        onFinished: value => {
            if (value === true) missions.cancel(missionId)
        }
    }
}
