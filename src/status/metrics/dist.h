#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Recognised distributions; the name is both the word searched for in the OS
// name and the word put into logo addresses.
enum class Dist {
    debian,
    ubuntu,
    centos,
    fedora,
    opensuse,
    kali,
    wrt,
    armbian,
    arch,
    alpine,
    rocky,
    deepin,
    coreelec
};

std::string_view distName(Dist d);

// The first distribution whose name occurs in the lower-cased text; iStoreOS
// counts as wrt. None when nothing matches.
std::optional<Dist> dist(std::string_view osName);

// The logo address of a server: its own address, else the app-wide setting,
// each used only when not empty; none with neither. "{DIST}" is replaced by the
// distribution recognised in `osName` (when one is), "{BRIGHT}" by "dark" or
// "light" after the theme; only the first occurrence of each.
std::optional<std::string> logoUrl(std::string_view serverLogoUrl, std::string_view settingLogoUrl,
                                   std::optional<std::string_view> osName, bool darkTheme);

} // namespace corvane
