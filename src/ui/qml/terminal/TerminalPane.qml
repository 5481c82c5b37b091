import QtQuick
import Corvane

// The terminal view of a page, given the page's session and settings.
TerminalView {
    property var pageModel
    source: pageModel ? pageModel.session : null
    fontFamily: pageModel ? pageModel.fontFamily : ""
    fontPixelSize: pageModel ? pageModel.fontSize : 13
    letterCache: pageModel ? pageModel.letterCache : false
    dark: !pageModel || pageModel.termTheme === 2 || (pageModel.termTheme !== 1 && Shell.theme.dark)
    transparentBackground: !!pageModel && pageModel.bgImage.toString() !== ""
    primaryColor: Shell.theme.primary
    focus: true
    Accessible.name: pageModel ? pageModel.serverName : ""
}
