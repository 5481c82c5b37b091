/*
 * Wires the objects QML reads through one shell and keeps the language in step with the settings.
 * The constructor builds the home controller on settings_ and router_, subscribes to setting,
 * translation and app-node changes, and publishes itself as instance_ last; the destructor undoes
 * the process-wide hooks. Each language trigger ends in applyLocale, while the start-up error text
 * is looked up anew whenever it is read.
 */
#include "ui/shell/shell.h"

#include "foundation/model/rnode.h"
#include "foundation/platform/pfs.h"
#include "ui/l10n/l10n.h"
#include "ui/terminal/ssh_page_model.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

namespace corvane::ui {

Shell::Shell(Deps deps, QObject* parent)
    : QObject(parent), settings_(deps.settings), theme_(settings_), debugLog_(deps.debug),
      servers_(deps.servers), snippets_(deps.snippets), deviceLocales_(QLocale::system().uiLanguages()) {
    home_ = std::make_unique<HomeController>(
        HomeController::Deps{settings_, router_, deps.bioAuth, deps.wakeLock, deps.services}, deps.initialTab,
        deps.mobileLifecycle);
    theme_.setSystemDark(Theme::platformIsDark());
    theme_.setSystemAccent(QGuiApplication::palette().color(QPalette::Highlight));
    connect(&settings_, &UiSettings::localeChanged, this, &Shell::applyLocale);
    // startupError() translates when read, so a language switch must notify its binding; a plain
    // message without an id stays the same and needs no signal.
    connect(&translations_, &Translations::currentChanged, this, [this] {
        if (!startupErrorId_.isEmpty()) Q_EMIT startupErrorChanged();
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, home_.get(),
            &HomeController::onApplicationStateChanged);
    appListener_ = RNodes::app().addListener([this] { rebuild(); });
    // Terminals keep the screen awake while any is open, without dropping
    // the app-wide keep-awake setting's hold when the last one closes.
    SshPageModel::installKeepAwake(&deps.wakeLock, [this] { return settings_.generalWakeLock(); });
    TerminalSession::setTextLookup(
        [](std::string_view id) { return qtTrId(std::string(id).c_str()).toStdString(); });
    // The connection above only reacts to later changes, so the first language has to be chosen
    // here.
    applyLocale();
    instance_ = this;
}

Shell::~Shell() {
    RNodes::app().removeListener(appListener_);
    SshPageModel::installKeepAwake(nullptr, {});
    TerminalSession::setTextLookup(nullptr);
    // A shell made later may have taken over instance_, and its pointer must survive this one's
    // end.
    if (instance_ == this) instance_ = nullptr;
    home_.reset();
}

Shell* Shell::create(QQmlEngine* engine, QJSEngine*) {
    Q_ASSERT(instance_);
    // Without this, the QML engine would own the singleton that create returns and delete it when
    // the engine goes, though C++ made it.
    QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
    instance_->attachEngine(engine);
    return instance_;
}

bool Shell::isDesktop() {
    return Pfs::isDesktop;
}

void Shell::attachEngine(QQmlEngine* engine) {
    translations_.setEngine(engine);
    router_.setEngine(engine);
}

void Shell::rebuild() {
    theme_.refresh();
    applyLocale();
}

void Shell::applyLocale() {
    translations_.use(l10n::chooseLocale(settings_.locale(), deviceLocales_));
}

QString Shell::startupError() const {
    if (startupErrorId_.isEmpty()) return startupError_;
    const QByteArray id = startupErrorId_.toUtf8();
    const QString text = qtTrId(id.constData());
    // qtTrId answers with the id itself when no table has it.
    if (text.isEmpty() || text == startupErrorId_) return startupError_;
    // For example, "Cannot open %1" with the detail "db" reads "Cannot open db"; text without the
    // marker skips arg, which would warn about a missing place marker.
    return text.contains(QLatin1String("%1")) ? text.arg(startupErrorDetail_) : text;
}

void Shell::setStartupError(const QString& message, const QString& textId, const QString& detail) {
    if (message == startupError_ && textId == startupErrorId_ && detail == startupErrorDetail_) return;
    startupError_ = message;
    startupErrorId_ = textId;
    startupErrorDetail_ = detail;
    Q_EMIT startupErrorChanged();
}

void Shell::setDeviceLocales(QStringList locales) {
    deviceLocales_ = std::move(locales);
    applyLocale();
}

} // namespace corvane::ui
