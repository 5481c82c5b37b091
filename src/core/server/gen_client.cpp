/*
 * Builds the connection parameters for a server record and starts the SSH connection with them.
 * Settings are first brought into usable ranges as options; genClient then describes the target
 * and each jump server as a hop and passes the lot to SSHClient::connect. Keys and jump records
 * given in the options take precedence over those in the stores.
 */
#include "core/server/gen_client.h"

#include <algorithm>
#include <mutex>

#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores.h"
#include "ssh/private_key.h"
#include "ssh/ssh_err.h"

namespace corvane {

namespace {

// A key text passed in wins over a lookup by id, but either is used only when the record names a
// key.
ssh::HopParams hopOf(const Spi& spi, const std::optional<std::string>& privateKey) {
    ssh::HopParams h;
    h.id = spi.id;
    h.host = spi.ip;
    h.port = spi.port;
    h.user = spi.user;
    h.password = spi.pwd;
    h.alterUrl = spi.alterUrl;
    if (spi.pubKeyId) h.privateKeyPem = privateKey ? *privateKey : ssh::getPrivateKey(*spi.pubKeyId);
    return h;
}

void installKeyLookup() {
    static std::once_flag once;
    // The lookup is set once per process, yet asks the key store at each call.
    std::call_once(once, [] {
        ssh::setPrivateKeyLookup([](const std::string& id) -> std::optional<std::string> {
            if (auto info = Stores::key().fetchOne(id)) return info->privateKey;
            return std::nullopt;
        });
    });
}

} // namespace

GenClientOptions genClientOptionsFrom(SettingStore& settings) {
    GenClientOptions options;
    options.timeout = std::chrono::seconds(std::max<std::int64_t>(1, settings.timeout.fetch()));
    options.keepAliveInterval =
        std::chrono::seconds(std::max<std::int64_t>(0, settings.keepAliveInterval.fetch()));
    // Clamped while still 64 bits wide, so the cast to int cannot cut a large setting.
    options.keepAliveCountMax =
        static_cast<int>(std::clamp<std::int64_t>(settings.keepAliveCountMax.fetch(), 1, 100));
    return options;
}

std::shared_ptr<ssh::SSHClient> genClient(const Spi& spi, GenClientOptions options) {
    // Comes before hopOf, which may need the lookup for a key given only by id.
    if (!options.privateKey || options.jumpSpi) installKeyLookup();
    ssh::ConnectParams p;
    p.target = hopOf(spi, options.privateKey);
    p.timeout = options.timeout;
    p.keepAliveInterval = options.keepAliveInterval;
    p.keepAliveCountMax = options.keepAliveCountMax;
    p.channelOpenTimeout = options.channelOpenTimeout;
    p.knownHostsPath = options.knownHostsPath;
    p.onKeyboardInteractive = std::move(options.onKeyboardInteractive);
    p.onStatus = std::move(options.onStatus);
    p.context = options.context;
    const std::optional<std::string> firstJump =
        options.jumpSpi ? std::optional(options.jumpSpi->id) : spi.jumpId;
    p.jumps = ssh::buildJumpChain(
        spi.id, firstJump,
        [&](const std::string& id) -> std::optional<std::pair<ssh::HopParams, std::optional<std::string>>> {
            std::optional<Spi> rec;
            std::optional<std::string> key;
            // The supplied record and key serve the first hop only; later hops are read from the
            // store and pass no key text, so hopOf looks theirs up.
            if (options.jumpSpi && id == options.jumpSpi->id && id == *firstJump) {
                rec = options.jumpSpi;
                key = options.jumpPrivateKey;
            } else {
                rec = Stores::server().get<Spi>(id);
                if (rec && id == *firstJump) key = options.jumpPrivateKey;
            }
            if (!rec) return std::nullopt;
            // The second half is the id of the next jump server, none at the chain's end.
            return std::make_pair(hopOf(*rec, key), rec->jumpId);
        });
    return ssh::SSHClient::connect(std::move(p));
}

} // namespace corvane
