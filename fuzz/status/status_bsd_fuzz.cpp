// The whole BSD/macOS update on arbitrary output, two refreshes in a row.
// Seed with tests/corpus/synthetic/synthetic_bsd_status_*.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "status/server_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    std::string_view output(reinterpret_cast<const char*>(data), size);
    ServerStatus st = InitStatus::status();
    st.system = SystemType::bsd;
    StatusWarnings warnings;
    for (int i = 0; i < 2; ++i)
        st = getStatus({std::move(st), ScriptConstants::parseScriptOutput(output), SystemType::bsd, {}},
                       &warnings, 1797300000 + i * 3);
    return 0;
}
