/*
 * Separates the container page from the provider that does the work. The page reads state through
 * the getters, starts work through calls that return futures, and learns of new state by the
 * changed() signal alone. The provider-backed class holds its provider by value and hands each
 * call straight on, so it adds no state or rules of its own.
 */
#pragma once

#include <QFuture>
#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/container/container_provider.h"

// What the container page reads and calls: the provider made for the page,
// or in tests a stand-in that holds a given state and records the calls.
namespace corvane::ui {

// Each Result yields no value on success and a ContainerErr when the engine itself refuses; a
// failure of the run, such as a lost connection, arrives as the future's exception.
class ContainerSource : public QObject {
    Q_OBJECT

public:
    using Result = QFuture<std::optional<ContainerErr>>;
    using QObject::QObject;

    virtual ContainerType type() const = 0;
    // Unset means not known yet, which differs from an empty list: the page chooses its body by
    // it. These getters return references, so an implementation must hold the values as members; a
    // temporary would dangle.
    virtual const std::optional<std::vector<ContainerPs>>& items() const = 0;
    virtual const std::optional<std::vector<ContainerImg>>& images() const = 0;
    virtual const std::optional<std::string>& version() const = 0;
    virtual const std::optional<ContainerErr>& error() const = 0;
    // Set while a command runs; the page takes its presence, not its text, as the sign of that.
    virtual const std::optional<std::string>& runLog() const = 0;
    virtual std::string host() const = 0;

    // True for the page's timer, false for a refresh the user asked for.
    virtual QFuture<void> refresh(bool isAuto) = 0;
    virtual Result start(const std::string& id) = 0;
    virtual Result stop(const std::string& id) = 0;
    virtual Result restart(const std::string& id) = 0;
    virtual Result deleteContainer(const std::string& id, bool force) = 0;
    virtual Result pruneImages() = 0;
    virtual Result pruneContainers() = 0;
    virtual Result pruneVolumes() = 0;
    virtual Result pruneSystem() = 0;
    virtual Result removeImage(const std::string& imageId) = 0;
    virtual Result runContainer(const std::string& image, const std::string& name,
                                const std::string& extraArgs) = 0;
    virtual void setHost(const std::string& host) = 0;
    virtual void setType(ContainerType type) = 0;

    // The exact text a run with these engine arguments sends.
    virtual std::string commandText(const std::string& args) const = 0;
    // This and the next call give text for a terminal to run, not a result.
    virtual std::string logsCommand(const std::string& id) const = 0;
    virtual std::string shellCommand(const std::string& id) const = 0;

Q_SIGNALS:
    // Emit it after the getters return the new state, because the page reads them from within the
    // signal.
    void changed();
};

// The real one: a ContainerProvider on the server's live connection.
class ProviderContainerSource : public ContainerSource {
    Q_OBJECT

public:
    // The page model passes no parent and holds the object in a unique_ptr; a parent would be a
    // second owner.
    ProviderContainerSource(std::shared_ptr<ssh::SSHClient> client, std::string serverId,
                            ContainerProvider::Deps deps, QObject* parent = nullptr);

    ContainerType type() const override { return provider_.type(); }
    const std::optional<std::vector<ContainerPs>>& items() const override { return provider_.items(); }
    const std::optional<std::vector<ContainerImg>>& images() const override { return provider_.images(); }
    const std::optional<std::string>& version() const override { return provider_.version(); }
    const std::optional<ContainerErr>& error() const override { return provider_.error(); }
    const std::optional<std::string>& runLog() const override { return provider_.runLog(); }
    std::string host() const override { return provider_.host(); }

    QFuture<void> refresh(bool isAuto) override { return provider_.refresh(isAuto); }
    Result start(const std::string& id) override { return provider_.start(id); }
    Result stop(const std::string& id) override { return provider_.stop(id); }
    Result restart(const std::string& id) override { return provider_.restart(id); }
    Result deleteContainer(const std::string& id, bool force) override {
        return provider_.deleteContainer(id, force);
    }
    // The interface offers no choice for the provider's flag, so it is fixed here.
    Result pruneImages() override { return provider_.pruneImages(true); }
    Result pruneContainers() override { return provider_.pruneContainers(); }
    Result pruneVolumes() override { return provider_.pruneVolumes(); }
    Result pruneSystem() override { return provider_.pruneSystem(); }
    Result removeImage(const std::string& imageId) override { return provider_.removeImage(imageId); }
    Result runContainer(const std::string& image, const std::string& name,
                        const std::string& extraArgs) override {
        return provider_.runContainer(image, name, extraArgs);
    }
    void setHost(const std::string& host) override { provider_.setHost(host); }
    void setType(ContainerType type) override { provider_.setType(type); }

    std::string commandText(const std::string& args) const override { return provider_.commandText(args); }
    std::string logsCommand(const std::string& id) const override { return provider_.logsCommand(id); }
    std::string shellCommand(const std::string& id) const override { return provider_.shellCommand(id); }

private:
    // Lives and dies with this object. References from the getters above must not be kept longer
    // than the source.
    ContainerProvider provider_;
};

} // namespace corvane::ui
