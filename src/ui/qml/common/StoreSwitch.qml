import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// A switch bound to a stored value: `prop` is any object with `value` and
// set(v) (PrefBool, say). A change to v asks `validator(v, answer)` first; it
// answers by returning true or false, or, when the check takes time, by
// returning nothing and calling answer(bool) later. A refusal leaves the
// value as stored. Otherwise `callback(v)` runs, then the value is stored.
// While a change is applied a small spinner stands in for the switch; after a
// refusal the switch fades back in.
Item {
    id: root
    property var prop: null
    property var validator: null
    property var callback: null
    property string name
    readonly property bool applying: d.applying
    readonly property Switch control: toggle
    // A change that could not be stored, after the spinner went.
    signal failed(string error)

    implicitWidth: toggle.implicitWidth
    implicitHeight: toggle.implicitHeight

    function storedValue() { return root.prop ? !!root.prop.value : false }

    // Applies a change to v, as a tap on the switch does.
    function change(v) {
        if (d.applying) return
        d.applying = true
        const ticket = ++d.ticket
        let answered = false
        const answer = ok => {
            if (answered || ticket !== d.ticket) return
            answered = true
            if (ok === false) {
                d.end(true)
                return
            }
            try {
                if (root.callback) root.callback(v)
                if (root.prop && root.prop.set(v) === false) throw new Error("not stored")
            } catch (e) {
                d.end(false)
                root.failed(String(e))
                throw e
            }
            d.end(false)
        }
        let result
        try {
            result = root.validator ? root.validator(v, answer) : true
        } catch (e) {
            d.end(false)
            throw e
        }
        if (result === true || result === false) answer(result)
    }

    QtObject {
        id: d
        property bool applying: false
        property int ticket: 0
        function end(refused) {
            applying = false
            toggle.checked = Qt.binding(root.storedValue)
            if (refused) fadeIn.restart()
        }
    }

    Switch {
        id: toggle
        objectName: root.objectName + "Toggle"
        anchors.centerIn: parent
        visible: !d.applying
        checked: root.storedValue()
        Material.accent: Shell.theme.primary
        Accessible.name: root.name
        onToggled: {
            const v = checked
            checked = Qt.binding(root.storedValue)
            root.change(v)
        }
    }

    NumberAnimation {
        id: fadeIn
        target: toggle
        property: "opacity"
        from: 0
        to: 1
        duration: 300
    }

    BusyIndicator {
        objectName: root.objectName + "Busy"
        anchors.centerIn: parent
        width: 28
        height: 28
        visible: d.applying
        running: visible
        Material.accent: Shell.theme.primary
        Accessible.name: root.name
    }
}
