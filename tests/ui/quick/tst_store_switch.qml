import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// The switch bound to a stored value: validator first, then the callback,
// then the store; a spinner while a change is applied; a refusal leaves the
// value and fades the switch back in.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: storedBool
        QtObject {
            property bool value: false
            property var log: []
            property bool refuseWrite: false
            function set(v) {
                log.push("store " + v)
                if (refuseWrite) return false
                value = v
                return true
            }
        }
    }
    Component {
        id: switchComponent
        StoreSwitch { name: "sync" }
    }

    TestCase {
        name: "StoreSwitch"
        when: windowShown

        function make(props) {
            const prop = createTemporaryObject(storedBool, root)
            const sw = createTemporaryObject(switchComponent, root, Object.assign({ prop: prop }, props || {}))
            verify(sw)
            return { prop: prop, sw: sw }
        }

        function test_withoutValidatorTheCallbackRunsBeforeTheStore() {
            const t = make()
            t.sw.callback = v => t.prop.log.push("callback " + v + " stored " + t.prop.value)
            mouseClick(t.sw.control)
            compare(t.prop.value, true)
            compare(t.prop.log, ["callback true stored false", "store true"])
            compare(t.sw.control.checked, true)
            compare(t.sw.applying, false)
        }

        function test_refusalLeavesTheValueAndFadesBack_data() {
            return [{ tag: "answered at once", later: false }, { tag: "answered later", later: true }]
        }
        function test_refusalLeavesTheValueAndFadesBack(data) {
            let pending = null
            const t = make({
                validator: (v, answer) => {
                    if (!data.later) return false
                    pending = answer
                    return undefined
                }
            })
            let called = false
            t.sw.callback = () => { called = true }
            mouseClick(t.sw.control)
            if (data.later) {
                compare(t.sw.applying, true)
                compare(t.sw.control.visible, false, "the spinner stands in for the switch")
                verify(findChild(t.sw, "Busy").visible)
                pending(false)
            }
            compare(t.sw.applying, false)
            compare(t.prop.value, false)
            compare(t.prop.log, [])
            verify(!called)
            compare(t.sw.control.checked, false)
            verify(t.sw.control.opacity < 1, "fading back in")
            tryCompare(t.sw.control, "opacity", 1, 1000)
        }

        function test_slowValidatorShowsTheSpinnerThenStores() {
            let pending = null
            const t = make({ validator: (v, answer) => { pending = answer } })
            mouseClick(t.sw.control)
            compare(t.sw.applying, true)
            // A second tap while applying changes nothing.
            t.sw.change(false)
            pending(true)
            compare(t.sw.applying, false)
            compare(t.prop.value, true)
            compare(t.sw.control.visible, true)
            compare(t.sw.control.opacity, 1)
            // Turning off asks the validator with false.
            let asked = null
            t.sw.validator = v => { asked = v; return true }
            mouseClick(t.sw.control)
            compare(asked, false)
            compare(t.prop.value, false)
        }

        function test_aFailingCallbackEndsTheProgressAndStoresNothing() {
            const t = make({ callback: () => { throw new Error("boom") } })
            const failed = createTemporaryObject(spyComponent, root, { target: t.sw, signalName: "failed" })
            let thrown = false
            try {
                t.sw.change(true)
            } catch (e) {
                thrown = true
            }
            verify(thrown, "the error goes on")
            compare(t.sw.applying, false)
            compare(t.prop.value, false)
            compare(failed.count, 1)
        }

        function test_aRefusedWriteKeepsTheStoredValue() {
            const t = make()
            t.prop.refuseWrite = true
            try { t.sw.change(true) } catch (e) {}
            compare(t.sw.applying, false)
            compare(t.sw.control.checked, false)
        }
    }

    Component { id: spyComponent; SignalSpy {} }
}
