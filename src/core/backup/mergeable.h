#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/store/box_database.h"

namespace corvane {

namespace store {
class HiveStore;
}

// What a merge changed.
struct MergeCounts {
    int written = 0;
    int deleted = 0;
    bool operator==(const MergeCounts&) const = default;
};

// A backup document that merges into the app's six box stores. Every merge
// builds all of its writes first and commits them in ONE transaction of the
// box database: a document that fails half-way, or a database that refuses
// the write, leaves every store as it was. The after-merge listeners (the
// providers' reloads) run only after the commit.
class Mergeable {
public:
    virtual ~Mergeable() = default;

    // Throws BackupError when nothing could be written (nothing was).
    virtual MergeCounts merge(bool force = false) const = 0;
    // Non-internal entries per section, in document order, for a summary
    // that shows no content.
    virtual std::vector<std::pair<std::string, std::size_t>> sectionCounts() const = 0;
    // Milliseconds since the epoch when known (version 2), else nullopt.
    virtual std::optional<std::int64_t> dateMs() const = 0;

    // Adds the writes that merge `section` into `store` to `batch` (read
    // from the store as it is now; a key another process changes before the
    // commit keeps that change). Key by key by change time; see the .cpp.
    static void mergeStore(const nlohmann::ordered_json& section, bool force, store::HiveStore& store,
                           store::BoxBatch& batch, MergeCounts& counts);

    using Listener = std::function<void()>;
    // Called on the merging thread after every committed merge; providers
    // reload from the stores here.
    static int addAfterMergeListener(Listener listener);
    static void removeAfterMergeListener(int id);

protected:
    // Commits the batch (through any of the stores: they share one
    // database), then tells the listeners. Throws BackupError when refused.
    static void commitMerge(const store::BoxBatch& batch);
    static void notifyMerged();
};

// A backup text read by MergeableUtils::fromJsonString.
struct ReadBackup {
    std::shared_ptr<const Mergeable> document;
    // The time shown to the user: version 2 as local "HH:MM:SS", version 1
    // its own date text.
    std::string dateText;
};

class MergeableUtils {
public:
    // Version 2 (decrypted with `password` when the text is an envelope),
    // else version 1; throws the version 1 error when neither reads.
    static ReadBackup fromJsonString(std::string_view text, const std::optional<std::string>& password = {});
};

namespace backup_json {
// Backup texts larger than this are refused before parsing.
inline constexpr std::size_t maxTextBytes = 256u * 1024 * 1024;
// Deeper nesting than any record has; refused while parsing, so converting
// the values later never recurses far.
inline constexpr int maxDepth = 48;
// Parses JSON text with the limits above; throws BackupError.
nlohmann::ordered_json parse(std::string_view text);
// Equal as JSON, whatever the order of object members.
bool sameJson(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b);
} // namespace backup_json

} // namespace corvane
