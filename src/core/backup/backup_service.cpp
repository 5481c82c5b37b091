/*
 * Writes and restores backups, and imports servers, snippets and header lines from text. A restore
 * reads the text into a document, asks for confirmation and only then merges it. Server and
 * snippet imports come in two steps: a preview parses the text and names the stored records it
 * would replace, and the matching apply call writes what the preview holds. The records live in
 * the shared Stores, which must be ready before those steps; the header import works on its text
 * alone.
 */
#include "core/backup/backup_service.h"

#include <set>

#include "core/backup/backup_error.h"
#include "core/backup/backup_v2.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_list_json.h"
#include "core/snippet/snippet_store.h"
#include "core/store/json_read.h"
#include "core/store/stores.h"
#include "foundation/logger/logger.h"
#include "foundation/utils/cryptor.h"

namespace corvane {

namespace {

// More servers than anyone keeps; refused before parsing.
constexpr std::size_t maxImportBytes = 16 * 1024 * 1024;

} // namespace

// An empty stored password counts as none, so a restore goes straight to asking.
std::optional<std::string> BackupService::storedPassword() {
    auto value = Stores::setting().backupasswd.read();
    if (!value || value->empty()) return std::nullopt;
    return value;
}

std::string BackupService::backup(const std::optional<std::string>& password) {
    return BackupV2::backup(std::nullopt, password);
}

std::optional<ReadBackup> BackupService::readForRestore(std::string_view text, const PasswordQuestion& ask,
                                                        const ErrorNotice& notice) {
    // Plain text gets one attempt, since no password could change the result; a failure is passed
    // to notice and ends the restore.
    if (!Cryptor::isEncrypted(text)) {
        try {
            return MergeableUtils::fromJsonString(text);
        } catch (const std::exception& e) {
            notice(e);
            return std::nullopt;
        }
    }
    // Only version 2 is ever encrypted: its error (a wrong password, say)
    // is the one worth showing, not version 1's reading of Base64.
    auto readEncrypted = [&](const std::string& password) {
        auto doc = std::make_shared<BackupV2>(BackupV2::fromJsonString(text, password));
        // Copied out before doc is moved into the result, as doc is null after that.
        std::string date = doc->displayDate();
        return ReadBackup{std::move(doc), std::move(date)};
    };
    // The stored password is tried before the user is asked. If it fails, notice is told and the
    // loop below takes over.
    if (auto stored = storedPassword()) {
        try {
            return readEncrypted(*stored);
        } catch (const std::exception& e) {
            notice(e);
        }
    }
    // Wrong passwords never end the restore: ask again until the user stops.
    while (auto typed = ask("backupEncrypted")) {
        try {
            return readEncrypted(*typed);
        } catch (const std::exception& e) {
            notice(e);
        }
    }
    // Reached when ask returns no value. An empty string is a value and would be tried as a
    // password.
    return std::nullopt;
}

bool BackupService::restoreFromText(std::string_view text, const PasswordQuestion& ask,
                                    const ErrorNotice& notice,
                                    const std::function<bool(const std::string& dateText)>& confirm) {
    auto read = readForRestore(text, ask, notice);
    // confirm is called only for a backup that could be read. False therefore covers both an
    // unreadable backup and a refusal, with nothing merged in either case.
    if (!read || !confirm(read->dateText)) return false;
    // No try surrounds the merge, so an exception from it reaches the caller.
    read->document->merge(true);
    return true;
}

BackupService::ServerImport BackupService::previewServers(std::string_view text) {
    // The limit is 16 * 1024 * 1024 = 16,777,216 bytes; a text of exactly that size is still
    // parsed.
    if (text.size() > maxImportBytes) throw json::RecordJsonError("larger than 16 MB");
    const auto json = backup_json::parse(text);
    if (!json.is_array()) throw json::RecordJsonError("not a list of servers");
    ServerImport out;
    std::set<std::string> ids;
    for (const auto& element : json) {
        // An exception for one element leaves the function, so a list is previewed as a whole or
        // not at all.
        Spi spi = Spi::fromJson(element);
        // One record per id: a list naming an id twice keeps the first.
        if (!ids.insert(spi.id).second) continue;
        out.servers.push_back(std::move(spi));
    }
    auto& store = Stores::server();
    for (const Spi& spi : out.servers) {
        // A stored record that reads as a server is listed by name. One that is present but does
        // not read as a server is listed by its id, so the user still learns that it would be
        // replaced.
        if (auto stored = store.get<Spi>(spi.id))
            out.replaced.push_back(stored->name);
        else if (store.getRaw(spi.id))
            out.replaced.push_back(spi.id);
    }
    return out;
}

bool BackupService::applyServers(const ServerImport& import) {
    std::vector<std::pair<std::string, store::Value>> entries;
    for (const Spi& spi : import.servers)
        entries.emplace_back(spi.id, store::Value::of(spi));
    // All entries go to the store in a single call, whose result is returned.
    return Stores::server().setAllStamped(entries, true);
}

BackupService::SnippetImport BackupService::previewSnippets(std::string_view text) {
    SnippetImport out;
    // Unlike the server preview, a failure is returned in errors rather than thrown, with the
    // snippets cleared.
    try {
        out.snippets = readSnippetList(text);
    } catch (const std::exception& e) {
        out.errors.emplace_back(e.what());
        out.snippets.clear();
        return out;
    }
    for (const Snippet& s : out.snippets)
        if (Stores::snippet().have(s)) out.replaced.push_back(s.name);
    return out;
}

bool BackupService::applySnippets(const SnippetImport& import) {
    // A preview that holds errors is refused before the store is touched.
    if (!import.errors.empty()) return false;
    return Stores::snippet().putAll(import.snippets, true);
}

// Reads one "name: value" pair per line and keeps the order and any repeated names. Lines without
// a colon or with more than one are skipped: "A: 1", "B" and "C: x:y" on three lines give only (A,
// 1).
std::vector<std::pair<std::string, std::string>> BackupService::importHeaders(std::string_view text) {
    auto trim = [](std::string_view v) {
        // Trimming "\r" lets text with CRLF line ends work, as lines are split at "\n" alone.
        const auto first = v.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) return std::string();
        const auto last = v.find_last_not_of(" \t\r");
        return std::string(v.substr(first, last - first + 1));
    };
    std::vector<std::pair<std::string, std::string>> out;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Without a further newline the line was the rest of the text, and emptying text ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || line.find(':', colon + 1) != std::string_view::npos) continue;
        std::string name = trim(line.substr(0, colon));
        // Only the name must be non-empty: "A:" is kept with an empty value, ": 1" is dropped.
        if (name.empty()) continue;
        out.emplace_back(std::move(name), trim(line.substr(colon + 1)));
    }
    return out;
}

} // namespace corvane
