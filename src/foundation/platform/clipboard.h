#pragma once

#include <QString>

namespace corvane {

// The platform clipboard, implemented by the UI layer (the foundation has no
// GUI).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

} // namespace corvane
