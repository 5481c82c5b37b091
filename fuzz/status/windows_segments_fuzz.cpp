// Every Windows segment reader on the same arbitrary text, on top of a
// history that already holds a sample, so the accumulation paths run too.
// Seed with the segments of tests/corpus/synthetic/synthetic_windows_status*.txt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "status/metrics/temperature.h"
#include "status/windows_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> warnings;
    NetSpeed net;
    DiskIO io;
    for (std::int64_t t = 100; t <= 103; t += 3) {
        if (auto v = WindowsParser::parseNetwork(text, t, net); v && !v->empty()) net.update(*v);
        if (auto v = WindowsParser::parseDiskIO(text, t, io)) io.update(*v);
    }
    Cpus cpus;
    if (auto v = WindowsParser::parseCpu(text, cpus); v && !v->empty()) cpus.update(*v);
    (void)WindowsParser::parseMemory(text);
    (void)WindowsParser::parseDisks(text, &warnings);
    (void)WindowsParser::parseUpTime(text, &warnings, 1797300000);
    (void)WindowsParser::parseBatteries(text);
    if (auto t = WindowsParser::parseTemperatures(text)) {
        Temperatures temps;
        temps.parse(t->first, t->second);
    }
    return 0;
}
