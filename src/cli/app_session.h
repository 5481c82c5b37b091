#pragma once

#include <QCoreApplication>

#include <iosfwd>
#include <memory>

#include "foundation/logger/logger.h"

// The app's own data (stores, settings, known hosts), opened exactly as the
// app opens it at start-up, for the subcommands that work on it.
namespace corvane::cli {

class AppSession {
public:
    // Log records go to `err`: errors always, everything with `verbose`.
    // Throws StartupError when the data cannot be opened safely (main()
    // prints it and exits non-zero); nothing has been written then.
    AppSession(std::ostream& err, bool verbose);
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

private:
    std::unique_ptr<QCoreApplication> app_;
    log::Subscription logSubscription_ = 0;
};

} // namespace corvane::cli
