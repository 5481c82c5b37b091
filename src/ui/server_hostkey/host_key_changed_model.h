#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

#include "ssh/ssh_err.h"

// What the host-key panel shows for one server: whether its last connect was
// refused for a changed host key, the keys to compare, and the trust action.
namespace corvane::ui {

class HostKeyChangedModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString serverId READ serverId WRITE setServerId NOTIFY serverIdChanged)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    // "host" or "[host]:port" of the refusing hop (a jump server's, maybe).
    Q_PROPERTY(QString endpoint READ endpoint NOTIFY changed)
    // "SHA256:..." of every key recorded for the endpoint, and their types.
    Q_PROPERTY(QStringList recordedFingerprints READ recordedFingerprints NOTIFY changed)
    Q_PROPERTY(QStringList recordedTypes READ recordedTypes NOTIFY changed)
    Q_PROPERTY(QString offeredFingerprint READ offeredFingerprint NOTIFY changed)
    Q_PROPERTY(QString offeredType READ offeredType NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit HostKeyChangedModel(QObject* parent = nullptr);
    ~HostKeyChangedModel() override;

    QString serverId() const { return serverId_; }
    void setServerId(const QString& id);
    bool active() const { return change_ != nullptr; }
    QString endpoint() const;
    QStringList recordedFingerprints() const;
    QStringList recordedTypes() const;
    QString offeredFingerprint() const;
    QString offeredType() const;
    bool busy() const { return busy_; }

    // Keeps the change shown now as the one the user is asked about.
    Q_INVOKABLE void prepareTrust() { asked_ = change_; }
    // Records the offered key of the change kept by prepareTrust() and
    // reconnects the server; ends with trusted() or trustFailed(message). A
    // refusal for another key that came in meanwhile makes it fail.
    Q_INVOKABLE void trust();

Q_SIGNALS:
    void serverIdChanged();
    void changed();
    void busyChanged();
    void trusted(const QString& endpoint);
    void trustFailed(const QString& message);

private:
    void reload();
    void setBusy(bool on);

    QString serverId_;
    std::shared_ptr<const HostKeyChange> change_;
    std::shared_ptr<const HostKeyChange> asked_;
    std::function<void()> unwatch_;
    bool busy_ = false;
};

} // namespace corvane::ui
