#pragma once

#include <string>
#include <vector>

// A remote folder that keeps the backup file. Every call blocks the calling
// thread until the answer or its deadline, and throws BackupError with the
// reason on any failure (never the password).
namespace corvane {

class RemoteStorage {
public:
    enum class Presence { present, absent };

    virtual ~RemoteStorage() = default;
    // absent only when the store says so (404); any other failure throws.
    virtual Presence exists(const std::string& name) = 0;
    // The whole remote file.
    virtual std::string download(const std::string& name) = 0;
    // Replaces the remote file with `bytes`, in one step where the store
    // allows it.
    virtual void upload(const std::string& name, const std::string& bytes) = 0;
    // Names of the files (not folders) in the remote folder.
    virtual std::vector<std::string> list() = 0;
};

// The platform's cloud drive (Apple systems). Nothing on the other
// platforms: available() is false there and every call throws.
class ICloud : public RemoteStorage {
public:
    static bool available();
    Presence exists(const std::string& name) override;
    std::string download(const std::string& name) override;
    void upload(const std::string& name, const std::string& bytes) override;
    std::vector<std::string> list() override;
};

} // namespace corvane
