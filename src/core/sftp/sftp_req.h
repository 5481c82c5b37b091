#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/server/spi.h"

// What a transfer is asked to do, and the messages its worker sends back.
namespace corvane {

enum class SftpReqType { download, upload };

enum class SftpWorkerStatus { preparing, sshConnectted, loading, finished };

// Everything a worker needs to connect and copy; it reads no store.
struct SftpReq {
    Spi spi;
    std::string remotePath;
    std::string localPath;
    SftpReqType type = SftpReqType::download;
    std::optional<std::string> privateKey;
    std::optional<Spi> jumpSpi;
    std::optional<std::string> jumpPrivateKey;
    // A folder with everything below it (symbolic links and special files
    // are left out); a plain file either way.
    bool recursive = false;

    // The key texts and the jump record from the stores (call on the UI
    // thread). A server key that is not stored throws SSHErr kind
    // noPrivateKey ("key [<id>] not found"); a missing jump record or jump
    // key is left out.
    static SftpReq make(const Spi& spi, std::string remotePath, std::string localPath, SftpReqType type,
                        bool recursive = false);
};

// Bytes copied so far of all the transfer's files, after each block.
struct SftpProgress {
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    double percent() const { return total == 0 ? 100.0 : 100.0 * double(done) / double(total); }
};

struct SftpWorkerError {
    std::string message;
};

// In order: preparing, sshConnectted, the size in bytes, loading, progress
// after each block, the time spent, finished; an error instead of whatever
// was still to come.
using SftpWorkerEvent =
    std::variant<SftpWorkerStatus, std::uint64_t, SftpProgress, std::chrono::milliseconds, SftpWorkerError>;

} // namespace corvane
