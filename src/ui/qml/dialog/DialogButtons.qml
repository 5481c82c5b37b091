import QtQuick
import QtQuick.Controls
import Corvane

// OK and Cancel with the app's own texts. Qt's standard buttons read theirs
// from Qt's catalogue, which has no Indonesian.
DialogButtonBox {
    Button {
        objectName: "okButton"
        text: qsTrId("ok")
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
