import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// The window of a run whose start-up failed. C++ sizes and shows it; it keeps
// no geometry and the system frame, since the settings are not open.
ApplicationWindow {
    id: window
    objectName: "startupErrorWindow"
    title: Shell.appName
    width: 947
    height: 487
    minimumWidth: 300
    minimumHeight: 300
    color: Shell.theme.pageBackground

    Material.theme: Shell.theme.dark ? Material.Dark : Material.Light
    Material.accent: Shell.theme.primary
    Material.primary: Shell.theme.primary
    Material.background: Shell.theme.pageBackground
    Material.foreground: Shell.theme.onSurface
    // Buttons, tabs and chips show their texts as written; Material would
    // put them in capitals, which also mangles names the user typed.
    font.capitalization: Font.MixedCase

    StartupErrorPage {
        anchors.fill: parent
    }
}
