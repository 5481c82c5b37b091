// Process tables come from servers: any text must parse or fail with
// std::invalid_argument, never crash, and every process listed must be one
// whose row held a PID and a command, in the order asked for.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/process/proc.h"
#include "core/process/proc_kill.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    if (size == 0) return 0;
    const ProcSortMode mode = ProcSortModeX::values[data[0] % ProcSortModeX::values.size()];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const PsResult r = PsResult::parse(text, mode);
        for (std::size_t i = 0; i < r.procs.size(); ++i) {
            const Proc& p = r.procs[i];
            if (p.command.empty()) __builtin_trap();
            if (i > 0 && mode == ProcSortMode::pid && r.procs[i - 1].pid > p.pid) __builtin_trap();
            (void)p.toJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            // What a kill would send: only valid PIDs, one quoted word for the command.
            try {
                (void)ProcKill::command(p.pid, p.command);
            } catch (const std::invalid_argument&) {
                if (ProcKill::validPid(p.pid) && p.command.find('\0') == std::string::npos) __builtin_trap();
            }
        }
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
