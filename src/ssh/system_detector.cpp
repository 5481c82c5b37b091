/*
 * Runs up to two probe commands one after the other and turns their output into a single promised
 * answer. A forced family is returned at once; otherwise the first command's output decides
 * whether the second is started at all. The continuations share the promise through a shared_ptr,
 * and their outcomes, good or bad, meet in settle(), so the caller sees a value where a command
 * failed.
 */
#include "ssh/system_detector.h"

#include <QPromise>

#include "foundation/logger/logger.h"
#include "ssh/ssh_client_x.h"

namespace corvane::ssh {

namespace {

using Promise = std::shared_ptr<QPromise<SystemType>>;

void settle(const Promise& p, SystemType t) {
    p->addResult(t);
    p->finish();
}

void fallback(const Promise& p, const std::string& oldId) {
    log::Logger::app().info("Defaulting to Linux system type for " + oldId);
    settle(p, SystemType::linux);
}

void failed(const Promise& p, const std::string& oldId, const std::string& error) {
    log::Logger::app().warning("System detection failed for " + oldId + ": " + error);
    fallback(p, oldId);
}

template <class Next>
void onOutput(QFuture<QByteArray> f, const Promise& p, const std::string& oldId, Next next) {
    // Taking the QFuture itself, not its QByteArray, makes the continuation run for a failed
    // future too. With a value parameter Qt would skip it, and `p` would never be settled.
    f.then(QtFuture::Launch::Sync, [p, oldId, next](QFuture<QByteArray> done) {
        QByteArray out;
        try {
            // result() rethrows the exception stored in the future, which is how a failed command
            // reaches the handlers below.
            out = done.result();
        } catch (const std::exception& e) {
            return failed(p, oldId, e.what());
        } catch (...) {
            return failed(p, oldId, "unknown error");
        }
        next(out);
    });
}

} // namespace

std::optional<SystemType> SystemDetector::fromVer(const QByteArray& out) {
    if (!out.isEmpty() && (out.contains("Windows") || out.contains("NT"))) return SystemType::windows;
    return std::nullopt;
}

std::optional<SystemType> SystemDetector::fromUname(const QByteArray& out) {
    // Linux is tested first, so output holding both words counts as linux. "FreeBSD" contains
    // "BSD" and gives bsd; "SunOS" matches nothing.
    if (out.contains("Linux")) return SystemType::linux;
    if (out.contains("Darwin") || out.contains("BSD")) return SystemType::bsd;
    return std::nullopt;
}

QFuture<SystemType> SystemDetector::detect(std::shared_ptr<SSHClient> client,
                                           std::optional<SystemType> customSystemType, std::string oldId) {
    if (customSystemType) {
        log::Logger::app().debug("Using custom system type " +
                                 std::string(systemTypeName(*customSystemType)) + " for " + oldId);
        return QtFuture::makeReadyFuture(*customSystemType);
    }
    auto p = std::make_shared<QPromise<SystemType>>();
    p->start();
    auto future = p->future();
    // The lambda holds `client` so that the connection object is still there when the second
    // command is started from inside it.
    onOutput(SSHClientX::run(*client, "ver 2>nul"), p, oldId, [client, p, oldId](const QByteArray& ver) {
        if (fromVer(ver)) {
            log::Logger::app().info("Detected Windows system type for " + oldId);
            return settle(p, SystemType::windows);
        }
        onOutput(SSHClientX::run(*client, "uname -a"), p, oldId, [p, oldId](const QByteArray& uname) {
            auto t = fromUname(uname);
            if (t == SystemType::linux) {
                log::Logger::app().info("Detected Linux system type for " + oldId);
                return settle(p, SystemType::linux);
            }
            if (t == SystemType::bsd) {
                log::Logger::app().info("Detected BSD system type for " + oldId);
                return settle(p, SystemType::bsd);
            }
            fallback(p, oldId);
        });
    });
    return future;
}

} // namespace corvane::ssh
