import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// The engine settings: edit the engine host (DOCKER_HOST) and switch to the
// other engine.
DetailCard {
    id: root
    property string otherEngine
    signal editHost()
    signal switchEngine()

    objectName: "card_settings"
    title: qsTrId("setting")
    foldable: true

    CardEntry {
        objectName: "settings_host"
        iconName: "edit"
        text: qsTrId("edit") + " DOCKER_HOST"
        onClicked: root.editHost()
    }
    CardEntry {
        objectName: "settings_switch"
        iconName: "swapVert"
        text: qsTrId("switchTo").arg(root.otherEngine)
        onClicked: root.switchEngine()
    }
}
