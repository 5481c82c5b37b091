// Box entries come from a file that can be damaged or altered: decoding any
// bytes must end in a value or a StoreError, never in a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/store/value.h"

namespace {

// A record that nests values, so adapter reads are exercised too.
struct FuzzRecord {
    corvane::store::Value inner;
    bool operator==(const FuzzRecord&) const = default;
};

} // namespace

template <> struct corvane::store::StoreType<FuzzRecord> {
    static constexpr std::uint8_t typeId = 1;
    static constexpr const char* name = "FuzzRecord";
    static void write(Writer& w, const FuzzRecord& r) {
        w.beginRecord(1);
        w.writeField(0, r.inner);
    }
    static FuzzRecord read(Reader& r) {
        auto fields = r.readRecordFields();
        const Value* v = fieldOf(fields, 0);
        return {v ? *v : Value()};
    }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane::store;
    static const bool registered = Adapters::add<FuzzRecord>();
    (void)registered;
    try {
        const Value v = decodeValue(std::string_view(reinterpret_cast<const char*>(data), size));
        // What decodes must encode back to bytes that decode to the same value.
        if (!(decodeValue(encodeValue(v)) == v) && v == v) __builtin_trap();
    } catch (const StoreError&) {
    }
    return 0;
}
