#pragma once

#include <QFuture>
#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/private_key/private_key_info.h"
#include "core/private_key/private_key_store.h"
#include "foundation/model/provider.h"
#include "foundation/model/rnode.h"
#include "foundation/store/box_database.h"

namespace corvane {

class Mailbox;
class ServerStore;

// The process-wide list of private keys. Lives on the UI thread; the key
// texts never leave it except to the worker that decrypts them. Follows
// changes that corvane-cli makes to the same store while the app runs.
class PrivateKeyProvider : public QObject, public Provider {
    Q_OBJECT

public:
    using Write = PrivateKeyStore::Write;

    // Null stores: Stores::key() and Stores::server().
    explicit PrivateKeyProvider(PrivateKeyStore* store = nullptr, ServerStore* servers = nullptr,
                                QObject* parent = nullptr);
    ~PrivateKeyProvider() override;

    // The process's provider (the one made last and still alive), or null.
    static PrivateKeyProvider* instance();

    std::string typeName() const override { return "PrivateKeyProvider"; }

    // In store order.
    VNode<std::vector<PrivateKeyInfo>> pkis;

    std::optional<PrivateKeyInfo> find(const std::string& id) const;

    // A new key; refused (nothing changes) when its id is taken.
    Write add(const PrivateKeyInfo& key);
    // Replaces `old` by `updated`. A rename onto a taken id is refused; a
    // rename carries the servers that use the key along to the new name.
    Write update(const PrivateKeyInfo& old, const PrivateKeyInfo& updated);
    // Removes the key. Servers that still name it fail to connect with
    // noPrivateKey until they get another key; callers ask first.
    bool del(const std::string& id);

    struct KeyUser {
        std::string id;
        std::string name;
    };
    // The servers whose login key this is, in store order.
    std::vector<KeyUser> usedBy(const std::string& id) const;

    // prepareKeyText on the worker pool; the future carries the key text to
    // store, or the ssh::PrivateKeyError.
    static QFuture<std::string> decrypt(std::string text, std::string passphrase);

    static constexpr int syncDelayMs = 1000;

protected:
    void onLoad() override;

private:
    PrivateKeyStore& store() const;
    ServerStore& servers() const;
    void watchStore();
    void reread();
    void changed();

    PrivateKeyStore* store_;
    ServerStore* servers_;
    std::shared_ptr<Mailbox> mailbox_;
    std::shared_ptr<store::Box> watchedBox_;
    store::Box::Subscription subscription_ = 0;
    bool rereadQueued_ = false;
};

} // namespace corvane
