import QtQuick
import Qt5Compat.GraphicalEffects

// The page's background picture blurred; a file of its own so a build
// without the effects module still shows the page, unblurred.
FastBlur {
    transparentBorder: false
}
