import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Corvane

// Edits a text → text map: given as a list of {key, value} pairs (the order
// is kept) or as a plain object, returned as pairs on save. Back returns
// nothing and leaves the map as it was.
AppPage {
    id: page
    objectName: "kvEditorPage"
    title: qsTrId("edit")

    ListModel { id: rows }

    function save() {
        const out = []
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.get(i)
            if (row.key.length > 0) out.push({ key: row.key, value: row.value })
        }
        Shell.router.pop(out)
    }

    Component.onCompleted: {
        const arg = routeArg
        if (Array.isArray(arg)) {
            for (const pair of arg)
                rows.append({ key: String(pair.key), value: String(pair.value) })
        } else if (arg && typeof arg === "object") {
            for (const key in arg)
                rows.append({ key: key, value: String(arg[key]) })
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: page.StackView.status === StackView.Active
        onActivated: Shell.router.pop()
    }

    actions: [
        IconButton {
            objectName: "kvAddButton"
            iconName: "add"
            tip: qsTrId("add")
            onClicked: {
                rows.append({ key: "", value: "" })
                list.positionViewAtEnd()
            }
        },
        IconButton {
            objectName: "kvSaveButton"
            iconName: "save"
            tip: qsTrId("save")
            onClicked: page.save()
        }
    ]

    Label {
        anchors.centerIn: parent
        visible: rows.count === 0
        text: qsTrId("empty")
        color: Shell.theme.onSurfaceVariant
    }

    ListView {
        id: list
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        clip: true
        model: rows
        delegate: Rectangle {
            id: row
            required property int index
            required property string key
            required property string value
            width: ListView.view.width
            implicitHeight: fields.implicitHeight + 16
            radius: 16
            color: Shell.theme.cardColor
            RowLayout {
                id: fields
                x: 12
                y: 8
                width: parent.width - 16
                spacing: 8
                HintTextField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    text: row.key
                    placeholderText: qsTrId("key")
                    Accessible.name: qsTrId("key") + " " + (row.index + 1)
                    onTextEdited: rows.setProperty(row.index, "key", text)
                }
                HintTextField {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    text: row.value
                    placeholderText: qsTrId("value")
                    Accessible.name: qsTrId("value") + " " + (row.index + 1)
                    onTextEdited: rows.setProperty(row.index, "value", text)
                    onAccepted: page.save()
                }
                IconButton {
                    iconName: "delete"
                    tip: qsTrId("delete")
                    onClicked: rows.remove(row.index)
                }
            }
        }
    }
}
