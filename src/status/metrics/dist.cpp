/*
 * Turns the free-text OS name of a server into a known distribution and uses it to complete the
 * address of the server's logo. logoUrl() picks the address, asks dist() for the distribution and
 * puts the word from distName() in place of the marker. Nothing is kept between calls.
 */
#include "status/metrics/dist.h"

#include "status/text_utils.h"

#include <array>

namespace corvane {

namespace {

// Search order of dist(): the first match wins, so a text naming both debian and ubuntu gives
// debian. A new enumerator must be added here too, or its name is not searched for.
constexpr std::array<Dist, 13> allDists = {
    Dist::debian,  Dist::ubuntu, Dist::centos, Dist::fedora, Dist::opensuse, Dist::kali,    Dist::wrt,
    Dist::armbian, Dist::arch,   Dist::alpine, Dist::rocky,  Dist::deepin,   Dist::coreelec};

void replaceFirst(std::string& s, std::string_view what, std::string_view with) {
    std::size_t pos = s.find(what);
    if (pos != s.npos) s.replace(pos, what.size(), with);
}

} // namespace

std::string_view distName(Dist d) {
    switch (d) {
    case Dist::debian:
        return "debian";
    case Dist::ubuntu:
        return "ubuntu";
    case Dist::centos:
        return "centos";
    case Dist::fedora:
        return "fedora";
    case Dist::opensuse:
        return "opensuse";
    case Dist::kali:
        return "kali";
    case Dist::wrt:
        return "wrt";
    case Dist::armbian:
        return "armbian";
    case Dist::arch:
        return "arch";
    case Dist::alpine:
        return "alpine";
    case Dist::rocky:
        return "rocky";
    case Dist::deepin:
        return "deepin";
    case Dist::coreelec:
        return "coreelec";
    }
    // Reached only by a value outside the enumerators.
    return "debian";
}

std::optional<Dist> dist(std::string_view osName) {
    std::string lower = text::toLower(osName);
    for (Dist d : allDists)
        if (text::contains(lower, distName(d))) return d;
    // iStoreOS is built on OpenWrt but does not say so in its name.
    if (text::contains(lower, "istoreos")) return Dist::wrt;
    return std::nullopt;
}

std::optional<std::string> logoUrl(std::string_view serverLogoUrl, std::string_view settingLogoUrl,
                                   std::optional<std::string_view> osName, bool darkTheme) {
    std::string url(!serverLogoUrl.empty() ? serverLogoUrl : settingLogoUrl);
    if (url.empty()) return std::nullopt;
    // When no distribution is recognised, "{DIST}" stays in the address unchanged.
    if (osName)
        if (auto d = dist(*osName)) replaceFirst(url, "{DIST}", distName(*d));
    replaceFirst(url, "{BRIGHT}", darkTheme ? "dark" : "light");
    return url;
}

} // namespace corvane
