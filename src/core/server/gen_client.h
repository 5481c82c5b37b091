#pragma once

#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/server/spi.h"
#include "ssh/connect_params.h"
#include "ssh/ssh_client.h"

// The one way the program opens an SSH connection to a server record: the
// record (and its jump chain, followed through the server store) becomes the
// connection layer's parameters.
namespace corvane {

struct GenClientOptions {
    std::chrono::milliseconds timeout{5000}; // per transport socket
    // Keep-alive and channel-open deadline, as ssh::ConnectParams takes them.
    std::chrono::milliseconds keepAliveInterval = ssh::ConnectParams{}.keepAliveInterval;
    int keepAliveCountMax = ssh::ConnectParams{}.keepAliveCountMax;
    std::chrono::milliseconds channelOpenTimeout = ssh::ConnectParams{}.channelOpenTimeout;
    // PEM text to use instead of looking up spi.pubKeyId in the key store.
    std::optional<std::string> privateKey;
    // Jump server to use instead of looking up spi.jumpId; its own jumpId is
    // still followed through the store.
    std::optional<Spi> jumpSpi;
    std::optional<std::string> jumpPrivateKey;
    ssh::KbdIntHandler onKeyboardInteractive;
    std::function<void(ssh::GenSSHClientStatus)> onStatus;
    QPointer<QObject> context;
    std::string knownHostsPath; // empty: SSHClient::defaultKnownHostsPath()
};

class SettingStore;

// The options every connection of the app starts from: the socket time-out
// ("timeOut") and the keep-alive, as the settings give them.
GenClientOptions genClientOptionsFrom(SettingStore& settings);

// Starts connecting and returns the client at once; its ready() tells how the
// connection and login went (SSHErr kind connect or auth). Problems with the
// records themselves throw SSHErr at once: a missing key (noPrivateKey,
// "key [<id>] not found") or a jump chain that comes back to a server it
// already passed (connect). Reads the stores: call on the UI thread, or pass
// privateKey, jumpSpi and jumpPrivateKey where no store is available.
std::shared_ptr<ssh::SSHClient> genClient(const Spi& spi, GenClientOptions options = {});

} // namespace corvane
