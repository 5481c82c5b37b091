#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "core/pve/pve_provider.h"

// What the Proxmox VE page binds to: the provider made for the page (and
// disposed with it), the list of the cluster's resources with a heading
// before each kind, the error, the refresh timer and the guest actions.
namespace corvane::ui {

// One row of the page's list: a heading or a resource, with every text the
// row shows already formatted.
class PveRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "heading", "node", "qemu", "lxc", "storage", "sdn"
        TitleRole,                   // heading text, node name, or the record's title
        NodeRole,
        ResIdRole,
        RunningRole,  // node online, guest running, storage or SDN available
        TopRightRole, // uptime or "Stopped" (nodes, guests), the summary (storages, SDN)
        CpuTextRole,  // "12.3 %"
        CpuFracRole,  // 0..1 of the whole (cpu / maxcpu scale, see the model)
        MemTextRole,  // "1 GB / 4 GB"
        MemFracRole,  // 0..1
        ReadRole,     // bytes read, formatted
        WriteRole,    // bytes written
        NetInRole,    // bytes received
        NetOutRole,   // bytes sent
        ContentRole,  // storage content
        PluginRole,   // storage plugin type
    };

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows as the page shows them; rows of the same kinds and ids in the
    // same order update in place, so the list keeps its place and delegates.
    void reset(const PveRes* res);

Q_SIGNALS:
    void countChanged();

private:
    std::vector<QVariantMap> rows_;
};

class PvePageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The server id, or a map with "id".
    Q_PROPERTY(QVariant args READ args WRITE setArgs NOTIFY argsChanged)
    Q_PROPERTY(QString serverId READ serverId NOTIFY argsChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY argsChanged)
    // "error", "loading" or "list".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // A pinned certificate that the host no longer presents: the two
    // fingerprints, for the page's question whether to trust the new one.
    Q_PROPERTY(bool certChanged READ certChanged NOTIFY changed)
    Q_PROPERTY(QString pinnedFingerprint READ pinnedFingerprint NOTIFY changed)
    Q_PROPERTY(QString presentedFingerprint READ presentedFingerprint NOTIFY changed)
    // Whether a refresh button belongs in the title bar: while there is an
    // error, and always when the refresh period is 0 (refresh by hand).
    Q_PROPERTY(bool refreshShown READ refreshShown NOTIFY changed)
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY changed)
    Q_PROPERTY(corvane::ui::PveRowModel* rows READ rows CONSTANT)

public:
    // Makes the provider for a server id and tells the server's name; tests
    // hand in their own (a stand-in cluster, a CA of their own). Without it
    // the page looks the server up in the server list and uses its live
    // connection.
    using ProviderFactory = std::function<std::unique_ptr<PveProvider>(const std::string& id, QString* name)>;
    static void setProviderFactoryForTests(ProviderFactory factory);

    explicit PvePageModel(QObject* parent = nullptr);
    ~PvePageModel() override;

    QVariant args() const { return args_; }
    void setArgs(const QVariant& args);
    QString serverId() const { return serverId_; }
    QString serverName() const { return serverName_; }
    QString body() const;
    QString errorText() const;
    bool certChanged() const;
    QString pinnedFingerprint() const;
    QString presentedFingerprint() const;
    bool refreshShown() const;
    bool timerRunning() const { return timer_.isActive(); }
    PveRowModel* rows() { return &rows_; }
    PveProvider* provider() const { return provider_.get(); }

    // Clears the error, lists at once and starts the timer again.
    Q_INVOKABLE void refresh();
    // Trusts the certificate the host presents now instead of the pinned one.
    Q_INVOKABLE void trustNewCert();
    // The question before an action: "Stop qemu/100. Continue?".
    Q_INVOKABLE QString question(const QString& action, const QString& resId) const;
    // "Start", "Stop", "Reboot", "Shutdown".
    Q_INVOKABLE static QString actionLabel(const QString& action);
    // "start", "stop", "reboot" or "shutdown" on a guest, under the loading
    // dialog; the snack bar tells how it went.
    Q_INVOKABLE void act(const QString& action, const QString& node, const QString& resId);

    // The duration texts of the page: whole days, else hours, else seconds
    // under a minute, else minutes.
    static QString agoText(std::int64_t seconds);

Q_SIGNALS:
    void argsChanged();
    void changed();

private:
    void sync();
    void tick();
    void startTimer();
    void afterInit();

    QVariant args_;
    QString serverId_;
    QString serverName_;
    std::unique_ptr<PveProvider> provider_;
    std::optional<std::string> noProviderError_;
    PveRowModel rows_;
    QTimer timer_;
    int periodSeconds_ = 0;
};

} // namespace corvane::ui
