#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Graphics cards as reported by nvidia-smi and amd-smi/rocm-smi.
namespace corvane {

struct NvidiaSmiMemProcess {
    std::int64_t pid = 0;
    std::string name;
    std::int64_t memory = 0; // MiB

    bool operator==(const NvidiaSmiMemProcess&) const = default;
};

struct NvidiaSmiMem {
    std::int64_t total = 0;
    std::int64_t used = 0;
    std::string unit = "MiB";
    std::vector<NvidiaSmiMemProcess> processes;

    bool operator==(const NvidiaSmiMem&) const = default;
};

struct NvidiaSmiItem {
    std::string name;
    std::int64_t temp = 0; // °C
    std::string power;     // draw + " / " + limit
    NvidiaSmiMem memory;
    std::int64_t percent = 0;  // GPU utilization
    std::int64_t fanSpeed = 0; // %

    bool operator==(const NvidiaSmiItem&) const = default;
};

struct AmdSmiMemProcess {
    std::int64_t pid = 0;
    std::string name;
    std::int64_t memory = 0;

    bool operator==(const AmdSmiMemProcess&) const = default;
};

struct AmdSmiMem {
    std::int64_t total = 0;
    std::int64_t used = 0;
    std::string unit = "MB";
    std::vector<AmdSmiMemProcess> processes;

    bool operator==(const AmdSmiMem&) const = default;
};

struct AmdSmiItem {
    std::string name;
    std::int64_t temp = 0;
    std::string power;
    AmdSmiMem memory;
    std::int64_t utilization = 0; // %
    std::int64_t fanSpeed = 0;
    std::int64_t clockSpeed = 0;

    bool operator==(const AmdSmiItem&) const = default;
};

struct NvidiaSmi {
    // The `nvidia` segment (nvidia-smi -q -x), cards in document order. None
    // for an empty segment or the Windows "NVIDIA driver not found" (no card:
    // the status keeps what it had, silently); throws std::invalid_argument
    // for any other text that is not XML.
    static std::optional<std::vector<NvidiaSmiItem>> fromXml(std::string_view text);
};

struct AmdSmi {
    // The `amd` segment. Never throws; anything unreadable gives no card.
    static std::vector<AmdSmiItem> fromJson(std::string_view text);
    // "N/A" when both are 0, "120W" without a cap, else "120W / 300W".
    static std::string _formatPower(std::int64_t draw, std::int64_t cap);
};

nlohmann::ordered_json toJson(const NvidiaSmiItem& item);
NvidiaSmiItem nvidiaSmiItemFromJson(const nlohmann::json& j);
nlohmann::ordered_json toJson(const AmdSmiItem& item);
AmdSmiItem amdSmiItemFromJson(const nlohmann::json& j);

} // namespace corvane
