#include "status/windows_parser.h"

namespace corvane {

std::optional<std::vector<NetSpeedPart>> WindowsParser::parseNetwork(std::string_view, std::int64_t) {
    return std::nullopt;
}

std::optional<std::vector<SingleCpuCore>> WindowsParser::parseCpu(std::string_view, const Cpus&) {
    return std::nullopt;
}

std::optional<Memory> WindowsParser::parseMemory(std::string_view) {
    return std::nullopt;
}

std::optional<std::vector<Disk>> WindowsParser::parseDisks(std::string_view, std::vector<std::string>*) {
    return std::nullopt;
}

std::optional<std::string> WindowsParser::parseUpTime(std::string_view, std::vector<std::string>*) {
    return std::nullopt;
}

std::optional<std::vector<DiskIOPiece>> WindowsParser::parseDiskIO(std::string_view, std::int64_t) {
    return std::nullopt;
}

std::optional<std::vector<Battery>> WindowsParser::parseBatteries(std::string_view) {
    return std::nullopt;
}

std::optional<std::pair<std::string, std::string>> WindowsParser::parseTemperatures(std::string_view) {
    return std::nullopt;
}

} // namespace corvane
