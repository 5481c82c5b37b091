#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The answer of a WebDAV property query (a DAV: multistatus document).
namespace corvane::webdav {

struct DavEntry {
    std::string href; // as the server wrote it (percent-encoded path or URL)
    bool collection = false;
};

// Elements nested deeper than a multistatus ever is are refused.
inline constexpr int maxPropfindDepth = 32;
// Entries beyond this many are refused; a backup folder holds a handful.
inline constexpr std::size_t maxPropfindEntries = 100000;

// The responses of the document; nullopt when it is not well-formed XML,
// not a DAV: multistatus, or over the limits above.
std::optional<std::vector<DavEntry>> parsePropfind(std::string_view xml);

// The last path segment of an href, percent-decoded ("" for the folder
// itself when it ends in "/").
std::string hrefName(std::string_view href);

} // namespace corvane::webdav
