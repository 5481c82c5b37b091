import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Corvane

// A text field whose sample text cannot pass for a typed value: the sample is
// fainter and slanted, and upright text means the user wrote it.
TextField {
    placeholderTextColor: Shell.theme.hint
    font.italic: length === 0 && preeditText.length === 0
    color: Shell.theme.onSurface
    Material.accent: Shell.theme.primary
    selectByMouse: true
}
