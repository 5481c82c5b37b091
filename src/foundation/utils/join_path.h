#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "foundation/platform/pfs.h"

namespace corvane {

// b when a is empty, a when b is empty, else a + separator + b. The
// separator is the platform's unless given.
inline std::string joinPath(std::string_view a, std::string_view b,
                            std::string_view separator = Pfs::separator) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string joined;
    joined.reserve(a.size() + separator.size() + b.size());
    joined.append(a).append(separator).append(b);
    return joined;
}

inline QString
joinPath(const QString& a, const QString& b,
         const QString& separator = QString::fromLatin1(Pfs::separator.data(),
                                                        static_cast<qsizetype>(Pfs::separator.size()))) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + separator + b;
}

} // namespace corvane
