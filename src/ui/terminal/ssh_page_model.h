#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "core/terminal/terminal_session.h"
#include "ui/terminal/virt_key_bar_model.h"

// What one terminal page binds to: its arguments, the session it owns, the
// page's settings (read once when the page is made) and the key bar's
// actions that need the session.
namespace corvane::ui {

class WakeLock;

class SshPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {id, initialCommand?, initialSnippet? (a snippet name), standalone?}
    Q_PROPERTY(QVariant args READ args WRITE setArgs NOTIFY argsChanged)
    Q_PROPERTY(corvane::TerminalSession* session READ session NOTIFY sessionChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY sessionChanged)
    Q_PROPERTY(QString serverId READ serverId NOTIFY argsChanged)
    Q_PROPERTY(bool standalone READ standalone NOTIFY argsChanged)
    Q_PROPERTY(VirtKeyBarModel* keys READ keys CONSTANT)
    Q_PROPERTY(int termTheme READ termTheme CONSTANT)
    // A file URL when sshBgImage names an existing file, else empty.
    Q_PROPERTY(QUrl bgImage READ bgImage CONSTANT)
    Q_PROPERTY(double bgOpacity READ bgOpacity CONSTANT)
    Q_PROPERTY(double blurRadius READ blurRadius CONSTANT)
    Q_PROPERTY(double fontSize READ fontSize CONSTANT)
    // The part of fontPath after its last "/"; empty for the default font.
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(bool letterCache READ letterCache CONSTANT)
    Q_PROPERTY(bool helpShown READ helpShown NOTIFY helpShownChanged)

public:
    explicit SshPageModel(QObject* parent = nullptr);
    ~SshPageModel() override;

    QVariant args() const { return args_; }
    void setArgs(const QVariant& args);
    TerminalSession* session() const { return session_.get(); }
    QString serverName() const;
    QString serverId() const;
    bool standalone() const;
    VirtKeyBarModel* keys() { return &keys_; }
    int termTheme() const { return termTheme_; }
    QUrl bgImage() const { return bgImage_; }
    double bgOpacity() const { return bgOpacity_; }
    double blurRadius() const { return blurRadius_; }
    double fontSize() const { return fontSize_; }
    QString fontFamily() const { return fontFamily_; }
    bool letterCache() const { return letterCache_; }
    bool helpShown() const { return helpShown_; }

    static QString fontFamilyOf(const QString& fontPath);

    // Opens the shell (after the help dialog). A server that is not in the
    // list gives the "Failure" line and nothing else.
    Q_INVOKABLE void start();
    // "Do not prompt again".
    Q_INVOKABLE void markHelpShown();
    // The screen stays on while a terminal is open when sshWakeLock says so.
    Q_INVOKABLE void keepAwake();
    // A key of the bar that is not an action: a modifier toggles, a terminal
    // key or a text is sent.
    Q_INVOKABLE void doVirtualKey(int key);
    Q_INVOKABLE void sendEscape();
    Q_INVOKABLE void typeText(const QString& text);
    // Runs the snippet of that name in this terminal.
    Q_INVOKABLE void runSnippet(const QString& name);
    Q_INVOKABLE static QString clipboardText();
    Q_INVOKABLE static void copyText(const QString& text);
    // The shell's folder: pwdAnswered with the answer, or an empty one.
    Q_INVOKABLE void askPwd();

    // The app's wake lock, held while terminal pages are open.
    static void installKeepAwake(WakeLock* lock, std::function<bool()> otherHolder);

Q_SIGNALS:
    void argsChanged();
    void sessionChanged();
    void helpShownChanged();
    void connectionLost();
    void sessionEnded();
    void pwdAnswered(const QString& answer);

private:
    QVariant args_;
    std::unique_ptr<TerminalSession> session_;
    VirtKeyBarModel keys_;
    int termTheme_ = 0;
    QUrl bgImage_;
    double bgOpacity_ = 0.3;
    double blurRadius_ = 0;
    double fontSize_ = 13;
    QString fontFamily_;
    bool letterCache_ = false;
    bool helpShown_ = false;
    bool wakeLock_ = true;
};

} // namespace corvane::ui
