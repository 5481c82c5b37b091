#pragma once

#include "foundation/store/value.h"
#include "status/system_type.h"

// The box encoding of SystemType: one byte, linux 0, bsd 1, windows 2; any
// other byte reads as linux.
template <> struct corvane::store::StoreType<corvane::SystemType> {
    static constexpr std::uint8_t typeId = 9;
    static constexpr const char* name = "SystemType";
    static void write(Writer& w, SystemType t) { w.writeByte(static_cast<std::uint8_t>(t)); }
    static SystemType read(Reader& r) {
        switch (r.readByte()) {
        case 1:
            return SystemType::bsd;
        case 2:
            return SystemType::windows;
        default:
            return SystemType::linux;
        }
    }
};
