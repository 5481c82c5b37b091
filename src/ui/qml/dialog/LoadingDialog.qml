import QtQuick
import QtQuick.Controls
import Corvane

// The spinner while one operation runs; the service closes it.
BaseDialog {
    id: root
    objectName: "loadingDialog"
    width: 120
    closePolicy: root.args.dismissible ? Popup.CloseOnPressOutside | Popup.CloseOnEscape : Popup.NoAutoClose
    header: null
    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        running: root.visible
        Accessible.name: qsTrId("loading")
    }
}
