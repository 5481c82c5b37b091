import QtQuick
import QtQuick.Controls
import Corvane

// Shows what the dialog service is asked for and hands back the answers.
Item {
    id: root
    property var open: ({})

    Component.onCompleted: Shell.dialogs.attachHost(true)
    Component.onDestruction: Shell.dialogs.attachHost(false)

    Component { id: passwordDialog; PasswordDialog {} }
    Component { id: confirmDialog; ConfirmDialog {} }
    Component { id: errorDialog; ErrorDialog {} }
    Component { id: loadingDialog; LoadingDialog {} }

    Connections {
        target: Shell.dialogs
        function onRequested(id, kind, args) {
            const component = kind === "password" ? passwordDialog
                            : kind === "confirm" ? confirmDialog
                            : kind === "error" ? errorDialog
                            : loadingDialog
            // Qualified: inside Connections the attached Overlay would be
            // the handler object's, which has no window.
            const dialog = component.createObject(root.Overlay.overlay, { requestId: id, args: args })
            root.open[id] = dialog
            dialog.finished.connect(value => {
                delete root.open[id]
                Shell.dialogs.answer(id, value)
                dialog.destroy(300)
            })
            dialog.open()
        }
        function onCloseRequested(id) {
            const dialog = root.open[id]
            if (!dialog) return
            dialog.close()
        }
    }
}
