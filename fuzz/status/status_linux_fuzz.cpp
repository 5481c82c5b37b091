// The whole Linux update on arbitrary output: cutting, every parser, two
// refreshes in a row (so the rate code runs), and the JSON form of the result.
// Seed with tests/corpus/linux.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "status/server_status.h"

namespace {
// Keeps the optimizer from dropping the work.
void keep(const std::string& s) {
    volatile std::size_t n = s.size();
    (void)n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    std::string_view output(reinterpret_cast<const char*>(data), size);
    OrderedTextMap custom;
    custom["load"] = "cat /proc/loadavg";
    ServerStatus st = InitStatus::status();
    StatusWarnings warnings;
    for (int i = 0; i < 2; ++i)
        st = getStatus({std::move(st), ScriptConstants::parseScriptOutput(output), SystemType::linux, custom},
                       &warnings, 1797300000 + i * 3);
    // The JSON form must take whatever the server printed (not UTF-8 either).
    keep(toJson(st).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return 0;
}
