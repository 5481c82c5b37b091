#include "core/container/container_provider.h"

#include "core/container/container_store.h"
#include "core/store/stores.h"
#include "ssh/password_prompt.h"
#include "ssh/ssh_client.h"
#include "status/script/shell_quote.h"

namespace corvane {

std::string_view containerErrTypeName(ContainerErrType type) {
    switch (type) {
    case ContainerErrType::unknown:
        return "unknown";
    case ContainerErrType::notInstalled:
        return "notInstalled";
    case ContainerErrType::invalidVersion:
        return "invalidVersion";
    case ContainerErrType::parsePs:
        return "parsePs";
    case ContainerErrType::parseImages:
        return "parseImages";
    case ContainerErrType::parseStats:
        return "parseStats";
    case ContainerErrType::segmentsNotMatch:
        return "segmentsNotMatch";
    }
    return "unknown";
}

ContainerErr::ContainerErr(ContainerErrType type, std::optional<std::string> message)
    : Err("ContainerErr", type, std::string(containerErrTypeName(type)), message.value_or("null")),
      detail_(std::move(message)) {}

struct ContainerProvider::Impl {
    Deps deps;
};

namespace {

QFuture<std::optional<ContainerErr>> notYet() {
    return QtFuture::makeReadyFuture<std::optional<ContainerErr>>(
        ContainerErr(ContainerErrType::unknown, "not implemented"));
}

} // namespace

ContainerProvider::ContainerProvider(std::shared_ptr<ssh::SSHClient> client, std::string serverId, Deps deps,
                                     QObject* parent)
    : QObject(parent), d_(std::make_unique<Impl>(Impl{std::move(deps)})), client_(std::move(client)),
      serverId_(std::move(serverId)) {}

ContainerProvider::~ContainerProvider() = default;

std::string ContainerProvider::host() const {
    return {};
}

void ContainerProvider::setHost(const std::string&) {}

QFuture<void> ContainerProvider::refresh(bool) {
    return QtFuture::makeReadyFuture();
}

QFuture<std::optional<ContainerErr>> ContainerProvider::run(const std::string&) {
    return notYet();
}

QFuture<std::optional<ContainerErr>> ContainerProvider::start(const std::string& id) {
    return run(startArgs(id));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::stop(const std::string& id) {
    return run(stopArgs(id));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::restart(const std::string& id) {
    return run(restartArgs(id));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::deleteContainer(const std::string& id, bool force) {
    return run(deleteArgs(id, force));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneSystem() {
    return run("system prune -a -f --volumes");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneVolumes() {
    return run("volume prune -f");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneContainers() {
    return run("container prune -f");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::pruneImages(bool all) {
    return run(all ? "image prune -a -f" : "image prune -f");
}
QFuture<std::optional<ContainerErr>> ContainerProvider::removeImage(const std::string& imageId) {
    return run(removeImageArgs(imageId));
}
QFuture<std::optional<ContainerErr>> ContainerProvider::runContainer(const std::string& image,
                                                                     const std::string& name,
                                                                     const std::string& extraArgs) {
    return run(runContainerArgs(image, name, extraArgs));
}

void ContainerProvider::setType(ContainerType type) {
    type_ = type;
    Q_EMIT changed();
}

std::string ContainerProvider::startArgs(const std::string& id) {
    return "start " + ShellQuote::shellWord(id);
}
std::string ContainerProvider::stopArgs(const std::string& id) {
    return "stop " + ShellQuote::shellWord(id);
}
std::string ContainerProvider::restartArgs(const std::string& id) {
    return "restart " + ShellQuote::shellWord(id);
}
std::string ContainerProvider::deleteArgs(const std::string& id, bool force) {
    return (force ? "rm -f " : "rm ") + ShellQuote::shellWord(id);
}
std::string ContainerProvider::removeImageArgs(const std::string& imageId) {
    return "rmi " + ShellQuote::shellWord(imageId) + " -f";
}
std::string ContainerProvider::runContainerArgs(const std::string& image, const std::string& name,
                                                const std::string& extraArgs) {
    std::string args = "run -itd ";
    if (!name.empty()) args += "--name " + ShellQuote::shellWord(name) + " ";
    if (!extraArgs.empty()) args += extraArgs + " ";
    return args + ShellQuote::shellWord(image);
}

std::string ContainerProvider::commandText(const std::string& args) const {
    return std::string(containerTypeName(type_)) + " " + args;
}
std::string ContainerProvider::logsCommand(const std::string& id) const {
    return std::string(containerTypeName(type_)) + " logs -f --tail 100 " + ShellQuote::shellWord(id);
}
std::string ContainerProvider::shellCommand(const std::string& id) const {
    return std::string(containerTypeName(type_)) + " exec -it " + ShellQuote::shellWord(id) + " sh";
}

} // namespace corvane
