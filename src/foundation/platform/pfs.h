#pragma once

#include <string_view>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#if defined(linux)
#error "build with -std=c++20 (CMAKE_CXX_EXTENSIONS OFF): linux is a macro in GNU mode"
#endif

// The platform this build targets. It is fixed at compile time, so code that
// differs per platform branches on constants and the dead branch folds away.
namespace corvane {

enum class PfsType { android, ios, linux, macos, windows, web, unknown };

namespace Pfs {

inline constexpr PfsType type =
#if defined(__ANDROID__)
    PfsType::android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    PfsType::ios;
#else
    PfsType::macos;
#endif
#elif defined(__EMSCRIPTEN__)
    PfsType::web;
#elif defined(_WIN32)
    PfsType::windows;
#elif defined(__linux__)
    PfsType::linux;
#else
    PfsType::unknown;
#endif

inline constexpr bool isAndroid = type == PfsType::android;
inline constexpr bool isIOS = type == PfsType::ios;
inline constexpr bool isLinux = type == PfsType::linux;
inline constexpr bool isMacOS = type == PfsType::macos;
inline constexpr bool isWindows = type == PfsType::windows;
inline constexpr bool isWeb = type == PfsType::web;
inline constexpr bool isDesktop = isLinux || isMacOS || isWindows;
inline constexpr bool isMobile = isAndroid || isIOS;

// The path separator of this platform.
inline constexpr std::string_view separator = isWindows ? "\\" : "/";

} // namespace Pfs

} // namespace corvane
