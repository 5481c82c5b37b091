/*
 * Drives the container page: setArgs() makes the source for one server, and the getters derive
 * what the page shows from that source and the two list models. Whenever the source reports a
 * change, sync() copies its lists into the models and then tells QML. Actions go the other way:
 * they check the source and the id, call the source, and mostly pass the returned future to
 * command(), which reports the outcome. source_ may be null, before the first setArgs() or for an
 * unknown server, so code here must test it before use.
 */
#include "ui/container/container_page_model.h"

#include <exception>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "ui/container/container_view.h"
#include "ui/dialog/dialog_password_asker.h"
#include "ui/l10n/translations.h"
#include "ui/server_detail/detail_layout.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

// One factory for all models of the process. While it is empty, setArgs() looks the server up
// instead.
ContainerPageModel::SourceFactory& testFactory() {
    static ContainerPageModel::SourceFactory factory;
    return factory;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string s(const QString& t) {
    return t.toStdString();
}

QString bodyName(container::Body b) {
    switch (b) {
    case container::Body::error:
        return QStringLiteral("error");
    case container::Body::loading:
        return QStringLiteral("loading");
    case container::Body::cards:
        return QStringLiteral("cards");
    }
    return {};
}

} // namespace

void ContainerPageModel::setSourceFactoryForTests(SourceFactory factory) {
    testFactory() = std::move(factory);
}

ContainerPageModel::ContainerPageModel(QObject* parent) : QObject(parent) {
    // Connected once for the model's lifetime; setArgs() only starts and stops the timer.
    connect(&timer_, &QTimer::timeout, this, &ContainerPageModel::autoRefresh);
}

ContainerPageModel::~ContainerPageModel() = default;

void ContainerPageModel::setArgs(const QVariant& args) {
    args_ = args;
    // A value that is neither a string nor a map with "id" ends up as an empty id.
    const QString id = args.typeId() == QMetaType::QString
                           ? args.toString()
                           : args.toMap().value(QStringLiteral("id")).toString();
    // Both are cleared up front because the code below may make no source and start no timer; the
    // page would otherwise keep polling the previous server.
    timer_.stop();
    source_.reset();
    serverId_ = id;
    serverName_.clear();
    if (testFactory()) {
        // The factory fills in the server name through the pointer, as the lookup branch does by
        // assignment.
        source_ = testFactory()(s(id), &serverName_);
    } else {
        auto* shell = Shell::instance();
        auto* servers = shell ? shell->servers() : nullptr;
        if (auto node = servers ? servers->pick(s(id)) : nullptr) {
            serverName_ = q(node->value().spi.name);
            // Made once and reused when the page is given other arguments later.
            if (!asker_ && shell) asker_ = std::make_shared<DialogPasswordAsker>(shell->dialogs());
            ContainerProvider::Deps deps;
            deps.asker = asker_;
            deps.statsLabels = {s(qtTrId("pingAvg")), s(qtTrId("read")), s(qtTrId("write"))};
            // The source shares the server's existing client rather than opening a connection of
            // its own.
            source_ = std::make_unique<ProviderContainerSource>(node->value().client, s(id), std::move(deps));
        } else if (!id.isEmpty()) {
            log::Logger::app().warning("Containers of an unknown server: " + s(id));
        }
    }
    // Changes from before this line are not heard; the sync() at the end picks up the state the
    // source already has.
    if (source_) connect(source_.get(), &ContainerSource::changed, this, &ContainerPageModel::sync);

    // The period is read once: the page is short-lived next to the setting.
    int seconds = 0;
    bool autoOn = false;
    // A setting that cannot be read must not keep the page from opening. If the interval fetch
    // throws after autoOn was set, seconds is still 0 and no timer starts.
    try {
        auto& st = Stores::setting();
        autoOn = st.containerAutoRefresh.fetch();
        seconds = int(st.serverStatusUpdateInterval.fetch());
    } catch (const std::exception& e) {
        log::Logger::app().warning("Container settings not read", e.what());
    }
    // 0 means refresh by hand only; a zero-period timer would spin.
    if (source_ && autoOn && seconds > 0) timer_.start(seconds * 1000);
    // Comes after the timer is set up, because autoRefreshing is announced by this signal as well
    // as the id and name.
    Q_EMIT argsChanged();
    sync();
}

void ContainerPageModel::setWidth(double width) {
    if (width == width_) return;
    // Dragging a window edge changes the width constantly, so layoutChanged is sent only when the
    // column count moves; otherwise the cards would be rebuilt at each step.
    const int before = detail::columnCount(width_);
    width_ = width;
    if (detail::columnCount(width_) != before) Q_EMIT layoutChanged();
}

// Order matters: the lists are filled first, because the subtitles and cards() read their counts,
// and only then do the signals let QML read them. A missing source or an unset list empties the
// model, so rows of an earlier server do not linger.
void ContainerPageModel::sync() {
    if (source_ && source_->items())
        containers_.reset(*source_->items());
    else
        containers_.reset({});
    if (source_ && source_->images())
        images_.reset(*source_->images());
    else
        images_.reset({});
    Q_EMIT changed();
    // shownCards_ holds the names last announced. A refresh that only alters CPU figures yields
    // the same names and sends no layoutChanged, while the start of a command can add a card and
    // does.
    if (QStringList now = cards(); now != shownCards_) {
        shownCards_ = std::move(now);
        Q_EMIT layoutChanged();
    }
}

QString ContainerPageModel::body() const {
    // Without a source the page shows as loading, also for an unknown server.
    if (!source_) return bodyName(container::Body::loading);
    return bodyName(container::bodyFor(source_->error().has_value(), source_->items().has_value(),
                                       source_->images().has_value()));
}

QStringList ContainerPageModel::cards() const {
    if (!source_) return {};
    // Whether the list is known goes in separately from its count, since an unset list and an
    // empty one both count 0 here.
    return container::cardsFor(commandRunning(), source_->items().has_value(), containers_.count(),
                               images_.count());
}

QVariantList ContainerPageModel::columnCards() const {
    const QStringList all = cards();
    QVariantList out;
    // next is the index of the first card not yet dealt. With five cards and runs of 3 and 2, the
    // columns get cards 0 to 2 and 3 to 4.
    int next = 0;
    for (int run : detail::columnRuns(int(all.size()), detail::columnCount(width_))) {
        out << QVariant(all.mid(next, run));
        next += run;
    }
    return out;
}

QString ContainerPageModel::engine() const {
    // Docker stands in while there is no source, here and in the two labels below.
    return q(std::string(containerTypeName(source_ ? source_->type() : ContainerType::docker)));
}

QString ContainerPageModel::engineLabel() const {
    return container::engineLabel(source_ ? source_->type() : ContainerType::docker);
}

QString ContainerPageModel::otherEngineLabel() const {
    return container::engineLabel(container::otherEngine(source_ ? source_->type() : ContainerType::docker));
}

QString ContainerPageModel::version() const {
    // An empty version text is treated like a missing one.
    if (source_ && source_->version() && !source_->version()->empty()) return q(*source_->version());
    return qtTrId("unknown");
}

bool ContainerPageModel::hasError() const {
    return source_ && source_->error().has_value();
}

QString ContainerPageModel::errorText() const {
    // hasError() also covers a null source, so the dereference behind it needs no further test.
    return hasError() ? container::errorText(*source_->error()) : QString();
}

QString ContainerPageModel::errorAdvice() const {
    return hasError() ? container::errorAdvice(source_->error()->type()) : QString();
}

bool ContainerPageModel::commandRunning() const {
    // The log's presence marks a running command; an empty log still counts as running.
    return source_ && source_->runLog().has_value();
}

QString ContainerPageModel::runLog() const {
    if (!commandRunning()) return {};
    // The end of what the command printed: a pull can print thousands of
    // progress lines, and the card shows the latest.
    constexpr qsizetype shown = 4000;
    const QString all = q(*source_->runLog());
    // A log of 10000 characters loses its first 6000.
    return all.size() > shown ? all.right(shown) : all;
}

QString ContainerPageModel::host() const {
    return source_ ? q(source_->host()) : QString();
}

QString ContainerPageModel::containersSubtitle() const {
    int running = 0;
    // at() cannot return null here, as i stays below count(). Five rows with two running give 2
    // and 3.
    for (int i = 0; i < containers_.count(); ++i)
        running += containers_.at(i)->running ? 1 : 0;
    return container::containersSubtitle(running, containers_.count() - running);
}

QString ContainerPageModel::imagesSubtitle() const {
    return container::imagesSubtitle(images_.count());
}

bool ContainerPageModel::containersStartOpen() const {
    return container::containersStartOpen(containers_.count());
}

bool ContainerPageModel::imagesStartOpen() const {
    return container::imagesStartOpen(images_.count());
}

QVariantList ContainerPageModel::pruneEntries() const {
    QVariantList out;
    for (container::PruneType t : container::pruneTypes)
        out << QVariantMap{{"key", container::pruneKey(t)}, {"text", container::pruneLabel(t)}};
    return out;
}

void ContainerPageModel::showError(const QString& text) {
    if (auto* shell = Shell::instance()) shell->dialogs()->showError(qtTrId("error"), text);
}

void ContainerPageModel::snack(const QString& text) {
    if (auto* shell = Shell::instance()) shell->dialogs()->snack(text);
}

void ContainerPageModel::refresh() {
    if (!source_) return;
    // The refresh starts here, with or without a shell. Its future carries no value, so it is
    // mapped to one that does, as the loading dialog expects a QVariant.
    QFuture<QVariant> op = thenOn(source_->refresh(false), this, [] { return QVariant(true); });
    if (auto* shell = Shell::instance()) (void)shell->dialogs()->loading(std::move(op));
}

void ContainerPageModel::autoRefresh() {
    // The flag marks the refresh as automatic, and no dialog opens, so a timer tick does not cover
    // the page.
    if (source_) (void)source_->refresh(true);
}

void ContainerPageModel::command(ContainerSource::Result op, std::function<void()> done) {
    // The engine's own failure comes back as a value; the loading dialog
    // shows only failures of the run itself (time-out, lost connection).
    QFuture<QVariant> wrapped = thenOn(std::move(op), this, [](std::optional<ContainerErr> err) {
        // A valid QVariant means failure, even when the message is empty; an invalid one means
        // success.
        return err ? QVariant(q(err->message())) : QVariant();
    });
    // Both paths below end here, so an engine error is treated the same with and without the
    // dialog.
    auto finish = [this, done](const QVariant& engineError) {
        if (engineError.isValid())
            showError(engineError.toString());
        else if (done)
            done();
    };
    if (auto* shell = Shell::instance()) {
        whenDone(shell->dialogs()->loading(std::move(wrapped)), this,
                 [finish](QFuture<LoadingOutcome> f, std::exception_ptr error) {
                     // A run that failed or was cancelled leaves no usable result. Neither `done`
                     // nor a second dialog may follow then, as the loading dialog reports run
                     // failures itself.
                     if (!error && f.resultCount() > 0 && f.result().error.isEmpty())
                         finish(f.result().result);
                 });
        return;
    }
    whenDone(std::move(wrapped), this, [this, finish](QFuture<QVariant> f, std::exception_ptr error) {
        if (error)
            showError(QStringLiteral("null"));
        else
            finish(f.result());
    });
}

QVariantList ContainerPageModel::menu(bool running) {
    QVariantList out;
    for (container::ContainerMenu m : container::menuFor(running))
        out << QVariantMap{{"key", container::menuKey(m)}, {"text", container::menuLabel(m)}};
    return out;
}

// Not a plain test: it shows the note itself, so callers just return on false. Image ids go
// through it too.
bool ContainerPageModel::checkId(const QString& containerId) {
    if (!containerId.isEmpty()) return true;
    snack(qtTrId("idIsNull"));
    return false;
}

void ContainerPageModel::act(const QString& key, const QString& containerId) {
    // The source is tested first, so without one nothing happens and no note appears.
    if (!source_ || !checkId(containerId)) return;
    // Keys other than the three below, such as those for logs and terminal, do nothing here;
    // terminalCommand() handles those two.
    const auto m = container::menuFromKey(key);
    if (m == container::ContainerMenu::start)
        command(source_->start(s(containerId)));
    else if (m == container::ContainerMenu::stop)
        command(source_->stop(s(containerId)));
    else if (m == container::ContainerMenu::restart)
        command(source_->restart(s(containerId)));
}

void ContainerPageModel::remove(const QString& containerId, bool force) {
    if (source_ && checkId(containerId)) command(source_->deleteContainer(s(containerId), force));
}

// Only returns the text to run; opening the terminal is left to the caller.
QString ContainerPageModel::terminalCommand(const QString& key, const QString& containerId) {
    if (!source_ || !checkId(containerId)) return {};
    const auto m = container::menuFromKey(key);
    if (m == container::ContainerMenu::logs) return q(source_->logsCommand(s(containerId)));
    if (m == container::ContainerMenu::terminal) return q(source_->shellCommand(s(containerId)));
    return {};
}

void ContainerPageModel::removeImage(const QString& imageId) {
    if (!source_ || !checkId(imageId)) return;
    // A failed removal is a short note here, not a dialog.
    whenDone(source_->removeImage(s(imageId)), this,
             [this](QFuture<std::optional<ContainerErr>> f, std::exception_ptr error) {
                 if (error)
                     snack(QStringLiteral("null"));
                 else if (const auto& err = f.result())
                     snack(q(err->message()));
             });
}

QString ContainerPageModel::pruneLabel(const QString& key) const {
    const auto t = container::pruneFromKey(key);
    return t ? container::pruneLabel(*t) : QString();
}

QString ContainerPageModel::pruneQuestion(const QString& key) const {
    const auto t = container::pruneFromKey(key);
    if (!t) return {};
    // The system prune has a warning text of its own instead of the general question.
    if (*t == container::PruneType::system) return qtTrId("pruneSystemTip");
    return texts::askContinue(qtTrId("pruneWhat").arg(container::pruneLabel(*t)));
}

void ContainerPageModel::prune(const QString& key) {
    const auto t = container::pruneFromKey(key);
    if (!source_ || !t) return;
    // Assigned in the switch; a new prune type needs a case there, or command() would get a future
    // that no operation stands behind.
    ContainerSource::Result op;
    switch (*t) {
    case container::PruneType::images:
        op = source_->pruneImages();
        break;
    case container::PruneType::containers:
        op = source_->pruneContainers();
        break;
    case container::PruneType::volumes:
        op = source_->pruneVolumes();
        break;
    case container::PruneType::system:
        op = source_->pruneSystem();
        break;
    }
    // Success gets a note here, unlike the container actions, which pass no `done`.
    command(std::move(op), [this] { snack(qtTrId("success")); });
}

QString ContainerPageModel::runCommand(const QString& image, const QString& name,
                                       const QString& extraArgs) const {
    // A blank image gives no preview, and runContainer() refuses it by the same test. Both trim
    // all three inputs, so " web " is shown and run as "web"; change them together or the preview
    // no longer matches.
    if (!source_ || image.trimmed().isEmpty()) return {};
    return q(source_->commandText(
        ContainerProvider::runContainerArgs(s(image.trimmed()), s(name.trimmed()), s(extraArgs.trimmed()))));
}

void ContainerPageModel::runContainer(const QString& image, const QString& name, const QString& extraArgs) {
    if (!source_ || image.trimmed().isEmpty()) return;
    command(source_->runContainer(s(image.trimmed()), s(name.trimmed()), s(extraArgs.trimmed())));
}

void ContainerPageModel::setHost(const QString& host) {
    // An empty host is passed on as it is, not dropped.
    if (source_) source_->setHost(s(host.trimmed()));
}

void ContainerPageModel::switchEngine() {
    // The new engine is worked out from the source's current type, so two calls lead back to the
    // first one if the source takes each change at once.
    if (source_) source_->setType(container::otherEngine(source_->type()));
}

} // namespace corvane::ui
