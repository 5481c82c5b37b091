// The whole Windows update on arbitrary output, two refreshes in a row.
// Seed with tests/corpus/synthetic/synthetic_windows_status*.txt.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "status/server_status.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    std::string_view output(reinterpret_cast<const char*>(data), size);
    ServerStatus st = InitStatus::status();
    st.system = SystemType::windows;
    StatusWarnings warnings;
    for (int i = 0; i < 2; ++i)
        st = getStatus({std::move(st), ScriptConstants::parseScriptOutput(output), SystemType::windows, {}},
                       &warnings, 1797300000 + i * 3);
    return 0;
}
