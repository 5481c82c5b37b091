#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

#include "ui/container/container_list_models.h"
#include "ui/container/container_source.h"

namespace corvane::ssh {
class PasswordAsker;
}

// What the container page binds to: the provider made for the page (and
// released with it), the body and cards it shows, the container and image
// lists, and every action of the page. Engine commands run under the shared
// loading dialog; a failure shows the "Error" dialog with the engine's
// message. While the setting containerAutoRefresh is on, an automatic
// refresh runs every serverStatusUpdateInterval seconds (none at 0).
namespace corvane::ui {

class ContainerPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The server id, or a map with "id".
    Q_PROPERTY(QVariant args READ args WRITE setArgs NOTIFY argsChanged)
    // The page width: how many columns the cards go into.
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY layoutChanged)
    Q_PROPERTY(QString serverId READ serverId NOTIFY argsChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY argsChanged)

    // "error", "loading" or "cards".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    // The card names top to bottom, and dealt into the columns (a list of
    // lists). They change only when a card comes or goes, so a refresh does
    // not make the cards anew (and fold them back).
    Q_PROPERTY(QStringList cards READ cards NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList columnCards READ columnCards NOTIFY layoutChanged)

    Q_PROPERTY(QString engine READ engine NOTIFY changed)
    Q_PROPERTY(QString engineLabel READ engineLabel NOTIFY changed)
    Q_PROPERTY(QString otherEngineLabel READ otherEngineLabel NOTIFY changed)
    // The engine's version, "Unknown" when not known.
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString errorAdvice READ errorAdvice NOTIFY changed)
    Q_PROPERTY(bool commandRunning READ commandRunning NOTIFY changed)
    Q_PROPERTY(QString runLog READ runLog NOTIFY changed)
    Q_PROPERTY(QString host READ host NOTIFY changed)

    Q_PROPERTY(corvane::ui::ContainerListModel* containers READ containers CONSTANT)
    Q_PROPERTY(corvane::ui::ContainerImageListModel* images READ images CONSTANT)
    Q_PROPERTY(QString containersSubtitle READ containersSubtitle NOTIFY changed)
    Q_PROPERTY(QString imagesSubtitle READ imagesSubtitle NOTIFY changed)
    // Whether the cards start open with the lists as they are now.
    Q_PROPERTY(bool containersStartOpen READ containersStartOpen NOTIFY changed)
    Q_PROPERTY(bool imagesStartOpen READ imagesStartOpen NOTIFY changed)
    // The four prune entries: {key, text}.
    Q_PROPERTY(QVariantList pruneEntries READ pruneEntries CONSTANT)
    // Whether the automatic refresh timer runs.
    Q_PROPERTY(bool autoRefreshing READ autoRefreshing NOTIFY argsChanged)

public:
    // Makes the source for a server id and tells the server's name; tests
    // hand in a stand-in. Without it the page looks the server up in the
    // server list and makes a provider on its live connection.
    using SourceFactory =
        std::function<std::unique_ptr<ContainerSource>(const std::string& id, QString* name)>;
    static void setSourceFactoryForTests(SourceFactory factory);

    explicit ContainerPageModel(QObject* parent = nullptr);
    ~ContainerPageModel() override;

    QVariant args() const { return args_; }
    void setArgs(const QVariant& args);
    double width() const { return width_; }
    void setWidth(double width);
    QString serverId() const { return serverId_; }
    QString serverName() const { return serverName_; }

    QString body() const;
    QStringList cards() const;
    QVariantList columnCards() const;
    QString engine() const;
    QString engineLabel() const;
    QString otherEngineLabel() const;
    QString version() const;
    bool hasError() const;
    QString errorText() const;
    QString errorAdvice() const;
    bool commandRunning() const;
    QString runLog() const;
    QString host() const;
    ContainerListModel* containers() { return &containers_; }
    ContainerImageListModel* images() { return &images_; }
    QString containersSubtitle() const;
    QString imagesSubtitle() const;
    bool containersStartOpen() const;
    bool imagesStartOpen() const;
    QVariantList pruneEntries() const;
    bool autoRefreshing() const { return timer_.isActive(); }
    ContainerSource* source() const { return source_.get(); }

    // A user refresh under the loading dialog.
    Q_INVOKABLE void refresh();
    // The menu of a running or a stopped container: {key, text}.
    Q_INVOKABLE static QVariantList menu(bool running);
    // "start", "stop" or "restart" on a container.
    Q_INVOKABLE void act(const QString& key, const QString& containerId);
    Q_INVOKABLE void remove(const QString& containerId, bool force);
    // The command a terminal opens for "logs" or "terminal"; empty (and the
    // "Id is null" note) without an id.
    Q_INVOKABLE QString terminalCommand(const QString& key, const QString& containerId);
    // Snack bar "Id is null" unless there is an id.
    Q_INVOKABLE bool checkId(const QString& containerId);
    Q_INVOKABLE void removeImage(const QString& imageId);
    // The question of a prune confirmation.
    Q_INVOKABLE QString pruneQuestion(const QString& key) const;
    Q_INVOKABLE QString pruneLabel(const QString& key) const;
    Q_INVOKABLE void prune(const QString& key);
    // The exact command a new container runs with (shown before it runs);
    // empty without an image.
    Q_INVOKABLE QString runCommand(const QString& image, const QString& name, const QString& extraArgs) const;
    Q_INVOKABLE void runContainer(const QString& image, const QString& name, const QString& extraArgs);
    Q_INVOKABLE void setHost(const QString& host);
    Q_INVOKABLE void switchEngine();

Q_SIGNALS:
    void argsChanged();
    void changed();
    void layoutChanged();

private:
    void sync();
    void autoRefresh();
    // `op` under the loading dialog (without a view: directly); on an
    // engine error the "Error" dialog, else `done` (unless this model is
    // gone by then).
    void command(ContainerSource::Result op, std::function<void()> done = {});
    void showError(const QString& text);
    void snack(const QString& text);

    QVariant args_;
    double width_ = 0;
    QStringList shownCards_;
    QString serverId_;
    QString serverName_;
    std::shared_ptr<ssh::PasswordAsker> asker_;
    std::unique_ptr<ContainerSource> source_;
    ContainerListModel containers_;
    ContainerImageListModel images_;
    QTimer timer_;
};

} // namespace corvane::ui
