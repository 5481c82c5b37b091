#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The four tabs of the home page, in order.
namespace corvane::ui {

class AppTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("enumeration only")

public:
    enum Value { server = 0, ssh = 1, file = 2, snippet = 3 };
    Q_ENUM(Value)
    static constexpr int count = 4;

    // An index outside the tabs starts on the server tab.
    static constexpr int clamp(int index) { return index >= 0 && index < count ? index : server; }
};

// Widths below 600 are phones, 600 to 1199 tablets, from 1199 desktops.
enum class LayoutBand { mobile, tablet, desktop };
constexpr LayoutBand layoutBandOf(double width) {
    if (width < 600) return LayoutBand::mobile;
    if (width < 1199) return LayoutBand::tablet;
    return LayoutBand::desktop;
}

} // namespace corvane::ui
