/*
 * Implements the ContainerSource interface without any container engine, so that code written
 * against it can run on made-up state. The public fields are the state: a test assigns them and
 * the getters hand out the same objects by reference. Engine commands end in record() and leave
 * the listings as they are, while setHost() and setType() do change fields. Assigning a field
 * emits nothing, so a test calls notify() afterwards for listeners to hear of it. The helpers at
 * the end build Docker rows for `ps` and `imgs`.
 */
#pragma once

#include <QPromise>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "core/container/container_provider.h"
#include "ui/container/container_source.h"

// A container source that holds the state a test gives it and records every
// call as a line ("start abc", "refresh auto", ...). Engine commands finish
// at once with `nextError` (none by default).
namespace corvane::test {

class ContainerStandIn : public ui::ContainerSource {
public:
    ContainerType kind = ContainerType::docker;
    // Unset and empty are different states here: nullopt means no listing at all, an empty vector
    // a listing with no entries.
    std::optional<std::vector<ContainerPs>> ps;
    std::optional<std::vector<ContainerImg>> imgs;
    std::optional<std::string> ver;
    std::optional<ContainerErr> err;
    std::optional<std::string> log;
    std::string dockerHost;
    // Not cleared once used, so each later command finishes with it too until the test resets it.
    std::optional<ContainerErr> nextError;
    QStringList calls;

    void notify() { Q_EMIT changed(); }

    ContainerType type() const override { return kind; }
    const std::optional<std::vector<ContainerPs>>& items() const override { return ps; }
    const std::optional<std::vector<ContainerImg>>& images() const override { return imgs; }
    const std::optional<std::string>& version() const override { return ver; }
    const std::optional<ContainerErr>& error() const override { return err; }
    const std::optional<std::string>& runLog() const override { return log; }
    std::string host() const override { return dockerHost; }

    // Only logs the call: the lists stay as they are, changed() is not emitted and `nextError`
    // plays no part.
    QFuture<void> refresh(bool isAuto) override {
        calls << (isAuto ? "refresh auto" : "refresh");
        return QtFuture::makeReadyFuture();
    }
    Result start(const std::string& id) override { return record("start " + id); }
    Result stop(const std::string& id) override { return record("stop " + id); }
    Result restart(const std::string& id) override { return record("restart " + id); }
    // For id "abc" this records "rm -f abc" when forced and "rm abc" otherwise.
    Result deleteContainer(const std::string& id, bool force) override {
        return record((force ? "rm -f " : "rm ") + id);
    }
    Result pruneImages() override { return record("prune images"); }
    Result pruneContainers() override { return record("prune containers"); }
    Result pruneVolumes() override { return record("prune volumes"); }
    Result pruneSystem() override { return record("prune system"); }
    Result removeImage(const std::string& id) override { return record("rmi " + id); }
    Result runContainer(const std::string& image, const std::string& name,
                        const std::string& extra) override {
        // Records the arguments that ContainerProvider itself builds, so a test compares against
        // its real command text.
        return record(ContainerProvider::runContainerArgs(image, name, extra));
    }
    void setHost(const std::string& host) override {
        calls << QString::fromStdString("host " + host);
        dockerHost = host;
    }
    // Drops the listings, version and error of the previous type but keeps `log`, `dockerHost` and
    // `nextError`. The signal comes last, so listeners that read back see the new type with
    // everything else unset. It is emitted even when the type is the same.
    void setType(ContainerType type) override {
        calls << QString::fromStdString("type " + std::string(containerTypeName(type)));
        kind = type;
        ps.reset();
        imgs.reset();
        ver.reset();
        err.reset();
        notify();
    }
    // Follows the current `kind`, and is not added to `calls`. The logs and shell commands below
    // go without the LANG prefix.
    std::string commandText(const std::string& args) const override {
        return "export LANG=en_US.UTF-8 && " + std::string(containerTypeName(kind)) + " " + args;
    }
    std::string logsCommand(const std::string& id) const override {
        return std::string(containerTypeName(kind)) + " logs -f --tail 100 " + id;
    }
    std::string shellCommand(const std::string& id) const override {
        return std::string(containerTypeName(kind)) + " exec -it " + id + " sh";
    }

private:
    // The future is already finished and holds a copy of `nextError` as it is now; changing the
    // field later does not alter a result handed out earlier.
    Result record(const std::string& call) {
        calls << QString::fromStdString(call);
        return QtFuture::makeReadyFuture(nextError);
    }
};

// A Docker container as `docker ps` and `docker stats` describe it.
inline ContainerPs dockerPs(std::string id, std::string name, std::string image, std::string state,
                            bool withStats = true) {
    ContainerPs p;
    p.kind = ContainerType::docker;
    // Must be read before `state` is moved from below. "Exited (0) 2 hours ago" gives false; a
    // text without "Exited", such as "Up 3 hours", gives true.
    p.running = state.find("Exited") == std::string::npos;
    p.id = std::move(id);
    p.name = std::move(name);
    p.image = std::move(image);
    p.state = std::move(state);
    // A stopped container gets zero figures, whereas `withStats` false leaves the four fields at
    // their defaults, like a row whose stats have not arrived.
    if (withStats) {
        p.cpu = p.running ? "0.27%" : "0.00%";
        p.mem = p.running ? "23.4MiB / 7.63GiB" : "0B / 0B";
        p.net = p.running ? "1.2MB / 845kB" : "0B / 0B";
        p.disk = p.running ? "4.1MB / 12.3kB" : "0B / 0B";
    }
    return p;
}

inline ContainerImg dockerImg(std::string repo, std::string tag, std::string id, std::string size) {
    ContainerImg i;
    i.kind = ContainerType::docker;
    i.repository = std::move(repo);
    i.tag = std::move(tag);
    i.id = std::move(id);
    i.size = std::move(size);
    return i;
}

} // namespace corvane::test
