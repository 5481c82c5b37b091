/*
 * Keeps secrets in a platform credential store and, where there is none, in a JSON key file.
 * SecureStore takes a snapshot of its backends for each operation and normally asks the primary
 * first. Only an Unavailable answer turns it over to the key file, and usingFallback_ keeps it
 * there until the next init(); a Failed answer is reported to the caller instead. Reads also look
 * in the key file when the primary has no entry, and removals cover both places. FakeSecureBackend
 * is an in-memory backend whose flags make it fail on demand.
 */
#include "foundation/store/secure_store.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#if defined(_WIN32)
#include <QSaveFile>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "foundation/logger/logger.h"

namespace corvane::store {

using Status = SecureBackend::Status;

// ---- KeyFileBackend --------------------------------------------------------

KeyFileBackend::KeyFileBackend(std::string path) : path_(std::move(path)) {}

bool KeyFileBackend::exists() const {
    std::error_code ec;
    return std::filesystem::exists(path_, ec);
}

// A missing file is an empty set of entries, so the first write can create it. nullopt means the
// file is there but cannot be used; write() and remove() then stop before save(), which leaves its
// content alone.
std::optional<std::map<std::string, std::string>> KeyFileBackend::load(std::string* error) const {
    std::map<std::string, std::string> out;
    if (!exists()) return out;
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in && !in.eof()) {
        *error = "cannot read " + path_;
        return std::nullopt;
    }
    // With exceptions off, bad or empty text gives a discarded value, which is no object either,
    // so it takes the same exit as valid JSON like [1].
    auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (!json.is_object()) {
        *error = path_ + " is not a JSON object";
        return std::nullopt;
    }
    for (const auto& [k, v] : json.items())
        if (v.is_string()) out[k] = v.get<std::string>();
    return out;
}

// Replaces the whole file. Callers hold mutex_, which keeps two saves of this object off the same
// temporary file.
bool KeyFileBackend::save(const std::map<std::string, std::string>& entries, std::string* error) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [k, v] : entries)
        json[k] = v;
    // dump() throws on text that is not valid UTF-8, so keys and values have to be UTF-8.
    const std::string text = json.dump();
#if defined(_WIN32)
    QSaveFile file(QString::fromStdString(path_));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.commit()) {
        *error = file.errorString().toStdString();
        return false;
    }
    return true;
#else
    // Created 0600 from the first byte on, then renamed over the old file,
    // so the secrets are never readable by others nor half written.
    const std::string tmp = path_ + ".tmp";
    ::unlink(tmp.c_str());
    // The mode applies only when open() creates the file; O_EXCL makes it fail if the name is
    // taken, so the mode of an existing file is never inherited.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = std::string("cannot create key file: ") + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        // write() may take less than asked: with 100 bytes and 60 taken, the next round sends 40
        // from offset 60.
        const auto n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so that the real name does not come to stand for data that is not
    // yet on disk.
    const bool ok = done == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), path_.c_str()) != 0) {
        *error = std::string("cannot write key file: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
#endif
}

SecureBackend::Result KeyFileBackend::read(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::string error;
    auto entries = load(&error);
    if (!entries) return {Status::Failed, {}, error};
    auto it = entries->find(key);
    if (it == entries->end()) return {Status::NotFound, {}, {}};
    return {Status::Ok, it->second, {}};
}

SecureBackend::Result KeyFileBackend::write(const std::string& key, const std::string& value) {
    // One lock covers load and save; otherwise two writes through this object could both load the
    // old entries, and the later save would lose the other's key.
    std::lock_guard lock(mutex_);
    std::string error;
    auto entries = load(&error);
    if (!entries) return {Status::Failed, {}, error};
    (*entries)[key] = value;
    if (!save(*entries, &error)) return {Status::Failed, {}, error};
    return {Status::Ok, {}, {}};
}

SecureBackend::Result KeyFileBackend::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::string error;
    auto entries = load(&error);
    if (!entries) return {Status::Failed, {}, error};
    // Removing an absent key succeeds without rewriting the file.
    if (entries->erase(key) == 0) return {Status::Ok, {}, {}};
    if (!save(*entries, &error)) return {Status::Failed, {}, error};
    return {Status::Ok, {}, {}};
}

// ---- FakeSecureBackend -----------------------------------------------------

SecureBackend::Result FakeSecureBackend::read(const std::string& key) {
    if (unavailable) return {Status::Unavailable, {}, "no backend"};
    if (failReads) return {Status::Failed, {}, "read refused"};
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return {Status::NotFound, {}, {}};
    return {Status::Ok, it->second, {}};
}

SecureBackend::Result FakeSecureBackend::write(const std::string& key, const std::string& value) {
    if (unavailable) return {Status::Unavailable, {}, "no backend"};
    if (failWrites) return {Status::Failed, {}, "write refused"};
    // Dropped writes count too and still report Ok, so only reading back shows the loss, as
    // SecureProp::readMovingFromPrefs() does.
    ++writes;
    if (dropWrites) return {Status::Ok, {}, {}};
    std::lock_guard lock(mutex_);
    entries_[key] = value;
    return {Status::Ok, {}, {}};
}

SecureBackend::Result FakeSecureBackend::remove(const std::string& key) {
    if (unavailable) return {Status::Unavailable, {}, "no backend"};
    std::lock_guard lock(mutex_);
    entries_.erase(key);
    return {Status::Ok, {}, {}};
}

std::map<std::string, std::string> FakeSecureBackend::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// ---- SecureStore -----------------------------------------------------------

namespace {
void warn(std::string_view op, const std::string& key, const std::string& error) {
    log::Logger::app().warning("SecureStore." + std::string(op) + "(\"" + key + "\") error: " + error);
}
} // namespace

SecureStore& SecureStore::shared() {
    static SecureStore instance;
    return instance;
}

void SecureStore::init(std::unique_ptr<SecureBackend> primary, std::string fallbackPath) {
    // Copies the path, so this has to come before fallbackPath is moved from below.
    auto fallback = std::make_shared<KeyFileBackend>(fallbackPath);
    std::lock_guard lock(mutex_);
    primary_ = std::move(primary);
    fallbackPath_ = std::move(fallbackPath);
    fallback_ = std::move(fallback);
    // A new primary gets its chance even if the earlier one was unavailable.
    usingFallback_ = false;
}

void SecureStore::initDefault(const std::string& dataDir) {
    init(makeKeychainBackend(), (std::filesystem::path(dataDir) / fallbackFileName).string());
}

std::string SecureStore::fallbackPath() const {
    std::lock_guard lock(mutex_);
    return fallbackPath_;
}

// Hands out copies, so a backend call runs with mutex_ free and keeps its backends alive if init()
// replaces them meanwhile.
SecureStore::Backends SecureStore::backends() const {
    std::lock_guard lock(mutex_);
    return {primary_, fallback_, fallbackPath_};
}

void SecureStore::switchToFallback(const Backends& b, const std::string& why) {
    // exchange() returns the earlier value, so the warning is logged once per init() even when
    // several threads get here.
    if (!usingFallback_.exchange(true))
        log::Logger::app().warning("No secure credential store on this system; secrets are kept in " +
                                       b.fallbackPath + ", readable only by this user",
                                   why);
}

// Absence and failure stay apart: a key found nowhere leaves value empty and failed false, while a
// backend error sets failed.
SecureStore::Lookup SecureStore::lookup(const std::string& key) {
    Lookup out;
    const auto b = backends();
    if (!b.primary) {
        warn("read", key, "not initialized");
        out.failed = true;
        out.platformReachable = false;
        out.problem = "not initialized";
        return out;
    }
    if (!usingFallback_) {
        auto r = b.primary->read(key);
        if (r.status == Status::Ok) {
            out.value = std::move(r.value);
            return out;
        }
        // A failing platform store is not the same as an empty one, so the key file is not asked
        // and the caller learns of the failure.
        if (r.status == Status::Failed) {
            warn("read", key, r.error);
            out.failed = true;
            out.platformReachable = false;
            out.problem = r.error;
            return out;
        }
        if (r.status == Status::Unavailable) {
            switchToFallback(b, r.error);
            out.platformReachable = false;
            out.problem = r.error;
        } else if (!b.fallback->exists()) {
            // NotFound: a value kept in the key file while the platform store
            // was missing must still be found once it is back.
            return out;
        }
    } else {
        out.platformReachable = false;
        out.problem = "no secure credential store on this system";
    }
    auto r = b.fallback->read(key);
    if (r.status == Status::Ok) {
        out.value = std::move(r.value);
    } else if (r.status == Status::Failed) {
        warn("read", key, r.error);
        out.failed = true;
        out.problem = r.error;
    }
    return out;
}

std::optional<std::string> SecureStore::read(const std::string& key, bool* failed) {
    auto found = lookup(key);
    if (failed) *failed = found.failed;
    return std::move(found.value);
}

// Reads the key file alone, without asking the platform store or changing usingFallback_; an
// uninitialized store gives nullopt.
std::optional<std::string> SecureStore::readKeyFile(const std::string& key) {
    const auto b = backends();
    if (!b.fallback || !b.fallback->exists()) return std::nullopt;
    auto r = b.fallback->read(key);
    if (r.status == Status::Ok) return std::move(r.value);
    if (r.status == Status::Failed) warn("read", key, r.error);
    return std::nullopt;
}

bool SecureStore::write(const std::string& key, const std::string& value) {
    const auto b = backends();
    if (!b.primary) {
        warn("write", key, "not initialized");
        return false;
    }
    if (!usingFallback_) {
        auto r = b.primary->write(key, value);
        if (r.status == Status::Ok) {
            // One copy only: drop an older key-file copy of the same secret.
            if (b.fallback->exists()) b.fallback->remove(key);
            return true;
        }
        // Only a missing platform store leads to the key file; a refused write is reported as
        // false.
        if (r.status != Status::Unavailable) {
            warn("write", key, r.error);
            return false;
        }
        switchToFallback(b, r.error);
    }
    auto r = b.fallback->write(key, value);
    if (r.status != Status::Ok) warn("write", key, r.error);
    return r.status == Status::Ok;
}

bool SecureStore::remove(const std::string& key) {
    const auto b = backends();
    if (!b.primary) {
        warn("remove", key, "not initialized");
        return false;
    }
    // A failure in one place does not stop the removal in the other, but the result is false.
    bool ok = true;
    if (!usingFallback_) {
        auto r = b.primary->remove(key);
        if (r.status == Status::Unavailable)
            switchToFallback(b, r.error);
        else if (r.status != Status::Ok && r.status != Status::NotFound) {
            warn("remove", key, r.error);
            ok = false;
        }
    }
    // A copy left in the key file would come back, since lookup() reads it when the platform store
    // has no entry.
    if (b.fallback->exists()) {
        auto r = b.fallback->remove(key);
        if (r.status != Status::Ok) {
            warn("remove", key, r.error);
            ok = false;
        }
    }
    return ok;
}

} // namespace corvane::store
