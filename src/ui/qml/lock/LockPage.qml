import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Corvane

// Blocks the app until the platform's authentication succeeds.
AppPage {
    id: root
    title: qsTrId("authRequired")
    showBack: false
    property bool failed: false

    Component.onCompleted: Shell.home.authenticate(qsTrId("authRequired"))

    Connections {
        target: Shell.home
        function onAuthFailed() { root.failed = true }
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 20
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 96
            height: 96
            radius: 48
            color: Shell.theme.primaryContainer
            Icon {
                anchors.centerIn: parent
                width: 44
                height: 44
                name: "lock"
                color: Shell.theme.onPrimaryContainer
            }
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: root.failed ? qsTrId("fail") : qsTrId("authRequired")
            font.pixelSize: 18
            color: root.failed ? Shell.theme.error : Shell.theme.onSurface
        }
        FilledButton {
            objectName: "unlockButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("unlock")
            onClicked: {
                root.failed = false
                Shell.home.authenticate(qsTrId("authRequired"))
            }
        }
    }
}
