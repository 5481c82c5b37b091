#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/net_view_type.h"
#include "core/server/server.h"

namespace corvane {
class ServerProvider;
class SettingStore;
} // namespace corvane

// The server list screen's rows: the provider's `serverOrder`, filtered by the
// selected tag, one row per server with everything its card shows. Each row
// listens to its server's node, so one server's change redraws only its own
// card. The per-card view state (flip, disk and network figure kinds) lives
// here as long as the screen does.
namespace corvane::ui {

class ServerListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedTag READ selectedTag WRITE setSelectedTag NOTIFY selectedTagChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY tagsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Every server in the user's order, whatever the tag (the full-screen pager).
    Q_PROPERTY(bool ignoreTag READ ignoreTag WRITE setIgnoreTag NOTIFY ignoreTagChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        StateRole, // ServerConn as a number
        StateNameRole,
        StatusTextRole,
        HasErrorRole,
        ErrorBodyRole,
        CpuRole,
        MemRole,
        NetUpperRole,
        NetLowerRole,
        DiskUpperRole,
        DiskLowerRole,
        FlipRole,
        NetViewRole,
        DiskIoRole,
        CardHeightRole, // -1: natural height
        DescriptionRole,
        TagsRole,
    };
    Q_ENUM(Role)

    // The states, in ServerConn's order, for QML.
    enum State { Failed, Disconnected, Connecting, Connected, Loading, Finished };
    Q_ENUM(State)

    // `_CardStatus`: unset kinds follow the settings.
    struct CardStatus {
        bool flip = false;
        std::optional<bool> diskIO;
        std::optional<NetViewType> net;
    };

    // The live provider and settings of the shell (none in tests without
    // them: then the list is empty until setProvider).
    explicit ServerListModel(QObject* parent = nullptr);
    ~ServerListModel() override;

    // Tests: another provider and settings store. Either may be null (no
    // servers; the settings' defaults).
    void setProvider(ServerProvider* provider, SettingStore* settings);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString selectedTag() const { return selectedTag_; }
    void setSelectedTag(const QString& tag);
    QStringList tags() const;
    int count() const { return rowCount(); }
    bool ignoreTag() const { return ignoreTag_; }
    void setIgnoreTag(bool ignore);

    Q_INVOKABLE static int columnsFor(double width);
    Q_INVOKABLE int rowOf(const QString& id) const;
    // Any role of the server with this id, by role name ("name", "statusText", ...).
    Q_INVOKABLE QVariant get(const QString& id, const QString& roleName) const;

    Q_INVOKABLE void toggleFlip(const QString& id);
    // conn → speed → traffic → conn, starting from the setting.
    Q_INVOKABLE void cycleNet(const QString& id);
    Q_INVOKABLE void toggleDiskIO(const QString& id);
    CardStatus cardStatus(const std::string& id) const;

    // The state control: a failed server is retried even past the retry
    // limit, a disconnected one connected, a finished one disconnected.
    Q_INVOKABLE void stateAction(const QString& id);
    // After the screen's first layout: the refresh timer. The home page
    // runs the first pass at the same moment, so only the timer starts here.
    Q_INVOKABLE void screenLaidOut();

    // Whether the full-screen view shifts its content now and then.
    Q_INVOKABLE bool fullScreenJitter() const;
    // Live settings that change the cards.
    bool funcButtonsInCard() const;
    double textFactor() const;

Q_SIGNALS:
    void selectedTagChanged();
    void tagsChanged();
    void countChanged();
    void ignoreTagChanged();

private:
    struct Row {
        std::string id;
        std::shared_ptr<ServerNode> node;
        RNode::ListenerId listener = 0;
    };

    void rebuild();
    void detachRows();
    void rowChanged(const std::string& id);
    const Server* serverAt(int row) const;
    bool matchesTag(const Server& server) const;
    NetViewType netViewOf(const std::string& id) const;
    bool diskIOOf(const std::string& id) const;
    QString description(const Server& server, const std::string& id) const;

    QPointer<QObject> providerGuard_;
    ServerProvider* provider_ = nullptr;
    SettingStore* settings_ = nullptr;
    std::vector<Row> rows_;
    std::map<std::string, CardStatus> cards_;
    QString selectedTag_;
    RNode::ListenerId orderListener_ = 0;
    RNode::ListenerId tagsListener_ = 0;
    bool timerStarted_ = false;
    bool ignoreTag_ = false;
};

} // namespace corvane::ui
