#include "core/private_key/private_key_provider.h"

#include <QUnhandledException>

#include <algorithm>

#include "core/private_key/key_import.h"
#include "core/server/server_store.h"
#include "core/store/stores.h"
#include "core/sync/sync_requester.h"
#include "foundation/utils/mailbox.h"
#include "foundation/utils/worker_pool.h"

namespace corvane {

namespace {
PrivateKeyProvider* current = nullptr;
} // namespace

PrivateKeyProvider::PrivateKeyProvider(PrivateKeyStore* store, ServerStore* servers, QObject* parent)
    : QObject(parent), store_(store), servers_(servers), mailbox_(std::make_shared<Mailbox>(this)) {
    current = this;
}

PrivateKeyProvider::~PrivateKeyProvider() {
    mailbox_->close();
    if (watchedBox_) watchedBox_->unwatch(subscription_);
    if (current == this) current = nullptr;
}

PrivateKeyProvider* PrivateKeyProvider::instance() {
    return current;
}

PrivateKeyStore& PrivateKeyProvider::store() const {
    return store_ ? *store_ : Stores::key();
}

ServerStore& PrivateKeyProvider::servers() const {
    return servers_ ? *servers_ : Stores::server();
}

void PrivateKeyProvider::onLoad() {
    watchStore();
    pkis.set(store().fetch());
}

void PrivateKeyProvider::watchStore() {
    auto box = store().box();
    if (box == watchedBox_) return;
    if (watchedBox_) watchedBox_->unwatch(subscription_);
    watchedBox_ = std::move(box);
    if (!watchedBox_) return;
    // Any thread may call this (another process's commits arrive from the
    // database's look); only the mailbox is touched there.
    subscription_ = watchedBox_->watch([mailbox = mailbox_, this](const std::string&) {
        mailbox->post([this] {
            if (rereadQueued_) return;
            rereadQueued_ = true;
            mailbox_->post([this] { reread(); });
        });
    });
}

void PrivateKeyProvider::reread() {
    rereadQueued_ = false;
    auto keys = store().fetch();
    if (keys != pkis.value()) pkis.set(std::move(keys));
}

void PrivateKeyProvider::changed() {
    pkis.set(store().fetch());
    SyncRequester::shared()->requestSync(syncDelayMs);
}

std::optional<PrivateKeyInfo> PrivateKeyProvider::find(const std::string& id) const {
    for (const auto& key : pkis.value())
        if (key.id == id) return key;
    return std::nullopt;
}

PrivateKeyProvider::Write PrivateKeyProvider::add(const PrivateKeyInfo& key) {
    const Write w = store().insert(key);
    if (w == Write::done) changed();
    return w;
}

PrivateKeyProvider::Write PrivateKeyProvider::update(const PrivateKeyInfo& old,
                                                     const PrivateKeyInfo& updated) {
    const Write w = store().replace(old.id, updated, servers());
    if (w == Write::done) changed();
    return w;
}

bool PrivateKeyProvider::del(const std::string& id) {
    const bool ok = store().remove(id);
    if (ok) changed();
    return ok;
}

std::vector<PrivateKeyProvider::KeyUser> PrivateKeyProvider::usedBy(const std::string& id) const {
    std::vector<KeyUser> out;
    for (const Spi& spi : servers().fetch())
        if (spi.pubKeyId == id) out.push_back({spi.id, spi.name});
    return out;
}

QFuture<std::string> PrivateKeyProvider::decrypt(std::string text, std::string passphrase) {
    // The task name goes into the log when the task fails; the inputs never do.
    return WorkerPool::shared()
        .run(
            [](const std::pair<std::string, std::string>& in) { return prepareKeyText(in.first, in.second); },
            std::make_pair(std::move(text), std::move(passphrase)), QStringLiteral("decyptPem"))
        .onFailed([](const QUnhandledException& wrapped) -> std::string {
            // QtConcurrent wraps every error that is no QException; callers
            // tell a wrong pass phrase from a text that is no key by the
            // PrivateKeyError inside.
            if (wrapped.exception()) std::rethrow_exception(wrapped.exception());
            throw;
        });
}

} // namespace corvane
