#pragma once

#include <optional>
#include <string>

// Certificates of Proxmox VE hosts trusted on first use (pveIgnoreCert), kept
// per server and address the way SSH host keys are: on this device only,
// outside backups, so a restored backup cannot plant a pin.
namespace corvane {

class PveCertPins {
public:
    virtual ~PveCertPins() = default;
    // The pinned fingerprint for the server's PVE host:port, if any.
    virtual std::optional<std::string> fetch(const std::string& serverId,
                                             const std::string& hostPort) const = 0;
    virtual void put(const std::string& serverId, const std::string& hostPort,
                     const std::string& fingerprint) = 0;

    // In the preferences store under "pve_cert_" + server id + "_" + host:port.
    static PveCertPins& prefs();
};

} // namespace corvane
