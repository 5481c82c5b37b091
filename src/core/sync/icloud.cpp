#include "core/backup/backup_error.h"
#include "core/sync/remote_storage.h"

namespace corvane {

// No cloud drive on this platform; the Apple build adds its own source.
namespace {
[[noreturn]] void unavailable() {
    throw BackupError("No remote storage available", "syncNoRemote");
}
} // namespace

bool ICloud::available() {
    return false;
}
RemoteStorage::Presence ICloud::exists(const std::string&) {
    unavailable();
}
std::string ICloud::download(const std::string&) {
    unavailable();
}
void ICloud::upload(const std::string&, const std::string&) {
    unavailable();
}
std::vector<std::string> ICloud::list() {
    unavailable();
}

} // namespace corvane
