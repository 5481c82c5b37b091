// What a server prints for the systemd page is taken as it comes: the unit
// file listing and the `systemctl show` output of any unit. Every unit kept
// has a name systemd would take and an Id of its name and type; the list is
// in display order; each listed file name is a valid unit name. Seeds:
// tests/corpus/systemd/show_*.txt (prefixed with "CorvaneSep\n").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/systemd/systemd_unit_x.h"

using namespace corvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto files = SystemdUnitX::sortUnitFiles(text);
    for (const auto* list : {&files.system, &files.user})
        for (const auto& name : *list)
            if (!SystemdUnitX::isUnitName(name)) std::abort();

    for (auto scope : {SystemdUnitScope::system, SystemdUnitScope::user}) {
        const auto units = SystemdUnitX::parseUnits(text, scope);
        for (std::size_t i = 0; i < units.size(); ++i) {
            const auto& u = units[i];
            if (u.scope != scope || u.name.empty()) std::abort();
            if (u.id.size() != u.name.size() + 1 + systemdUnitTypeName(u.type).size()) std::abort();
            if (u.id.compare(0, u.name.size(), u.name) != 0 || u.id[u.name.size()] != '.') std::abort();
            if (u.availableFuncs().empty() || u.getCmd(SystemdUnitFunc::status, false).empty()) std::abort();
            if (i > 0) {
                const auto& p = units[i - 1];
                const bool pIdle = p.state != SystemdUnitState::active;
                const bool uIdle = u.state != SystemdUnitState::active;
                if (pIdle > uIdle || (pIdle == uIdle && p.name > u.name)) std::abort();
            }
        }
    }
    return 0;
}
