#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Secrets (the box key, the WebDAV and backup passwords) in the platform's
// credential store, through a small back-end interface so tests can use a
// fake. Calls block until the back end answers; start-up awaits them.
namespace corvane::store {

class SecureBackend {
public:
    enum class Status {
        Ok,
        NotFound,
        // No credential store on this system (headless Linux without a
        // Secret Service): the key-file fallback takes over.
        Unavailable,
        // The store exists but refused or failed this call.
        Failed,
    };
    struct Result {
        Status status = Status::Failed;
        std::string value;  // read: the secret when Ok
        std::string error;  // never contains the secret
        int nativeCode = 0; // the back end's own error code (qtkeychain's Error)
    };

    virtual ~SecureBackend() = default;
    virtual Result read(const std::string& key) = 0;
    virtual Result write(const std::string& key, const std::string& value) = 0;
    virtual Result remove(const std::string& key) = 0;
};

// The platform store through qtkeychain, service "Corvane". Runs each job in
// a local event loop on the calling thread (needs a QCoreApplication).
std::unique_ptr<SecureBackend> makeKeychainBackend();

// A JSON object of key → secret in one file readable only by the user
// (0600), replaced atomically on every write.
class KeyFileBackend : public SecureBackend {
public:
    explicit KeyFileBackend(std::string path);
    Result read(const std::string& key) override;
    Result write(const std::string& key, const std::string& value) override;
    Result remove(const std::string& key) override;
    const std::string& path() const { return path_; }
    bool exists() const;

private:
    std::optional<std::map<std::string, std::string>> load(std::string* error) const;
    bool save(const std::map<std::string, std::string>& entries, std::string* error);
    std::string path_;
    std::mutex mutex_;
};

// In-memory back end for tests; can pretend to be unavailable or failing.
class FakeSecureBackend : public SecureBackend {
public:
    Result read(const std::string& key) override;
    Result write(const std::string& key, const std::string& value) override;
    Result remove(const std::string& key) override;

    std::map<std::string, std::string> entries() const;
    std::atomic<int> writes{0};
    std::atomic<bool> unavailable{false};
    std::atomic<bool> failReads{false};
    std::atomic<bool> failWrites{false};
    // Writes report success but are not kept (a store that loses data).
    std::atomic<bool> dropWrites{false};

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> entries_;
};

class SecureStore {
public:
    static constexpr const char* fallbackFileName = "secure_store.json";

    static SecureStore& shared();

    // The primary back end and the key file used when it is unavailable.
    void init(std::unique_ptr<SecureBackend> primary, std::string fallbackPath);
    // The qtkeychain back end with the fallback file in dataDir.
    void initDefault(const std::string& dataDir);

    struct Lookup {
        std::optional<std::string> value;
        // A store answered with an error: the value may exist but is not
        // readable now (as opposed to absent).
        bool failed = false;
        // False when the platform store could not be asked (none on this
        // system, no session bus, locked) and the key file answered instead.
        bool platformReachable = true;
        // Why the platform store or the key file failed; never a secret.
        std::string problem;
    };
    Lookup lookup(const std::string& key);

    // The secret, nullopt when absent. On error: nullopt, and `failed`
    // (when given) is set so callers can tell "absent" from "unreadable".
    std::optional<std::string> read(const std::string& key, bool* failed = nullptr);
    // The key file's copy alone, without asking the platform store.
    std::optional<std::string> readKeyFile(const std::string& key);
    bool write(const std::string& key, const std::string& value);
    bool remove(const std::string& key);

    // True once the platform store was found missing and secrets go to the
    // key file; the settings screen shows it.
    bool usingFallback() const { return usingFallback_.load(); }
    std::string fallbackPath() const;

private:
    struct Backends {
        std::shared_ptr<SecureBackend> primary;
        std::shared_ptr<KeyFileBackend> fallback;
        std::string fallbackPath;
    };
    // A copy taken under the lock. The back-end calls run without it: the
    // platform store answers through a nested event loop, where a timer may
    // ask for another secret on the same thread.
    Backends backends() const;
    void switchToFallback(const Backends& b, const std::string& why);

    mutable std::mutex mutex_;
    std::shared_ptr<SecureBackend> primary_;
    std::shared_ptr<KeyFileBackend> fallback_;
    std::string fallbackPath_;
    std::atomic<bool> usingFallback_{false};
};

// One value of the secure store.
class SecureProp {
public:
    explicit SecureProp(std::string key) : key_(std::move(key)) {}
    const std::string& key() const { return key_; }
    std::optional<std::string> read() const { return SecureStore::shared().read(key_); }
    // As read(), for secrets that earlier versions kept in the preferences
    // under the same name: a value found there is copied here and removed
    // from the preferences once the copy reads back the same.
    std::optional<std::string> readMovingFromPrefs() const;
    bool write(const std::string& value) const { return SecureStore::shared().write(key_, value); }
    bool remove() const { return SecureStore::shared().remove(key_); }

private:
    std::string key_;
};

} // namespace corvane::store
