// The NVIDIA XML and AMD JSON readers on arbitrary text.
// Seed with tests/corpus/synthetic/synthetic_nvidia_smi_* and synthetic_amd_smi_*.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "status/metrics/gpu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (auto cards = NvidiaSmi::fromXml(text))
            for (const auto& c : *cards)
                (void)toJson(c).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::invalid_argument&) {
        // Text that is not XML is reported by throwing; nothing else may escape.
    }
    for (const auto& c : AmdSmi::fromJson(text))
        (void)toJson(c).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
