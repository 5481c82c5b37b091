import QtQuick
import Corvane

// The terminal view of a page. Kept apart so the page still loads (with its
// status and its dialogs) on a build that has no view yet.
TerminalView {
    property var pageModel
    property bool dark
    property bool transparentBackground
}
