#include "core/pve/pve_provider.h"

#include <QPromise>

#include <stdexcept>

#include "ssh/ssh_client.h"

namespace corvane {

namespace {
std::string pveErrKindName(PveErrType type) {
    switch (type) {
    case PveErrType::loginFailed:
        return "loginFailed";
    case PveErrType::certChanged:
        return "certChanged";
    case PveErrType::transport:
        return "transport";
    case PveErrType::http:
        return "http";
    }
    return "";
}

template <class T> QFuture<T> failed(std::exception_ptr e) {
    QPromise<T> p;
    p.start();
    p.setException(e);
    p.finish();
    return p.future();
}
} // namespace

PveErr::PveErr(PveErrType type, std::string message)
    : Err<PveErrType>("PveErr", type, pveErrKindName(type), std::move(message)) {}

PveErr PveErr::http(int status, std::string message) {
    PveErr e(PveErrType::http, std::move(message));
    e.status_ = status;
    return e;
}

struct PveProvider::Impl {};

PveProvider::PveProvider(Spi spi, std::shared_ptr<ssh::SSHClient> client, QObject* parent)
    : PveProvider(std::move(spi), std::move(client), Options{}, parent) {}

PveProvider::PveProvider(Spi spi, std::shared_ptr<ssh::SSHClient> client, Options options, QObject* parent)
    : QObject(parent), spi_(std::move(spi)), client_(std::move(client)), options_(std::move(options)),
      d_(std::make_unique<Impl>()) {
    if (!client_) throw std::invalid_argument("Server client is null");
    if (!spi_.custom || !spi_.custom->pveAddr || spi_.custom->pveAddr->empty()) {
        error_ = "PVE address is null";
        initialized_ = true;
        return;
    }
    addr_ = *spi_.custom->pveAddr;
    init();
}

PveProvider::~PveProvider() {
    dispose();
}

void PveProvider::init() {
    setError("not implemented yet");
    initialized_ = true;
    emit initializedChanged();
}

void PveProvider::clearError() {
    setError(std::nullopt);
}

void PveProvider::setError(std::optional<std::string> error) {
    if (error_ == error) return;
    error_ = std::move(error);
    emit errorChanged();
}

QFuture<void> PveProvider::initDone() const {
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

QFuture<void> PveProvider::list() {
    return initDone();
}

QFuture<bool> PveProvider::control(const std::string&, const std::string&, const char*) {
    return failed<bool>(std::make_exception_ptr(PveErr(PveErrType::transport, "not implemented yet")));
}

QFuture<bool> PveProvider::start(const std::string& node, const std::string& id) {
    return control(node, id, "start");
}
QFuture<bool> PveProvider::stop(const std::string& node, const std::string& id) {
    return control(node, id, "stop");
}
QFuture<bool> PveProvider::reboot(const std::string& node, const std::string& id) {
    return control(node, id, "reboot");
}
QFuture<bool> PveProvider::shutdown(const std::string& node, const std::string& id) {
    return control(node, id, "shutdown");
}

QFuture<void> PveProvider::acceptNewCert() {
    return failed<void>(
        std::make_exception_ptr(PveErr(PveErrType::certChanged, "no certificate change pending")));
}

void PveProvider::dispose() {
    disposed_ = true;
}

int PveProvider::openConnections() const {
    return 0;
}

} // namespace corvane
