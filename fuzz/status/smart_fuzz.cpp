// The SMART segment reader on arbitrary text; it never throws.
// Seed with tests/corpus/synthetic/synthetic_smart_*.json and linux/linux_smart_*.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "status/metrics/smart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> warnings;
    for (const DiskSmart& d : DiskSmart::parse(text, &warnings)) {
        (void)d.ssdLifeLeft();
        (void)d.lifetimeWritesGiB();
        (void)toJson(d).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return 0;
}
