#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/container/container_parse.h"
#include "core/container/container_records.h"
#include "core/container/container_type.h"

namespace corvane::ssh {
class SSHClient;
class PasswordAsker;
} // namespace corvane::ssh

// Docker or Podman on one server, over the server's live connection: one
// remote run collects the engine's version, every container, their resource
// usage and the images; single engine commands (start, stop, remove, prune,
// run ...) go through the same wrapping. The engine runs under `sudo -S` when
// it refuses the plain user, the password asked through the shared dialog.
namespace corvane {

class ContainerStore;
class SettingStore;

// One provider per open container screen; lives on the UI thread. Every
// operation returns at once; `changed` is emitted whenever any state below
// changes. Every remote wait ends after `quietLimit` of silence from the
// server (not counted while the password dialog is open).
class ContainerProvider : public QObject {
    Q_OBJECT

public:
    struct Deps {
        ContainerStore* store = nullptr;  // null: Stores::container()
        SettingStore* settings = nullptr; // null: Stores::setting()
        // Answers sudo's password prompt; none: sudo gets no password.
        std::weak_ptr<ssh::PasswordAsker> asker;
        std::chrono::milliseconds quietLimit{17000};
        // Off: the first refresh waits for a call (tests, a screen that
        // connects first).
        bool refreshAtStart = true;
        // Words in the Podman usage texts ("Avg:", "Read", "Write").
        ContainerX::StatsLabels statsLabels;
    };

    // `client` is the server entry's live connection; without one every
    // refresh and command fails with ContainerErr unknown.
    ContainerProvider(std::shared_ptr<ssh::SSHClient> client, std::string serverId, Deps deps,
                      QObject* parent = nullptr);
    ~ContainerProvider() override;

    const std::string& serverId() const { return serverId_; }
    ContainerType type() const { return type_; }
    const std::optional<std::vector<ContainerPs>>& items() const { return items_; }
    const std::optional<std::vector<ContainerImg>>& images() const { return images_; }
    const std::optional<std::string>& version() const { return version_; }
    const std::optional<ContainerErr>& error() const { return error_; }
    // Standard output of the single command now running; none when none runs.
    const std::optional<std::string>& runLog() const { return runLog_; }
    bool isBusy() const { return busy_; }
    // Whether the engine runs under sudo; none until decided.
    std::optional<bool> sudoNeeded() const { return sudo_; }

    // The stored engine host (DOCKER_HOST), empty when none.
    std::string host() const;
    // Stores the trimmed host (empty removes it) and starts a user refresh.
    void setHost(const std::string& host);

    // Finishes when the refresh has ended (at once when one was running or
    // an automatic refresh would need sudo). Never fails: problems land in
    // error().
    QFuture<void> refresh(bool isAuto = false);

    // Runs the engine with `args` as typed (the text after the engine name;
    // not quoted: callers quote what they put in). None on success (a user
    // refresh follows), else ContainerErr unknown with the command's
    // standard error. Never fails.
    QFuture<std::optional<ContainerErr>> run(const std::string& args);

    QFuture<std::optional<ContainerErr>> start(const std::string& id);
    QFuture<std::optional<ContainerErr>> stop(const std::string& id);
    QFuture<std::optional<ContainerErr>> restart(const std::string& id);
    QFuture<std::optional<ContainerErr>> deleteContainer(const std::string& id, bool force);
    QFuture<std::optional<ContainerErr>> pruneSystem();
    QFuture<std::optional<ContainerErr>> pruneVolumes();
    QFuture<std::optional<ContainerErr>> pruneContainers();
    QFuture<std::optional<ContainerErr>> pruneImages(bool all = true);
    QFuture<std::optional<ContainerErr>> removeImage(const std::string& imageId);
    // Image and name are quoted; `extraArgs` stay as typed (ports, volumes ...).
    QFuture<std::optional<ContainerErr>> runContainer(const std::string& image, const std::string& name,
                                                      const std::string& extraArgs);

    // Switches the engine: stores it (no override when it is the default),
    // clears every result and the sudo decision, and refreshes.
    void setType(ContainerType type);

    // The arguments of the commands above, as run() gets them.
    static std::string startArgs(const std::string& id);
    static std::string stopArgs(const std::string& id);
    static std::string restartArgs(const std::string& id);
    static std::string deleteArgs(const std::string& id, bool force);
    static std::string removeImageArgs(const std::string& imageId);
    // "run -itd [--name NAME] [EXTRA] IMAGE" with image and name trimmed and
    // quoted, the extra arguments trimmed and as typed.
    static std::string runContainerArgs(const std::string& image, const std::string& name,
                                        const std::string& extraArgs);

    // The exact text sent to the server for run(args): engine host, locale,
    // sudo when decided so, engine and arguments (for the confirmation).
    std::string commandText(const std::string& args) const;
    // Terminal commands for a container: its log, and a shell in it.
    std::string logsCommand(const std::string& id) const;
    std::string shellCommand(const std::string& id) const;

Q_SIGNALS:
    void changed();

private:
    // Turns the combined run's output into the state (or an error).
    void read(ContainerType type, bool includeStats, const QByteArray& out, const QByteArray& err,
              std::optional<int> exitCode);

    struct Impl;
    std::unique_ptr<Impl> d_;
    std::shared_ptr<ssh::SSHClient> client_;
    std::string serverId_;
    ContainerType type_ = ContainerType::docker;
    std::optional<std::vector<ContainerPs>> items_;
    std::optional<std::vector<ContainerImg>> images_;
    std::optional<std::string> version_;
    std::optional<ContainerErr> error_;
    std::optional<std::string> runLog_;
    std::optional<bool> sudo_;
    bool busy_ = false;
};

} // namespace corvane
