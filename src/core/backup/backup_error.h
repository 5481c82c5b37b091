#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// Every textId a BackupError carries; views look them up in the library's
// translation tables ("%1" there stands for the detail).
inline constexpr std::array<std::string_view, 8> backupErrorTextIds{
    "backupNoPassword", "backupInvalid",      "backupWriteFailed",    "backupRestoreRefused",
    "syncNoRemote",     "syncDownloadFailed", "syncRemoteUnreadable", "syncUploadFailed"};

// A backup that cannot be read, written or merged, or a sync run that
// stopped. what() is the English message; textId and detail give the same
// text through the translation tables.
class BackupError : public std::runtime_error {
public:
    BackupError(const std::string& message, std::string textId, std::string detail = {})
        : std::runtime_error(message), textId_(std::move(textId)), detail_(std::move(detail)) {}
    const std::string& textId() const { return textId_; }
    const std::string& detail() const { return detail_; }

private:
    std::string textId_;
    std::string detail_;
};

} // namespace corvane
