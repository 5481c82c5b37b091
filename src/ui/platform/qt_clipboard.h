/*
 * Puts text handed to the foundation's Clipboard interface on the system clipboard, through the
 * running QGuiApplication.
 */
#pragma once

#include "foundation/platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvane::ui {

class QtClipboard : public Clipboard {
public:
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

} // namespace corvane::ui
