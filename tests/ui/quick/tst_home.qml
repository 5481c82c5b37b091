import QtQuick
import QtQuick.Controls
import QtTest
import Corvane

// Layout bands, full screen and the tab rules of the home page.
Item {
    id: root
    width: 1400
    height: 800

    Component {
        id: homeComponent
        HomePage {}
    }

    TestCase {
        name: "HomePage"
        when: windowShown

        function makeHome(w, desktop) {
            const props = { width: w, height: 700 }
            if (desktop !== undefined) props.desktop = desktop
            const home = createTemporaryObject(homeComponent, root, props)
            verify(home)
            return home
        }

        function init() {
            Shell.settings.fullScreen = false
            Shell.home.finishSwitch()
        }

        function test_layoutBands_data() {
            return [
                { tag: "phone 390", width: 390, rail: false, bar: true },
                { tag: "phone 599", width: 599, rail: false, bar: true },
                { tag: "tablet 600", width: 600, rail: true, bar: false },
                { tag: "tablet 900", width: 900, rail: true, bar: false },
                { tag: "desktop 1400", width: 1400, rail: true, bar: false }
            ]
        }

        function test_layoutBands(data) {
            const home = makeHome(data.width)
            compare(findChild(home, "navRail").visible, data.rail)
            compare(findChild(home, "bottomBar").visible, data.bar)
            if (data.bar) compare(findChild(home, "bottomBar").height, 61.6)
            compare(Shell.home.layoutBand(data.width), data.width < 600 ? 0 : data.width < 1199 ? 1 : 2)
        }

        function test_fullScreenHidesRailAndBar() {
            Shell.settings.fullScreen = true
            for (const w of [390, 900, 1400]) {
                const home = makeHome(w, false)
                verify(!findChild(home, "navRail").visible, "rail at " + w)
                verify(!findChild(home, "bottomBar").visible, "bar at " + w)
            }
        }

        // A desktop ignores full screen: the tabs and the settings stay
        // reachable.
        function test_fullScreenKeepsAWayOutOnDesktops() {
            Shell.settings.fullScreen = true
            for (const w of [390, 900, 1400]) {
                const home = makeHome(w, true)
                const phone = w < 600
                compare(findChild(home, "navRail").visible, !phone, "rail at " + w)
                compare(findChild(home, "bottomBar").visible, phone, "bar at " + w)
                verify(findChild(home, phone ? "phoneSettings" : "railSettings").visible, "settings at " + w)
            }
        }

        function test_storedTabIndex() {
            Shell.home.restoreTab(5)
            compare(Shell.home.currentIndex, 0, "a stored tab index of 5 starts on the server tab")
            Shell.home.restoreTab(2)
            compare(Shell.home.currentIndex, 2)
            Shell.home.restoreTab(0)
        }

        function test_tabChangeMovesThePager() {
            const home = makeHome(390)
            const tab = findChild(home, "barTab2")
            mouseClick(tab)
            compare(Shell.home.currentIndex, 2)
            verify(Shell.home.switching)
            tryCompare(Shell.home, "switching", false, 3000)
            compare(home.pagerPage, 2)
            // The rail drives the same state.
            const wide = makeHome(1400)
            mouseClick(findChild(wide, "railTab3"))
            compare(Shell.home.currentIndex, 3)
            tryCompare(Shell.home, "switching", false, 3000)
            mouseClick(findChild(wide, "railTab0"))
            tryCompare(Shell.home, "switching", false, 3000)
            compare(Shell.home.currentIndex, 0)
        }

        function test_tabLabels() {
            const home = makeHome(1400)
            compare(home.tabs.map(t => t.label), ["Server", "SSH", "File", "Snippet"])
        }
    }
}
