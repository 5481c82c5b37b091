/*
 * Stores, reads and deletes credentials in the platform's credential store through QtKeychain,
 * behind the SecureBackend interface. Each call builds a job on the stack, and run() starts it and
 * waits, which turns an asynchronous job into a plain Result. statusOf() folds the library's
 * errors into four statuses, of which SecureStore answers Unavailable by changing to its key file.
 */
#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "foundation/store/secure_store.h"

namespace corvane::store {

namespace {

constexpr const char* service = "Corvane";
using Status = SecureBackend::Status;

Status statusOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError:
        return Status::Ok;
    case QKeychain::EntryNotFound:
        return Status::NotFound;
    // Without a Secret Service qtkeychain answers OtherError ("Unknown
    // error"); both mean there is no credential store to use here.
    case QKeychain::NoBackendAvailable:
    case QKeychain::OtherError:
        return Status::Unavailable;
    default:
        return Status::Failed;
    }
}

// Runs a job to its end in a local event loop on this thread.
template <class Job> SecureBackend::Result run(Job& job) {
    if (!QCoreApplication::instance()) return {Status::Failed, {}, "no application instance"};
    // The job lives on the caller's stack and is read after it finishes, so it must not delete
    // itself.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Other events of this thread are handled while waiting, so unrelated slots can run before
    // read, write or remove returns.
    loop.exec();
    SecureBackend::Result r;
    r.status = statusOf(job.error());
    r.nativeCode = static_cast<int>(job.error());
    if (r.status != Status::Ok) r.error = job.errorString().toStdString();
    return r;
}

class KeychainBackend : public SecureBackend {
public:
    Result read(const std::string& key) override {
        QKeychain::ReadPasswordJob job(service);
        job.setKey(QString::fromStdString(key));
        auto r = run(job);
        if (r.status == Status::Ok) r.value = job.textData().toStdString();
        return r;
    }
    Result write(const std::string& key, const std::string& value) override {
        QKeychain::WritePasswordJob job(service);
        job.setKey(QString::fromStdString(key));
        // The text is decoded as UTF-8, so a value must be valid UTF-8 to read back unchanged.
        job.setTextData(QString::fromStdString(value));
        return run(job);
    }
    Result remove(const std::string& key) override {
        QKeychain::DeletePasswordJob job(service);
        job.setKey(QString::fromStdString(key));
        return run(job);
    }
};

} // namespace

std::unique_ptr<SecureBackend> makeKeychainBackend() {
    return std::make_unique<KeychainBackend>();
}

} // namespace corvane::store
