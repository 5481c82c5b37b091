// A Proxmox VE host's resource list is the host's own text: any answer ends
// in a listing (with bad entries skipped) or a refusal, and a second parse
// merged with the first keeps every record. Seeds: tests/corpus/pve/.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "core/pve/pve_res.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const corvane::PveRes first = corvane::PveRes::parseAnswer(text);
        const corvane::PveRes again = corvane::PveRes::parseAnswer(text, &first);
        if (again.size() != first.size()) std::abort();
        for (std::size_t i = 0; i < again.size(); ++i)
            (void)std::visit([](auto* r) { return r->id.size(); }, again.at(i));
        (void)corvane::pveVersionLow(std::string(text.substr(0, 32)));
    } catch (const std::exception&) {
    }
    return 0;
}
