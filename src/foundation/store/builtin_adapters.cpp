/*
 * Turns colours and times of day into store values and back, rejecting with StoreError any stored
 * number outside the type's range.
 */
#include "foundation/store/builtin_adapters.h"

namespace corvane::store {

void StoreType<Color>::write(Writer& w, const Color& c) {
    w.writeValue(Value(static_cast<std::int64_t>(c.argb)));
}

Color StoreType<Color>::read(Reader& r) {
    const Value v = r.readValue();
    const auto* n = v.as<std::int64_t>();
    // The range check has to come before the cast, which would quietly drop the upper bits:
    // 0x100000000 would read back as 0.
    if (!n || *n < 0 || *n > 0xFFFFFFFFLL) throw StoreError("Color: not a 32-bit ARGB value");
    return Color{static_cast<std::uint32_t>(*n)};
}

void StoreType<TimeOfDay>::write(Writer& w, const TimeOfDay& t) {
    w.beginRecord(2);
    w.writeField(0, Value(t.hour));
    w.writeField(1, Value(t.minute));
}

TimeOfDay StoreType<TimeOfDay>::read(Reader& r) {
    const auto fields = r.readRecordFields();
    const auto* h = fieldOf(fields, 0);
    const auto* m = fieldOf(fields, 1);
    const auto* hour = h ? h->as<std::int64_t>() : nullptr;
    // A field that is absent or not an integer leaves a null pointer here, which the test below
    // catches before dereferencing it.
    const auto* minute = m ? m->as<std::int64_t>() : nullptr;
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        throw StoreError("TimeOfDay: bad hour or minute");
    return TimeOfDay{static_cast<int>(*hour), static_cast<int>(*minute)};
}

void registerBuiltinAdapters() {
    Adapters::add<Color>();
    Adapters::add<TimeOfDay>();
}

} // namespace corvane::store
