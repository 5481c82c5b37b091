#pragma once

#include <cstdint>

#include "foundation/store/value.h"

// Values the box store itself knows besides the plain kinds: a colour and a
// time of day. Their type ids sit far above the app's own records.
namespace corvane::store {

struct Color {
    std::uint32_t argb = 0;
    bool operator==(const Color&) const = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    bool operator==(const TimeOfDay&) const = default;
};

template <> struct StoreType<Color> {
    static constexpr std::uint8_t typeId = 200;
    static constexpr const char* name = "Color";
    static void write(Writer& w, const Color& c);
    static Color read(Reader& r);
};

template <> struct StoreType<TimeOfDay> {
    static constexpr std::uint8_t typeId = 201;
    static constexpr const char* name = "TimeOfDay";
    static void write(Writer& w, const TimeOfDay& t);
    static TimeOfDay read(Reader& r);
};

// Registers both unless their ids are taken already.
void registerBuiltinAdapters();

} // namespace corvane::store
