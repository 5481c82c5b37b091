#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSslCertificate>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pve/http_answer_reader.h"
#include "core/pve/pve_cert_pins.h"
#include "core/pve/pve_res.h"
#include "core/server/spi.h"
#include "foundation/model/err.h"

namespace corvane::ssh {
class SSHClient;
}

// The Proxmox VE cluster behind one server, reached through that server's
// SSH connection. One provider per open screen; it lives on the UI thread,
// every call returns at once and every network wait ends by a deadline.
//
// Transport: each HTTP request gets a direct-tcpip channel of its own from
// the SSH server to the host and port of `addr`, handed to us as one end of
// a private socket pair (SSHClient::openTunnel), and TLS runs over that
// socket with the host name of `addr` for SNI and the certificate check.
// There is no listening port: a loopback listener would let any local
// process (another user's, too) reach the Proxmox host through this user's
// SSH session while the screen is open. Disposing closes every socket, and
// with it every channel.
//
// The login sends the server's SSH password. It only ever goes through the
// tunnel, only after the certificate has been verified (or, with
// pveIgnoreCert, matched the fingerprint pinned on first use), and never
// into a log line or an error text.
namespace corvane {

enum class PveErrType { loginFailed, certChanged, transport, http };

class PveErr : public Err<PveErrType> {
public:
    PveErr(PveErrType type, std::string message);
    // The HTTP status for kind http (0 otherwise).
    int status() const { return status_; }
    static PveErr http(int status, std::string message);

private:
    int status_ = 0;
};

// A pinned certificate that is no longer the one the host presents.
struct PveCertChange {
    std::string pinned;    // SHA-256 fingerprint, colon-separated hex
    std::string presented; // the same for the certificate presented now
    bool operator==(const PveCertChange&) const = default;
};

class PveProvider : public QObject {
    Q_OBJECT

public:
    // The error texts the screen shows translated (pveLoginFailed and the
    // missing-address text); every other error text is shown as it is.
    static constexpr const char* noAddrText = "PVE address is null";
    static constexpr const char* loginFailedText =
        "Login failed. Unable to authenticate with username/password from server configuration for Linux PAM "
        "login.";

    struct Options {
        // For connecting the tunnel plus the TLS handshake, and again for
        // each answer.
        std::chrono::milliseconds deadline{15000};
        // Where pveIgnoreCert's first-seen certificates are kept; null: the
        // app's preferences.
        PveCertPins* pins = nullptr;
        // Trusted in addition to the system's CAs (tests: a CA of their own).
        QList<QSslCertificate> extraCaCertificates;
    };

    // Starts initialising (login, version) without waiting. Throws
    // std::invalid_argument("Server client is null") without a client. A
    // record without a Proxmox VE address sets the error "PVE address is null"
    // and does nothing more.
    PveProvider(Spi spi, std::shared_ptr<ssh::SSHClient> client, Options options, QObject* parent = nullptr);
    PveProvider(Spi spi, std::shared_ptr<ssh::SSHClient> client, QObject* parent = nullptr);
    ~PveProvider() override; // disposes

    const Spi& spi() const { return spi_; }
    const std::string& addr() const { return addr_; }

    // Null while there is no error. Failed listings keep the previous
    // resources and set this; it stays until cleared.
    const std::optional<std::string>& error() const { return error_; }
    void clearError();
    // Set when a pinned certificate was refused (also named in error()).
    const std::optional<PveCertChange>& certChange() const { return certChange_; }

    // Null until the first listing worked.
    const std::optional<PveRes>& resources() const { return resources_; }
    const std::optional<std::string>& release() const { return release_; }
    bool initialized() const { return initialized_; }
    // Finishes (never fails) when the current initialisation has ended.
    QFuture<void> initDone() const;
    bool listing() const { return listing_; }
    bool onlyOneNode() const { return resources_ && resources_->onlyOneNode(); }
    // Initialised with a release older than 8.0.
    bool versionLow() const { return initialized_ && pveVersionLow(release_); }

    // Refreshes resources once initialised; a call while a listing runs
    // returns at once. Never fails: failures go to error().
    QFuture<void> list();
    // True for an answer of 200, false for another success status; fails
    // with PveErr (kind http with the status for 4xx/5xx) otherwise.
    QFuture<bool> start(const std::string& node, const std::string& id);
    QFuture<bool> stop(const std::string& node, const std::string& id);
    QFuture<bool> reboot(const std::string& node, const std::string& id);
    QFuture<bool> shutdown(const std::string& node, const std::string& id);

    // After a refused pinned certificate: pins the presented one instead,
    // clears the error and initialises again. Fails with PveErr when no
    // change is pending.
    QFuture<void> acceptNewCert();

    // Closes every connection (and so every channel) now; later calls fail
    // or do nothing.
    void dispose();
    bool disposed() const { return disposed_; }
    // Connections open at the moment (tests watch for leaks).
    int openConnections() const;

Q_SIGNALS:
    void errorChanged();
    void resourcesChanged();
    void initializedChanged();
    void listingChanged();

private:
    struct Impl;
    void init();
    QFuture<HttpAnswer> exchange(const char* method, const std::string& path, const std::string& body = {},
                                 const char* contentType = nullptr);
    QFuture<bool> control(const std::string& node, const std::string& id, const char* action);
    void setError(std::optional<std::string> error);

    Spi spi_;
    std::string addr_;
    std::shared_ptr<ssh::SSHClient> client_;
    Options options_;
    std::optional<std::string> error_;
    std::optional<PveCertChange> certChange_;
    std::optional<PveRes> resources_;
    std::optional<std::string> release_;
    bool initialized_ = false;
    bool listing_ = false;
    bool disposed_ = false;
    std::unique_ptr<Impl> d_;
};

} // namespace corvane
