#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QSslCertificate>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/pve/http_answer_reader.h"

namespace corvane::ssh {
class SSHClient;
}

// One HTTP(S) request to a Proxmox VE host through a server's SSH
// connection, on a connection of its own ("Connection: close").
namespace corvane {

// The parts of a Proxmox VE address ("https://host:8006", a path prefix
// allowed). Throws std::invalid_argument for anything else.
struct PveEndpoint {
    bool https = true;
    std::string host; // an IPv6 address without brackets
    int port = 443;
    std::string basePath; // "" or "/prefix", no trailing "/"

    static PveEndpoint parse(const std::string& addr);
    // "host:port" ("[::1]:8006" for IPv6), also the Host header.
    std::string hostPort() const;
    // A host that is the SSH server itself, where plain HTTP never crosses
    // a network.
    bool loopbackHost() const;
};

struct PveTlsPolicy {
    bool ignoreCert = false;
    QList<QSslCertificate> extraCaCertificates;
    // With ignoreCert, called after a handshake whose certificate could not
    // be verified, before anything is sent: throws to refuse it.
    std::function<void(const QSslCertificate&)> checkUnverified;
};

// "AA:BB:..." of SHA-256 over the certificate's DER form.
std::string pveCertFingerprint(const QSslCertificate& cert);

class PveExchange : public QObject {
    Q_OBJECT

public:
    // Starts at once. The future finishes with the answer of any status, or
    // fails with PveErr (kind transport, or what checkUnverified threw).
    // `deadline` bounds the tunnel and the handshake together, and then the
    // whole answer. The exchange deletes itself when done.
    static QFuture<HttpAnswer> send(const std::shared_ptr<ssh::SSHClient>& client,
                                    const PveEndpoint& endpoint, const PveTlsPolicy& tls, QByteArray request,
                                    std::chrono::milliseconds deadline, QObject* parent);

    // Ends it now (fails with "connection closed").
    void abort();
    // Not finished yet (its socket may be open).
    bool active() const;

    ~PveExchange() override;

private:
    struct State;
    explicit PveExchange(QObject* parent);
    void start(const std::shared_ptr<ssh::SSHClient>& client);
    void onTunnel(int fd);
    void writeRequest();
    void onReadable();
    void onEof();
    void fail(std::exception_ptr error);
    void succeed();
    void end();

    std::unique_ptr<State> s_;
};

} // namespace corvane
