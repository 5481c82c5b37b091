// The container readers on arbitrary engine output: the first byte picks the
// engine, the rest is one part of the combined run (version, containers,
// stats, images) as each reader gets it; the stats are laid over the
// containers read from the same text. Refusals are exceptions; nothing may
// crash, hang or recurse without bound.
// Seed with tests/corpus/container/*/ (each file with a leading "d" or "p").

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "core/container/container_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    if (size == 0) return 0;
    const ContainerType type = (data[0] & 1) ? ContainerType::podman : ContainerType::docker;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    (void)ContainerX::isNotInstalled(text);
    (void)ContainerX::segments(text);
    try {
        (void)ContainerX::parseVersion(text);
    } catch (const std::exception&) {
    }
    try {
        (void)ContainerX::parseImages(type, text);
    } catch (const std::exception&) {
    }
    try {
        auto items = ContainerX::parsePs(type, text);
        ContainerX::applyStats(text, items);
    } catch (const std::exception&) {
    }
    return 0;
}
