import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// The emphasised action of a screen: a highlighted button whose fill keeps
// Material's white text readable in every theme.
Button {
    highlighted: true
    Material.accent: Shell.theme.filledButton
    Accessible.name: text
}
