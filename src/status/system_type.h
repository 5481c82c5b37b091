#pragma once

#include <optional>
#include <string_view>

// GNU dialects (-std=gnu++20) predefine `linux` as a macro; the tree builds
// with extensions off so the enumerator keeps its name.
// moc takes its predefined macros from the compiler's default (GNU) mode.
#if defined(Q_MOC_RUN) && defined(linux)
#undef linux
#endif
#if defined(linux)
#error "build with -std=c++20 (CMAKE_CXX_EXTENSIONS OFF): linux is a macro in GNU mode"
#endif

// The remote system family. BSD covers the BSDs and macOS.
namespace corvane {

enum class SystemType { linux = 0, bsd = 1, windows = 2 };

// "linux", "bsd", "windows": the JSON and settings form.
constexpr std::string_view systemTypeName(SystemType t) {
    switch (t) {
    case SystemType::bsd: return "bsd";
    case SystemType::windows: return "windows";
    case SystemType::linux: break;
    }
    return "linux";
}

constexpr std::optional<SystemType> systemTypeFromName(std::string_view name) {
    if (name == "linux") return SystemType::linux;
    if (name == "bsd") return SystemType::bsd;
    if (name == "windows") return SystemType::windows;
    return std::nullopt;
}

// "Linux", "BSD", "Windows": how the family is shown to the user.
constexpr std::string_view systemTypeDisplayName(SystemType t) {
    switch (t) {
    case SystemType::bsd: return "BSD";
    case SystemType::windows: return "Windows";
    case SystemType::linux: break;
    }
    return "Linux";
}

} // namespace corvane
