/*
 * Drives the process page: resolves the server from the arguments, lists its processes on a timer
 * or on request, and keeps sort mode, selection and error state in step with the rows. setArgs()
 * resolves the target and clears the old state, refresh() starts one listing at a time, and show()
 * takes in its result. Stopping a process goes from askStop() through stop() and ends in another
 * refresh(). The selection is held as a PID, so its row is looked up anew after the rows change.
 */
#include "ui/process/process_page_model.h"

#include <QPromise>

#include <algorithm>
#include <stdexcept>

#include "core/server/server_provider.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "ui/dialog/dialog_service.h"
#include "ui/l10n/translations.h"
#include "ui/shell/shell.h"

namespace corvane::ui {

namespace {

// An empty function until a test sets one; lookUp() then asks the server list.
ProcessPageModel::TargetLookup& testLookup() {
    static ProcessPageModel::TargetLookup lookup;
    return lookup;
}

std::optional<ProcessOps::Target> lookUp(const std::string& id) {
    if (testLookup()) return testLookup()(id);
    auto* shell = Shell::instance();
    auto* servers = shell ? shell->servers() : nullptr;
    if (!servers) return std::nullopt;
    return ProcessOps::targetOf(*servers, id);
}

// Takes the id from a plain string, then from "spi" as a string or a map with an id, and last from
// the outer "id". {spi: {id: "a"}, id: "b"} gives "a"; an "spi" map without an id falls through to
// "b".
QString idOf(const QVariant& args) {
    if (args.typeId() == QMetaType::QString) return args.toString();
    const QVariantMap map = args.toMap();
    const QVariant spi = map.value(QStringLiteral("spi"));
    if (spi.typeId() == QMetaType::QString) return spi.toString();
    if (spi.canConvert<QVariantMap>() && spi.toMap().contains(QStringLiteral("id")))
        return spi.toMap().value(QStringLiteral("id")).toString();
    return map.value(QStringLiteral("id")).toString();
}

// The type behind an exception_ptr can only be learned by rethrowing it. Anything not derived from
// std::exception has no text to show and gets the general message.
QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return qtTrId("unknownError");
    }
}

} // namespace

void ProcessPageModel::setTargetLookupForTests(TargetLookup lookup) {
    testLookup() = std::move(lookup);
}

ProcessPageModel::ProcessPageModel(QObject* parent) : QObject(parent) {
    try {
        intervalSeconds_ =
            ServerProvider::refreshIntervalFor(Stores::setting().serverStatusUpdateInterval.fetch());
    } catch (const std::exception& e) {
        // Unreadable settings must not keep the page from opening, so the interval for a setting
        // of 3 is used.
        log::Logger::app().warning("Process page settings not read", e.what());
        intervalSeconds_ = ServerProvider::refreshIntervalFor(3);
    }
    connect(&timer_, &QTimer::timeout, this, &ProcessPageModel::refresh);
}

ProcessPageModel::~ProcessPageModel() = default;

// Starts the page over. All fields are set before the first signal goes out, so a handler that
// reads several properties sees the new state throughout. It starts the timer but no listing of
// its own.
void ProcessPageModel::setArgs(const QVariant& args) {
    args_ = args;
    const QString id = idOf(args);
    target_ = id.isEmpty() ? std::nullopt : lookUp(id.toStdString());
    procs_.reset({});
    loaded_ = false;
    errorText_.clear();
    selectedPid_ = -1;
    timer_.stop();
    // The setting is in seconds, QTimer takes milliseconds: 3 becomes 3000. With no target or an
    // interval of 0 the timer stays off.
    if (target_ && intervalSeconds_ > 0) timer_.start(intervalSeconds_ * 1000);
    Q_EMIT argsChanged();
    Q_EMIT listed();
    Q_EMIT selectedChanged();
    // An empty id is no failure, just a page without a server yet; only an id that found no target
    // is reported.
    setFailure(target_ || id.isEmpty() ? QString() : qtTrId("procNoConn"));
}

QString ProcessPageModel::serverId() const {
    // Without a target the id still comes from the arguments, so the page can tell which server
    // was asked for.
    return target_ ? QString::fromStdString(target_->spi.id) : idOf(args_);
}

QString ProcessPageModel::serverName() const {
    return target_ ? QString::fromStdString(target_->spi.name) : QString();
}

QString ProcessPageModel::sortMode() const {
    return QString::fromLatin1(ProcSortModeX::name(mode_));
}

QStringList ProcessPageModel::sortModes() const {
    QStringList out;
    for (ProcSortMode m : modes_)
        out << QString::fromLatin1(ProcSortModeX::name(m));
    return out;
}

void ProcessPageModel::setFailure(const QString& text) {
    if (text == failure_) return;
    failure_ = text;
    Q_EMIT failureChanged();
}

void ProcessPageModel::snack(const QString& text) {
    if (auto* shell = Shell::instance()) shell->dialogs()->snack(text);
}

void ProcessPageModel::refresh() {
    // A slow listing makes later ticks do nothing instead of piling up commands on the connection.
    if (!target_ || listing_) return;
    // The connection may have been made anew since the page opened.
    if (auto fresh = lookUp(target_->spi.id)) target_ = std::move(fresh);
    listing_ = true;
    whenDone(ProcessOps::list(*target_->client, target_->listCommand, mode_, this), this,
             [this](QFuture<std::optional<PsResult>> done, std::exception_ptr error) {
                 // Cleared ahead of every return below; otherwise one failed listing would block
                 // all later ones.
                 listing_ = false;
                 if (error) {
                     // The page keeps what it showed; the next tick tries again.
                     const QString why = messageOf(error);
                     log::Logger::app().warning("Process list of " + target_->spi.name + " failed",
                                                why.toStdString());
                     if (!loaded_) setFailure(why);
                     return;
                 }
                 auto result = done.result();
                 // No result at all is told in the snack bar; rows, selection and `loaded_` stay
                 // as they were.
                 if (!result) return snack(qtTrId("empty"));
                 show(std::move(*result));
             });
}

void ProcessPageModel::show(PsResult result) {
    const auto modes = result.sortModes();
    // The modes depend on the columns the listing has, so they are compared each time and
    // signalled only when they differ.
    if (modes != modes_) {
        modes_ = modes;
        // A mode the table cannot give (cpu on BusyBox) becomes PID order.
        if (std::find(modes_.begin(), modes_.end(), mode_) == modes_.end()) {
            // These rows were not sorted by PID yet, so they are sorted here before being shown.
            mode_ = ProcSortMode::pid;
            PsResult::sort(result.procs, mode_);
        }
        Q_EMIT sortChanged();
    }
    errorText_ = result.error ? QString::fromStdString(*result.error) : QString();
    // Read before the rows are replaced, since selectedRow() searches the current ones. A selected
    // PID that moves from row 4 to row 2 keeps its selection but still has to signal the new row.
    const int row = selectedRow();
    procs_.reset(std::move(result.procs));
    if (procs_.rowOf(selectedPid_) < 0) selectedPid_ = -1;
    loaded_ = true;
    setFailure({});
    Q_EMIT listed();
    if (selectedRow() != row) Q_EMIT selectedChanged();
}

void ProcessPageModel::chooseSort(const QString& mode) {
    const auto m = ProcSortModeX::fromName(mode.toStdString());
    // A known name is refused too when the last listing cannot be sorted by it.
    if (!m || std::find(modes_.begin(), modes_.end(), *m) == modes_.end()) return;
    mode_ = *m;
    Q_EMIT sortChanged();
    const int row = selectedRow();
    // A copy, because the model gives out its rows as const and must swap them through reset() to
    // notify the views.
    std::vector<Proc> rows = procs_.rows();
    PsResult::sort(rows, mode_);
    procs_.reset(std::move(rows));
    if (selectedRow() != row) Q_EMIT selectedChanged();
}

void ProcessPageModel::select(int pid) {
    // Selecting a PID that is not listed clears the selection.
    const int next = procs_.rowOf(pid) >= 0 ? pid : -1;
    if (next == selectedPid_) return;
    selectedPid_ = next;
    Q_EMIT selectedChanged();
}

QString ProcessPageModel::stopQuestion(int pid) {
    const QString subject = qtTrId("stop") + QLatin1Char(' ') + qtTrId("process") + QLatin1Char('(') +
                            QString::number(pid) + QLatin1Char(')');
    return texts::askContinue(subject);
}

QString ProcessPageModel::stopMessage(int pid, const ProcKill::Outcome& outcome) {
    switch (outcome.kind) {
    case ProcKill::Outcome::Kind::stopped:
        return {};
    case ProcKill::Outcome::Kind::gone:
        return qtTrId("procGone").arg(pid);
    case ProcKill::Outcome::Kind::changed:
        return qtTrId("procPidReused").arg(QString::number(pid), QString::fromStdString(outcome.detail));
    case ProcKill::Outcome::Kind::failed:
        // Leaves the switch for the failure text below, which uses the general message when the
        // outcome has no detail.
        break;
    }
    return qtTrId("procStopFailed")
        .arg(QString::number(pid),
             outcome.detail.empty() ? qtTrId("unknownError") : QString::fromStdString(outcome.detail));
}

QFuture<ProcKill::Outcome> ProcessPageModel::stop(int pid) {
    const int row = procs_.rowOf(pid);
    if (!target_ || row < 0) {
        // The refusal comes as a failed future rather than a throw, so callers handle it like any
        // other failed stop.
        QPromise<ProcKill::Outcome> p;
        p.start();
        p.setException(std::make_exception_ptr(
            std::invalid_argument("process " + std::to_string(pid) + " is not listed")));
        p.finish();
        return p.future();
    }
    // The command goes along with the PID because a number alone does not identify a process: the
    // `changed` outcome is reported as a reused PID.
    const std::string command = procs_.rows()[std::size_t(row)].command;
    QFuture<ProcKill::Outcome> outcome =
        ProcessOps::kill(*target_->client, target_->system, pid, command, this);
    // Whatever came of it, the list shows what runs now.
    whenDone(outcome, this, [this](auto, std::exception_ptr) { refresh(); });
    return outcome;
}

void ProcessPageModel::askStop(int pid) {
    auto* shell = Shell::instance();
    if (!shell || procs_.rowOf(pid) < 0) return;
    DialogService* dialogs = shell->dialogs();
    // The list may be refreshed while the question is open. stop() looks the PID up again and
    // fails when it has gone.
    whenDone(dialogs->confirm(qtTrId("attention"), stopQuestion(pid)), this,
             [this, pid, dialogs](QFuture<bool> answer, std::exception_ptr error) {
                 if (error || !answer.result()) return;
                 // A stop that did not happen fails the operation, so the
                 // loading dialog shows why (with "Copy").
                 QFuture<QVariant> op = thenOn(stop(pid), this, [pid](const ProcKill::Outcome& o) {
                     const QString message = stopMessage(pid, o);
                     if (!message.isEmpty()) throw std::runtime_error(message.toStdString());
                     return QVariant(true);
                 });
                 dialogs->loading(std::move(op));
             });
}

} // namespace corvane::ui
