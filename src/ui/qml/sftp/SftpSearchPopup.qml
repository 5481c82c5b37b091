import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// A search over the folder's listing, over the whole page: names that
// contain the query (case-sensitive). A tapped row closes the search first.
Popup {
    id: root
    objectName: "sftpSearch"
    property var pageModel
    signal picked(string name, bool isDir)

    parent: Overlay.overlay
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    modal: true
    padding: 0
    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    background: Rectangle { color: Shell.theme.pageBackground }
    onOpened: {
        query.text = ""
        query.forceActiveFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            IconButton {
                objectName: "searchBackButton"
                iconName: "back"
                iconColor: Shell.theme.onSurface
                tip: qsTrId("back")
                onClicked: root.close()
            }
            TextField {
                id: query
                objectName: "sftpSearchField"
                Layout.fillWidth: true
                placeholderText: qsTrId("search")
                Accessible.name: qsTrId("search")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
        }
        ListView {
            id: results
            objectName: "sftpSearchResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: root.visible && root.pageModel && query.text !== "" ? root.pageModel.search(query.text) : []
            delegate: SftpFileRow {
                required property var modelData
                objectName: "searchRow"
                width: Math.min(results.width - 16, 900)
                x: (results.width - width) / 2
                fileName: modelData.name
                folder: modelData.isDir
                sizeLabel: modelData.sizeText
                timeLabel: modelData.timeText
                permLabel: modelData.permText
                onTapped: {
                    root.close()
                    root.picked(modelData.name, modelData.isDir)
                }
            }
        }
    }
}
