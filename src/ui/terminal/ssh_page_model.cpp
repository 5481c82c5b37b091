/*
 * Backs one terminal page: it copies the page's settings when constructed, takes its arguments
 * from QML, and builds a TerminalSession from them in start(). Key, text and snippet calls are
 * forwarded to that session, so input that comes before start() is dropped. The session's signals
 * are passed on as the page's own. Separately from the single pages, installKeepAwake() ties one
 * wake lock, held in file-level variables, to the terminal sessions' keep-awake hook.
 */
#include "ui/terminal/ssh_page_model.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_provider.h"
#include "core/snippet/snippet_run.h"
#include "core/store/stores.h"
#include "core/terminal/virt_key_x.h"
#include "foundation/logger/logger.h"
#include "ui/platform/wake_lock.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {
QVariantMap argMap(const QVariant& args) {
    return args.toMap();
}

// Shared by the pages and the session hook, and null until installKeepAwake() runs. The pointer is
// not owned, so the lock must outlive its use here.
WakeLock* wakeLock = nullptr;
std::function<bool()> wakeLockOtherHolder;
} // namespace

SshPageModel::SshPageModel(QObject* parent) : QObject(parent) {
    // The settings are read in order, and a throw skips the rest. If the blur radius fails, theme,
    // image and opacity keep their stored values while blur, font and the flags below stay at the
    // defaults in the header.
    try {
        auto& s = Stores::setting();
        termTheme_ = static_cast<int>(s.termTheme.fetch());
        const auto image = QString::fromStdString(s.sshBgImage.fetch());
        if (!image.isEmpty() && QFileInfo(image).isFile()) bgImage_ = QUrl::fromLocalFile(image);
        bgOpacity_ = s.sshBgOpacity.fetch();
        blurRadius_ = s.sshBlurRadius.fetch();
        fontSize_ = s.termFontSize.fetch();
        fontFamily_ = fontFamilyOf(QString::fromStdString(s.fontPath.fetch()));
        letterCache_ = s.letterCache.fetch();
        helpShown_ = s.sshTermHelpShown.fetch();
        wakeLock_ = s.sshWakeLock.fetch();
    } catch (const std::exception& e) {
        log::Logger::app().warning("Terminal settings not read", e.what());
    }
}

SshPageModel::~SshPageModel() = default;

// "/fonts/Mono.ttf" gives "Mono.ttf", extension included. A path without a slash gives an empty
// string, as an empty path does.
QString SshPageModel::fontFamilyOf(const QString& fontPath) {
    const auto slash = fontPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : fontPath.mid(slash + 1);
}

void SshPageModel::setArgs(const QVariant& args) {
    args_ = args;
    Q_EMIT argsChanged();
}

// The arguments may be a bare id string or a map with an "id" entry.
QString SshPageModel::serverId() const {
    const auto v = args_;
    if (v.typeId() == QMetaType::QString) return v.toString();
    return argMap(v).value(QStringLiteral("id")).toString();
}

// A bare id string converts to an empty map, so it counts as standalone just like a map without
// the entry.
bool SshPageModel::standalone() const {
    return argMap(args_).value(QStringLiteral("standalone"), true).toBool();
}

// Before start() the name is looked up in the server list by id; afterwards the session's own name
// is used. An unknown id or a missing shell gives an empty name.
QString SshPageModel::serverName() const {
    if (session_) return session_->serverName();
    if (auto* servers = Shell::instance() ? Shell::instance()->servers() : nullptr)
        if (auto node = servers->pick(serverId().toStdString()))
            return QString::fromStdString(node->value().spi.name);
    return {};
}

void SshPageModel::start() {
    // The session is made once per page, so a repeated call changes nothing, even when the first
    // one found no server.
    if (session_) return;
    auto* shell = Shell::instance();
    auto* servers = shell ? shell->servers() : nullptr;
    auto node = servers ? servers->pick(serverId().toStdString()) : nullptr;
    SshPageArgs pageArgs;
    if (node) pageArgs.server = node->value().spi;
    const auto map = argMap(args_);
    if (const auto cmd = map.value(QStringLiteral("initialCommand")).toString(); !cmd.isEmpty())
        pageArgs.initialCommand = cmd.toStdString();
    if (const auto name = map.value(QStringLiteral("initialSnippet")).toString();
        !name.isEmpty() && shell && shell->snippets())
        pageArgs.initialSnippet = shell->snippets()->find(name.toStdString());
    pageArgs.standalone = standalone();
    TerminalSession::Deps deps;
    deps.servers = servers;
    deps.snippets = shell ? shell->snippets() : nullptr;
    session_ = std::make_unique<TerminalSession>(std::move(pageArgs), std::move(deps));
    // Connected and announced before the session starts, so that a signal sent during its start
    // still reaches the page.
    connect(session_.get(), &TerminalSession::connectionLost, this, &SshPageModel::connectionLost);
    connect(session_.get(), &TerminalSession::sessionEnded, this, &SshPageModel::sessionEnded);
    Q_EMIT sessionChanged();
    if (!node) {
        // A stale id: nothing to connect to, and an empty address must not
        // reach the resolver.
        log::Logger::app().warning("Terminal on an unknown server: " + serverId().toStdString());
        session_->terminal().writeLine(qtTrId("fail").toStdString());
        return;
    }
    session_->start();
}

void SshPageModel::markHelpShown() {
    helpShown_ = true;
    Stores::setting().sshTermHelpShown.put(true);
    Q_EMIT helpShownChanged();
}

void SshPageModel::keepAwake() {
    if (wakeLock_ && wakeLock)
        wakeLock->acquire(QStringLiteral("Corvane keeps the screen on for a terminal"));
}

void SshPageModel::installKeepAwake(WakeLock* lock, std::function<bool()> otherHolder) {
    wakeLock = lock;
    wakeLockOtherHolder = std::move(otherHolder);
    // The hook reads the file-level variables when it is called, so a later install takes effect
    // at once. Turning off releases the lock unless the other holder reports that it still needs
    // it; without such a callback it is released straight away.
    TerminalSession::setKeepAwakeHook([](bool on) {
        if (!wakeLock) return;
        if (on)
            wakeLock->acquire(QStringLiteral("Corvane keeps the screen on for a terminal"));
        else if (!wakeLockOtherHolder || !wakeLockOtherHolder())
            wakeLock->release();
    });
}

void SshPageModel::doVirtualKey(int index) {
    const auto key = virtKeyFromIndex(index);
    if (!key || !session_) return;
    auto* mods = session_->virtKeys();
    // A modifier key flips its state and sends nothing. Other keys are tried as a terminal key
    // first and as text second, and a key that is neither has no effect.
    switch (VirtKeyX::modifier(*key)) {
    case term::Mod::ctrl:
        mods->setCtrl(!mods->ctrl());
        return;
    case term::Mod::alt:
        mods->setAlt(!mods->alt());
        return;
    case term::Mod::shift:
        mods->setShift(!mods->shift());
        return;
    default:
        break;
    }
    if (auto k = VirtKeyX::termKey(*key)) {
        session_->inputKey(*k);
        return;
    }
    if (auto text = VirtKeyX::typedText(*key)) session_->keySink()->typeText(*text);
}

void SshPageModel::sendEscape() {
    if (session_) session_->inputKey(term::Key::escape);
}

void SshPageModel::typeText(const QString& text) {
    if (session_) session_->keySink()->typeText(text.toStdString());
}

void SshPageModel::runSnippet(const QString& name) {
    auto* shell = Shell::instance();
    if (!session_ || !shell || !shell->snippets()) return;
    if (auto snippet = shell->snippets()->find(name.toStdString()))
        SnippetX::runInTerm(*snippet, session_->server(), session_->keySink());
}

QString SshPageModel::clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void SshPageModel::copyText(const QString& text) {
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

// Every path that gets an answer ends in pwdAnswered. Without a session the signal comes before
// this call returns, so the caller must be listening already.
void SshPageModel::askPwd() {
    if (!session_) {
        Q_EMIT pwdAnswered({});
        return;
    }
    // The page may be destroyed before the answer arrives; the QPointer is null by then and the
    // answer is dropped. A missing answer is reported as an empty string.
    session_->askPwd([self = QPointer<SshPageModel>(this)](std::optional<std::string> answer) {
        if (self) Q_EMIT self->pwdAnswered(answer ? QString::fromStdString(*answer) : QString());
    });
}

} // namespace corvane::ui
