/*
 * Sets up what a command needs before it touches the app's data: a Qt application object, then log
 * output to `err`, then the start-up steps. Subscribing first lets records from start-up reach
 * `err`, which must outlive the session.
 */
#include "cli/app_session.h"

#include <mutex>
#include <ostream>

#include "core/app/app_init.h"
#include "foundation/utils/worker_pool.h"

namespace corvane::cli {

namespace {

// QCoreApplication keeps references to argc and argv, so they need static storage.
int fakeArgc = 1;
char fakeName[] = "corvane-cli";
char* fakeArgv[] = {fakeName, nullptr};

} // namespace

AppSession::AppSession(std::ostream& err, bool verbose) {
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(fakeArgc, fakeArgv);
    log::setRootLevel(verbose ? log::Level::All : log::Level::Error);
    // Records come from any thread.
    logSubscription_ = log::subscribe([&err, mutex = std::make_shared<std::mutex>()](const log::Record& r) {
        std::lock_guard lock(*mutex);
        err << log::levelName(r.level) << " " << r.loggerName << ": " << r.message;
        if (r.error) err << ": " << *r.error;
        err << "\n";
        err.flush();
    });
    try {
        Startup startup;
        startup._initData();
        Startup::_doPlatformRelated();
    } catch (...) {
        // A throwing constructor skips the destructor, so the subscription is removed here.
        log::unsubscribe(logSubscription_);
        throw;
    }
}

AppSession::~AppSession() {
    log::unsubscribe(logSubscription_);
}

} // namespace corvane::cli
