#pragma once

#include <string_view>
#include <vector>

#include "core/snippet/snippet.h"

// Snippets brought in from a file: a JSON list of snippet records in their
// JSON form (one record alone counts as a list of one).
namespace corvane {

// Every snippet of `text`, all checked before any is returned. Throws
// json::RecordJsonError naming the entry (counted from 1) and the reason:
// not a record, a member of the wrong kind, an empty name or script, a name
// the store keeps for itself, or a name used by an earlier entry. Text that
// is not JSON, or nests deeper than a snippet list ever does, throws too.
std::vector<Snippet> readSnippetList(std::string_view text);

} // namespace corvane
