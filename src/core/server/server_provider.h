#pragma once

#include <QFuture>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/server/gen_client.h"
#include "core/server/server.h"
#include "foundation/model/provider.h"
#include "foundation/store/box_database.h"
#include "ssh/password_prompt.h"
#include "status/script/shell_func_manager.h"

namespace corvane {

class ServerStore;
class SettingStore;
class ServerUpdate;
class Mailbox;

// Owns every server's live state and runs the refresh loop: connect, install
// the status script, run its status function and turn the output into the
// next status record. Lives on the UI thread; only the parsing leaves it (on
// the worker pool). Views observe the nodes and call the operations.
class ServerProvider : public QObject, public Provider {
    Q_OBJECT

public:
    using ClientFactory = std::function<std::shared_ptr<ssh::SSHClient>(const Spi&, GenClientOptions)>;

    struct Deps {
        ServerStore* store = nullptr;     // null: Stores::server()
        SettingStore* settings = nullptr; // null: Stores::setting()
        ClientFactory genClient;          // empty: corvane::genClient
        // Answers keyboard-interactive logins. None: such a login is aborted
        // at once and the server fails with kind auth (headless use).
        std::weak_ptr<ssh::PasswordAsker> passwordAsker;
        // Known-hosts file for every connection; empty: the SSH layer's default.
        std::string knownHostsPath;
        // Time allowed to each remote step of an update (system detection,
        // script install, status fetch); zero: stepDeadlineFor(the interval setting).
        std::chrono::milliseconds stepDeadline{0};
    };

    ServerProvider();
    explicit ServerProvider(Deps deps, QObject* parent = nullptr);
    ~ServerProvider() override;

    std::string typeName() const override { return "ServerProvider"; }

    // Ids in insertion order.
    const std::vector<std::string>& ids() const { return ids_; }
    std::shared_ptr<ServerNode> pick(const std::string& id) const;
    std::shared_ptr<ServerNode> pick(const Spi& spi) const { return pick(spi.id); }

    VNode<std::vector<std::string>> serverOrder;
    VNode<std::vector<std::string>> _tags;

    // One pass over every server; finishes when every update has ended.
    QFuture<void> refresh();
    // One update of this server at once, bypassing the loop's de-duplication;
    // also lifts a manual disconnect.
    QFuture<void> refresh(const Spi& spi);

    // The timer period for an interval setting: 0 runs no timer (manual
    // refresh only); a negative value, one above 10 or exactly 1 logs
    // "Invalid duration: <value>, use default 3" and gives 3.
    static int refreshIntervalFor(std::int64_t seconds);
    // Three refresh periods, at least 9 s: a step that has not ended by then
    // fails the server with a timeout error and closes its connection.
    static std::chrono::milliseconds stepDeadlineFor(std::int64_t intervalSetting);

    void startAutoRefresh();
    void stopAutoRefresh();
    bool autoRefreshRunning() const { return timer_ != nullptr; }
    // The timer period in use, in seconds (0 when none runs).
    int autoRefreshSeconds() const;

    void addServer(const Spi& spi);
    void updateServer(const Spi& old, const Spi& updated);
    void delServer(const std::string& id);
    // Disconnects one server, or every server without an id; the loop then
    // leaves it alone until it is refreshed by hand.
    void closeServer(const std::optional<std::string>& id = std::nullopt);

    // Records the host key the server's last connect was refused for (its
    // own or a jump server's) in place of the recorded one, then connects
    // every server refused for that key anew. Fails with SSHErr when no
    // changed key is pending for the server, or when the known-hosts file no
    // longer holds the keys the refusal showed. The file is edited on a worker.
    QFuture<void> trustNewHostKey(const std::string& id);

    static Server genServer(const Spi& spi);

    // Who answers keyboard-interactive logins from now on (the UI installs
    // its dialog once it exists).
    void setPasswordAsker(std::weak_ptr<ssh::PasswordAsker> asker) { deps_.passwordAsker = std::move(asker); }
    const std::weak_ptr<ssh::PasswordAsker>& passwordAsker() const { return deps_.passwordAsker; }

    bool isManuallyDisconnected(const std::string& id) const { return _manualDisconnectedIds.contains(id); }
    ScriptPaths& scriptPaths() { return scriptPaths_; }

    // Delay of the sync request that follows a record change.
    static constexpr int syncDelayMs = 1000;

signals:
    // An update of the server with this id ended, whatever its outcome.
    void updateEnded(const std::string& id);

protected:
    void onLoad() override;

private:
    friend class ServerUpdate;

    QFuture<void> _getData(const Spi& spi);
    void _updateTags();
    void writeServerOrder();
    void insertNode(const std::string& id, std::shared_ptr<ServerNode> node);
    void eraseNode(const std::string& id);
    void dropClient(Server& server);
    void watchStore();
    // Brings the entries of these keys in line with the records another
    // process left in the store.
    void followStore();

    ServerStore& store() const;
    SettingStore& settings() const;
    std::chrono::milliseconds stepDeadline() const;

    Deps deps_;
    std::vector<std::string> ids_;
    std::unordered_map<std::string, std::shared_ptr<ServerNode>> servers_;
    // The loop's running updates, so that a pass never starts a second one.
    std::map<std::string, std::shared_ptr<ServerUpdate>> _serverIdsUpdating;
    std::set<std::string> _manualDisconnectedIds;
    QTimer* timer_ = nullptr;
    // Results of background work come back to this thread through it.
    std::shared_ptr<Mailbox> mailbox_;
    ScriptPaths scriptPaths_;
    // The server box as watched, so the listener leaves the very box it was
    // given to.
    std::shared_ptr<store::Box> watchedBox_;
    store::Box::Subscription storeSubscription_ = 0;
    std::set<std::string> storeChangedKeys_;
    // Set while this provider writes the server box on its own thread: those
    // changes are in its entries already.
    int writingStore_ = 0;
};

} // namespace corvane
