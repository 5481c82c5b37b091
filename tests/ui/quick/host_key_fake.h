/*
 * Plays the server side of the host-key panel from memory, with one pending refusal and one
 * watcher per server id. refuse stores a changed key and calls that server's watcher; trust
 * accepts it only if the key the panel showed is still the pending one. The returned futures are
 * already finished, so a test needs no worker thread.
 */
#pragma once

#include "ui/server_hostkey/host_key_source.h"

#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <map>
#include <string>

// A server provider stand-in for the host-key panel: the test says which
// server was refused for which keys and counts the trust calls.
class HostKeyFake : public QObject, public corvane::ui::HostKeySource {
    Q_OBJECT
    Q_PROPERTY(int trustCalls READ trustCalls NOTIFY changed)

public:
    std::shared_ptr<const corvane::HostKeyChange> pending(const std::string& id) const override {
        auto it = pending_.find(id);
        return it == pending_.end() ? nullptr : it->second;
    }
    // A later watch for the same id replaces the earlier one. The returned function unregisters by
    // id through this, so it must not be called after the fake is gone.
    std::function<void()> watch(const std::string& id, std::function<void()> changed) override {
        watchers_[id] = std::move(changed);
        return [this, id] { watchers_.erase(id); };
    }
    QFuture<void> trust(const std::string& id, const corvane::HostKeyChange& shown) override {
        ++trustCalls_;
        // The comparison catches a key that changed while the panel was open: after a second
        // refuse with another key, trusting the first fails and the refusal stays pending. The
        // call has been counted by then.
        if (auto now = pending(id); !now || *now != shown) {
            return QtFuture::makeExceptionalFuture<void>(
                std::make_exception_ptr(std::runtime_error("stale")));
        }
        // Erased before notify, so a watcher that asks pending again gets null.
        pending_.erase(id);
        notify(id);
        Q_EMIT changed();
        return QtFuture::makeReadyFuture();
    }

    // Server `id` was refused by `host`:`port` offering a key other than
    // the recorded one.
    Q_INVOKABLE void refuse(const QString& id, const QString& host, int port, const QString& recorded,
                            const QString& offered) {
        // A new object per refusal leaves the ones already handed out by pending unchanged.
        auto c = std::make_shared<corvane::HostKeyChange>();
        c->host = host.toStdString();
        c->port = port;
        c->recorded = {{"ssh-ed25519", recorded.toStdString()}};
        c->offered = {"ssh-ed25519", offered.toStdString()};
        c->offeredBase64 = "AAAAC3NzaC1lZDI1NTE5AAAAIFakeKeyForThePanelTestOnly0000000000000";
        pending_[id.toStdString()] = c;
        notify(id.toStdString());
    }
    Q_INVOKABLE void reset() {
        pending_.clear();
        trustCalls_ = 0;
        Q_EMIT changed();
    }
    int trustCalls() const { return trustCalls_; }

Q_SIGNALS:
    void changed();

private:
    void notify(const std::string& id) {
        if (auto it = watchers_.find(id); it != watchers_.end()) it->second();
    }
    std::map<std::string, std::shared_ptr<const corvane::HostKeyChange>> pending_;
    std::map<std::string, std::function<void()>> watchers_;
    int trustCalls_ = 0;
};
