#pragma once

#include <QFuture>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

#include "core/process/process_ops.h"
#include "ui/process/proc_list_model.h"

// What the process page binds to: the server's processes, listed when the
// page opens and then every serverStatusUpdateInterval seconds (by hand only
// when that is 0), sorted by the chosen mode; the rows that could not be
// read; the selected PID, kept across refreshes while it is listed; and
// stopping a process after the user's OK.
namespace corvane::ui {

class ProcessPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The server record ({id, ...}) or its id.
    Q_PROPERTY(QVariant args READ args WRITE setArgs NOTIFY argsChanged)
    Q_PROPERTY(QString serverId READ serverId NOTIFY argsChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY argsChanged)
    // The server is connected: something can be listed.
    Q_PROPERTY(bool ready READ ready NOTIFY argsChanged)
    Q_PROPERTY(corvane::ui::ProcListModel* procs READ procs CONSTANT)
    // "cpu", "mem", "pid", "user" or "name".
    Q_PROPERTY(QString sortMode READ sortMode NOTIFY sortChanged)
    // The modes the last listing can be sorted by.
    Q_PROPERTY(QStringList sortModes READ sortModes NOTIFY sortChanged)
    // The rows of the last listing that could not be read, one per line.
    Q_PROPERTY(QString errorText READ errorText NOTIFY listed)
    // A listing has arrived since the page opened.
    Q_PROPERTY(bool loaded READ loaded NOTIFY listed)
    // Why the page has nothing to show (no connection, a listing that
    // failed before any arrived); empty otherwise.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    // -1 when none.
    Q_PROPERTY(int selectedPid READ selectedPid NOTIFY selectedChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedChanged)
    // 0: listed by hand only.
    Q_PROPERTY(int intervalSeconds READ intervalSeconds CONSTANT)

public:
    // The server's connection for an id (tests hand in their own; the app
    // asks the server list).
    using TargetLookup = std::function<std::optional<ProcessOps::Target>(const std::string& id)>;
    static void setTargetLookupForTests(TargetLookup lookup);

    explicit ProcessPageModel(QObject* parent = nullptr);
    ~ProcessPageModel() override;

    QVariant args() const { return args_; }
    void setArgs(const QVariant& args);
    QString serverId() const;
    QString serverName() const;
    bool ready() const { return target_.has_value(); }
    ProcListModel* procs() { return &procs_; }
    QString sortMode() const;
    QStringList sortModes() const;
    QString errorText() const { return errorText_; }
    bool loaded() const { return loaded_; }
    QString failure() const { return failure_; }
    int selectedPid() const { return selectedPid_; }
    int selectedRow() const { return procs_.rowOf(selectedPid_); }
    int intervalSeconds() const { return intervalSeconds_; }

    // Lists again unless a listing is on its way.
    Q_INVOKABLE void refresh();
    // Re-sorts what is shown at once; unknown names are ignored.
    Q_INVOKABLE void chooseSort(const QString& mode);
    Q_INVOKABLE void select(int pid);
    // "Stop Process(1234). Continue?" in the user's language.
    Q_INVOKABLE static QString stopQuestion(int pid);
    // Asks, then stops the process under the loading dialog; a process that
    // was not stopped is told in the error dialog. Lists again afterwards.
    Q_INVOKABLE void askStop(int pid);

    // Stops a listed process (no question asked); the outcome, then a new
    // listing starts. Fails for a PID that is not listed.
    QFuture<ProcKill::Outcome> stop(int pid);
    // What the user is told about a stop that did not happen; empty for one
    // that did.
    static QString stopMessage(int pid, const ProcKill::Outcome& outcome);

Q_SIGNALS:
    void argsChanged();
    void sortChanged();
    void listed();
    void failureChanged();
    void selectedChanged();

private:
    void show(PsResult result);
    void setFailure(const QString& text);
    void snack(const QString& text);

    QVariant args_;
    std::optional<ProcessOps::Target> target_;
    ProcListModel procs_;
    ProcSortMode mode_ = ProcSortMode::cpu;
    std::vector<ProcSortMode> modes_{ProcSortModeX::values.begin(), ProcSortModeX::values.end()};
    QString errorText_;
    bool loaded_ = false;
    bool listing_ = false;
    QString failure_;
    int selectedPid_ = -1;
    int intervalSeconds_ = 0;
    QTimer timer_;
};

} // namespace corvane::ui
