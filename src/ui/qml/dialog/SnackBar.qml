import QtQuick
import QtQuick.Controls
import Corvane

// Short messages at the bottom, one at a time, for four seconds.
Rectangle {
    id: root
    objectName: "snackBar"
    property string text
    width: Math.min(label.implicitWidth + 32, (parent ? parent.width : 400) - 32)
    height: label.implicitHeight + 28
    radius: 8
    color: Shell.theme.inverseSurface
    opacity: 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Label {
        id: label
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        // Messages carry servers' own words (a command's error line).
        textFormat: Text.PlainText
        text: root.text
        color: Shell.theme.onInverseSurface
    }

    Timer {
        id: hide
        interval: 4000
        onTriggered: root.opacity = 0
    }

    Connections {
        target: Shell.dialogs
        function onSnackRequested(text) {
            root.text = text
            root.opacity = 1
            hide.restart()
        }
    }
}
