#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/backup/mergeable.h"
#include "core/server/spi.h"
#include "core/snippet/snippet.h"

// The steps of making and restoring backups that the backup screen and the
// command line share. Dialogs stay with the caller: the password question is
// a callback, errors come back as values.
namespace corvane {

// Asks the user for the backup password. nullopt: the user cancelled.
// `hintTextId` names the hint shown above the input ("backupEncrypted").
using PasswordQuestion = std::function<std::optional<std::string>(std::string_view hintTextId)>;
// Shown to the user between two questions (a wrong password, say).
using ErrorNotice = std::function<void(const std::exception& error)>;

class BackupService {
public:
    // The stored backup password; nullopt when none or empty.
    static std::optional<std::string> storedPassword();

    // Writes the default backup file (encrypted when `password` is given
    // and not empty) and gives its path. Throws BackupError.
    static std::string backup(const std::optional<std::string>& password);

    // Reads a backup text as the restore flow does: a plain text directly;
    // an envelope with the stored password first, then with each password
    // the question gives until one opens it or the user cancels (nullopt).
    // Every failed read is handed to `notice`; a plain text that fails ends
    // the flow after the notice.
    static std::optional<ReadBackup> readForRestore(std::string_view text, const PasswordQuestion& ask,
                                                    const ErrorNotice& notice);

    // readForRestore, then `confirm` with the backup's display date; on yes
    // the backup wins everywhere (merge with force). False when nothing was
    // restored (cancelled, unreadable, declined). Throws BackupError when the
    // stores refused the write (they are unchanged).
    static bool restoreFromText(std::string_view text, const PasswordQuestion& ask, const ErrorNotice& notice,
                                const std::function<bool(const std::string& dateText)>& confirm);

    // Bulk imports: a preview names what would be replaced before anything
    // is written; apply writes all records in one transaction or none.
    struct ServerImport {
        std::vector<Spi> servers;
        // Names of the stored servers the import would replace (same id).
        std::vector<std::string> replaced;
    };
    // Throws on text that is not a JSON array of server records.
    static ServerImport previewServers(std::string_view text);
    static bool applyServers(const ServerImport& import);

    struct SnippetImport {
        std::vector<Snippet> snippets;
        std::vector<std::string> replaced; // names already stored
        std::vector<std::string> errors;   // per element that did not read
    };
    // Nothing is imported when any element fails (errors lists them).
    static SnippetImport previewSnippets(std::string_view text);
    static bool applySnippets(const SnippetImport& import);

    // The request headers of an import fetched from an address: every line
    // of `text` that splits at ':' into exactly two parts, each trimmed;
    // other lines are left out.
    static std::vector<std::pair<std::string, std::string>> importHeaders(std::string_view text);
};

} // namespace corvane
