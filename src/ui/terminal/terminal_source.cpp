/*
 * Puts two kinds of terminal behind one interface: a session, to which calls are forwarded while
 * it lives, and an emulator owned here. The session kind relays the session's screenChanged
 * signal, while the local kind emits its own after feed() and resizeTerminal().
 */
#include "terminal_source.h"

#include "core/terminal/terminal_session.h"

namespace corvane::ui {

SessionTerminalSource::SessionTerminalSource(TerminalSession* session, QObject* parent)
    : TerminalSource(parent), session_(session) {
    connect(session, &TerminalSession::screenChanged, this, &TerminalSource::screenChanged);
}

term::Terminal* SessionTerminalSource::terminal() {
    // The QPointer turns null when the session is destroyed, so callers must be ready for a null
    // terminal.
    return session_ ? &session_->terminal() : nullptr;
}

void SessionTerminalSource::inputKey(term::Key key, std::uint8_t mods) {
    if (session_) session_->inputKey(key, mods);
}

void SessionTerminalSource::inputText(const QString& text, std::uint8_t mods) {
    if (session_) session_->inputText(text, mods);
}

void SessionTerminalSource::paste(const QString& text) {
    if (session_) session_->paste(text);
}

void SessionTerminalSource::resizeTerminal(int cols, int rows) {
    if (session_) session_->resizeTerminal(cols, rows);
}

LocalTerminalSource::LocalTerminalSource(QObject* parent) : LocalTerminalSource(80, 24, 10000, parent) {}

LocalTerminalSource::LocalTerminalSource(int cols, int rows, int scrollback, QObject* parent)
    : TerminalSource(parent), term_(std::make_unique<term::Terminal>(cols, rows, scrollback)) {}

LocalTerminalSource::~LocalTerminalSource() = default;

void LocalTerminalSource::inputKey(term::Key key, std::uint8_t mods) {
    term_->sendKey(key, mods);
}

void LocalTerminalSource::inputText(const QString& text, std::uint8_t mods) {
    // A single character with Control or Alt is that key chord; anything
    // else (plain typing, an input method's commit) goes out as it is.
    const auto ucs4 = text.toUcs4();
    // toUcs4() counts code points, so a character made of two UTF-16 units is still one here. When
    // sendChar() returns false, the text is typed below without its modifiers.
    if (ucs4.size() == 1 && (mods & (term::Mod::ctrl | term::Mod::alt)) &&
        term_->sendChar(static_cast<char32_t>(ucs4.front()), mods))
        return;
    term_->typeText(text.toStdString());
}

void LocalTerminalSource::paste(const QString& text) {
    term_->paste(text.toStdString());
}

void LocalTerminalSource::resizeTerminal(int cols, int rows) {
    term_->resize(cols, rows);
    Q_EMIT screenChanged();
}

void LocalTerminalSource::feed(std::string_view bytes) {
    term_->feed(bytes);
    Q_EMIT screenChanged();
}

} // namespace corvane::ui
