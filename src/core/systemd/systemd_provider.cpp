/*
 * Reads the systemd units of one server in three steps, each started when the one before has
 * ended: list the unit files, show the user units, show the system units. The steps share one
 * promise, whose future getUnits() returns right away. The published list is replaced only when
 * all three succeed, and a failure in one of them ends the run through the same handler. Disposing
 * does not stop a run, it only keeps it from publishing.
 */
#include "core/systemd/systemd_provider.h"

#include <QPromise>

#include <stdexcept>
#include <utility>

#include "core/systemd/systemd_unit_x.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/when_done.h"
#include "ssh/ssh_client_x.h"

namespace corvane {

namespace {

// Rethrowing is the way to look inside an exception_ptr. The pointer must not be null; the last
// handler covers thrown objects that are not std::exception.
std::string messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

SystemdProvider::SystemdProvider(const Spi& spi, std::shared_ptr<ssh::SSHClient> client, QObject* parent)
    : QObject(parent), spi_(spi), isRoot_(spi.isRoot()), client_(std::move(client)) {}

SystemdProvider::~SystemdProvider() = default;

void SystemdProvider::dispose() {
    disposed_ = true;
}

QFuture<std::vector<SystemdUnit>> SystemdProvider::_parseUnitObj(const std::vector<std::string>& files,
                                                                 SystemdUnitScope scope) {
    // No files means no command is sent; the ready future lets the chain in getUnits() go on as
    // usual.
    if (files.empty()) return QtFuture::makeReadyFuture(std::vector<SystemdUnit>{});
    return thenOn(ssh::SSHClientX::execForOutput(*client_, SystemdUnitX::showScript(files, scope), this),
                  this, [scope](const QByteArray& output) {
                      return SystemdUnitX::parseUnits(std::string_view(output.constData(), output.size()),
                                                      scope);
                  });
}

QFuture<void> SystemdProvider::getUnits() {
    // Callers during a read share its future. A finished one, failed or not, is not reused, so the
    // next call reads again.
    if (running_ && !running_->isFinished()) return *running_;
    // QPromise cannot be copied, so the callbacks below share it through the pointer.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    running_ = promise->future();
    // running_ is set by now, so a listener that calls getUnits() on this change gets the current
    // run instead of starting another.
    if (!disposed_) isBusy.set(true);

    auto fail = [this, promise](const std::exception_ptr& error) {
        log::Logger::app().warning("Parse systemd", messageOf(error));
        if (!disposed_) isBusy.set(false);
        promise->setException(error);
        promise->finish();
    };
    if (!client_) {
        // A missing client is reported through the future like other failures, not thrown at the
        // caller.
        fail(std::make_exception_ptr(std::runtime_error("no connection to the server")));
        return *running_;
    }
    whenDone(ssh::SSHClientX::execForOutput(*client_, SystemdUnitX::listScript(isRoot_), this), this,
             [this, promise, fail](QFuture<QByteArray> listed, std::exception_ptr error) {
                 if (error) return fail(error);
                 const QByteArray text = listed.result();
                 const auto files =
                     SystemdUnitX::sortUnitFiles(std::string_view(text.constData(), text.size()));
                 whenDone(_parseUnitObj(files.user, SystemdUnitScope::user), this,
                          [this, promise, fail, files](QFuture<std::vector<SystemdUnit>> user,
                                                       std::exception_ptr error) {
                              if (error) return fail(error);
                              auto all = user.result();
                              // files and all are captured by value because these callbacks run
                              // after the enclosing ones have returned. The lambda is mutable so
                              // that it can append to its own copy of all.
                              whenDone(_parseUnitObj(files.system, SystemdUnitScope::system), this,
                                       [this, promise, fail, all](QFuture<std::vector<SystemdUnit>> system,
                                                                  std::exception_ptr error) mutable {
                                           if (error) return fail(error);
                                           for (auto& u : system.result())
                                               all.push_back(u);
                                           // After dispose() the future still finishes without an
                                           // error, though units keeps its old value.
                                           if (!disposed_) {
                                               // Set before isBusy is cleared, so whoever reacts to
                                               // the end of the read finds the new list.
                                               units.set(std::move(all));
                                               isBusy.set(false);
                                           }
                                           promise->finish();
                                       });
                          });
             });
    return *running_;
}

} // namespace corvane
