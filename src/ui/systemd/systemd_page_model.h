#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/server/spi.h"
#include "ui/systemd/systemd_unit_list_model.h"

namespace corvane {
class SystemdProvider;
namespace ssh {
class SSHClient;
}
} // namespace corvane

// What the systemd page binds to: the server it was opened for, the provider
// it owns for that server (made when the page gets its server, dropped with
// the page), the cards and the command of each unit function.
namespace corvane::ui {

class SystemdPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The server's id, or {id} / {spi: {id}}.
    Q_PROPERTY(QVariant args READ args WRITE setArgs NOTIFY argsChanged)
    Q_PROPERTY(QString serverId READ serverId NOTIFY argsChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY argsChanged)
    // False when the server list holds no such server or it has no connection.
    Q_PROPERTY(bool ready READ ready NOTIFY argsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(corvane::ui::SystemdUnitListModel* units READ units CONSTANT)

public:
    // The server record and its live connection for an id (tests hand in
    // their own; the app looks in the server list).
    struct ServerLink {
        Spi spi;
        std::shared_ptr<ssh::SSHClient> client;
    };
    using ServerLookup = std::function<std::optional<ServerLink>(const std::string& id)>;
    static void setServerLookupForTests(ServerLookup lookup);

    explicit SystemdPageModel(QObject* parent = nullptr);
    ~SystemdPageModel() override;

    QVariant args() const { return args_; }
    void setArgs(const QVariant& args);
    QString serverId() const;
    QString serverName() const;
    bool ready() const { return provider_ != nullptr; }
    bool busy() const;
    SystemdUnitListModel* units() { return &units_; }

    // Reads the units again (pull-down, the refresh button).
    Q_INVOKABLE void refresh();
    // The command of `func` ("start", "stop", "restart", "status") on the
    // unit of `row`; empty when the row or the function is not offered.
    Q_INVOKABLE QString command(int row, const QString& func) const;

Q_SIGNALS:
    void argsChanged();
    void busyChanged();

private:
    QVariant args_;
    SystemdUnitListModel units_;
    std::unique_ptr<SystemdProvider> provider_;
};

} // namespace corvane::ui
