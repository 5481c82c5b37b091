#pragma once

#include <QFuture>
#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/server/spi.h"
#include "core/systemd/systemd_unit.h"
#include "foundation/model/rnode.h"

namespace corvane {

namespace ssh {
class SSHClient;
}

// The units of one server, read over the server's connection. Made by the
// systemd page (or the command line) for one server and dropped with it.
// Lives on the UI thread.
class SystemdProvider : public QObject {
    Q_OBJECT

public:
    SystemdProvider(const Spi& spi, std::shared_ptr<ssh::SSHClient> client, QObject* parent = nullptr);
    ~SystemdProvider() override;

    VNode<bool> isBusy;
    VNode<std::vector<SystemdUnit>> units;

    // The login is exactly "root": only then are system units listed, and
    // their commands need no sudo.
    bool isRoot() const { return isRoot_; }
    const Spi& spi() const { return spi_; }

    // Lists the unit files, then reads the user units and the system units
    // and publishes them (user units first). Finishes when `units` is set; a
    // failure (the connection, the output) is logged as the warning "Parse
    // systemd", leaves `units` as it was and is carried by the future. A call
    // while a read runs returns that read.
    QFuture<void> getUnits();

    // The page is going: a read still under way publishes nothing more.
    void dispose();

private:
    // Runs the show script for `files` of one scope; the units it gives.
    QFuture<std::vector<SystemdUnit>> _parseUnitObj(const std::vector<std::string>& files,
                                                    SystemdUnitScope scope);

    Spi spi_;
    bool isRoot_ = false;
    std::shared_ptr<ssh::SSHClient> client_;
    std::optional<QFuture<void>> running_;
    bool disposed_ = false;
};

} // namespace corvane
