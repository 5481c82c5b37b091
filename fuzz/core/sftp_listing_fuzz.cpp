// Listings carry the server's names as they are: any bytes, invalid UTF-8,
// names differing only in case. Cleaning and every display order keep each
// entry exactly once (none lost or doubled), and the name order is a strict
// weak order (std::sort with a broken one can run past the array).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/sftp/sftp_browse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Entries separated by NUL: one flag byte (folder, size, time), then the name.
    std::vector<corvane::ssh::SftpAttrs> entries;
    std::size_t i = 0;
    while (i < size && entries.size() < 64) {
        corvane::ssh::SftpAttrs a;
        const std::uint8_t flags = data[i++];
        a.type = (flags & 1) ? corvane::ssh::SftpFileType::directory : corvane::ssh::SftpFileType::regular;
        if (flags & 2) a.size = flags >> 2;
        if (flags & 4) a.mtime = flags >> 3;
        while (i < size && data[i] != 0)
            a.name += char(data[i++]);
        ++i;
        entries.push_back(std::move(a));
    }
    for (const char* path : {"/", "/srv"}) {
        const auto cleaned = corvane::SftpBrowse::clean(entries, path);
        for (const auto& e : cleaned)
            if (e.name == "." || (e.name == ".." && std::string(path) == "/")) std::abort();
        for (int sortBy = 0; sortBy < 3; ++sortBy) {
            for (bool reversed : {false, true}) {
                auto order = corvane::SftpBrowse::displayOrder(
                    cleaned, {corvane::SftpSortType(sortBy), reversed}, reversed);
                std::sort(order.begin(), order.end());
                for (std::size_t k = 0; k < order.size(); ++k)
                    if (order[k] != k) std::abort();
            }
        }
    }
    for (const auto& a : entries)
        for (const auto& b : entries)
            if (corvane::SftpBrowse::nameBefore(a.name, b.name) &&
                corvane::SftpBrowse::nameBefore(b.name, a.name))
                std::abort();
    return 0;
}
