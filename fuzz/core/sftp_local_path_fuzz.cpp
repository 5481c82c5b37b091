// Local paths of downloads are built from remote paths: whatever the server
// names, the result stays inside the server's folder of the files folder.
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/sftp/local_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view remote(reinterpret_cast<const char*>(data), size);
    const QString root = QStringLiteral("/files/u@h:22");
    const auto local = corvane::SftpLocalPaths::forRemote(QStringLiteral("/files"), "u@h:22", remote);
    if (local) {
        if (!(*local == root || local->startsWith(root + "/"))) std::abort();
        if (QDir::cleanPath(*local) != *local) std::abort();
    }
    return 0;
}
