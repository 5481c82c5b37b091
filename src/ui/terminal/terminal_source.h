#pragma once

#include "term/terminal.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace corvane {
class TerminalSession;
}

// What the terminal view shows and types into: a shell session, or a bare
// emulator (tests, screenshots, the benchmark). The view only reads the
// buffer through terminal() and sends input through the methods here, so a
// session's virtual modifiers apply to keys typed in the view.
namespace corvane::ui {

class TerminalSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a session or a local emulator")

public:
    using QObject::QObject;

    virtual term::Terminal* terminal() = 0;
    virtual void inputKey(term::Key key, std::uint8_t mods) = 0;
    virtual void inputText(const QString& text, std::uint8_t mods) = 0;
    virtual void paste(const QString& text) = 0;
    virtual void resizeTerminal(int cols, int rows) = 0;

Q_SIGNALS:
    // The buffer changed; the view redraws at the next frame.
    void screenChanged();
};

// The view's side of a TerminalSession.
class SessionTerminalSource : public TerminalSource {
    Q_OBJECT

public:
    explicit SessionTerminalSource(TerminalSession* session, QObject* parent = nullptr);

    term::Terminal* terminal() override;
    void inputKey(term::Key key, std::uint8_t mods) override;
    void inputText(const QString& text, std::uint8_t mods) override;
    void paste(const QString& text) override;
    void resizeTerminal(int cols, int rows) override;

private:
    QPointer<TerminalSession> session_;
};

// An emulator of its own, fed by hand; its output goes to onOutput of the
// terminal (unset: dropped).
class LocalTerminalSource : public TerminalSource {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LocalTerminalSource(QObject* parent = nullptr);
    LocalTerminalSource(int cols, int rows, int scrollback, QObject* parent = nullptr);
    ~LocalTerminalSource() override;

    term::Terminal* terminal() override { return term_.get(); }
    void inputKey(term::Key key, std::uint8_t mods) override;
    void inputText(const QString& text, std::uint8_t mods) override;
    void paste(const QString& text) override;
    void resizeTerminal(int cols, int rows) override;

    // Output of the host, shown at the next frame.
    void feed(std::string_view bytes);
    Q_INVOKABLE void feedText(const QString& text) { feed(std::string_view(text.toStdString())); }

private:
    std::unique_ptr<term::Terminal> term_;
};

} // namespace corvane::ui
