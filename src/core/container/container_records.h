#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/container/container_type.h"
#include "foundation/model/err.h"

// What the container engine of a server reports: containers, images and
// the errors of reading them.
namespace corvane {

// The parts of the combined run, in the order they are printed.
enum class ContainerCmdType { version, ps, stats, images };

enum class ContainerErrType {
    unknown,
    notInstalled,
    invalidVersion,
    parsePs,
    parseImages,
    parseStats,
    segmentsNotMatch
};

std::string_view containerErrTypeName(ContainerErrType type);

// Printed as "ContainerErr<NotInstalled>: null" ("null" when there is no
// message).
class ContainerErr : public Err<ContainerErrType> {
public:
    explicit ContainerErr(ContainerErrType type, std::optional<std::string> message = std::nullopt);

    // The message as given (message() reads "null" when there is none).
    const std::optional<std::string>& detail() const { return detail_; }

    bool operator==(const ContainerErr& other) const {
        return type() == other.type() && detail_ == other.detail_;
    }

private:
    std::optional<std::string> detail_;
};

// One container. `kind` tells which engine listed it: Docker gives a status
// text, Podman the running flag and times.
struct ContainerPs {
    ContainerType kind = ContainerType::docker;
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> image;
    std::optional<std::string> state; // Docker's status text, e.g. "Up 3 hours"; none from Podman
    bool running = false;
    std::vector<std::string> command;      // Podman
    std::optional<std::int64_t> created;   // Podman, seconds since the epoch
    std::optional<std::int64_t> startedAt; // Podman, seconds since the epoch
    // Resource usage as display texts; none until stats were read.
    std::optional<std::string> cpu;
    std::optional<std::string> mem;
    std::optional<std::string> net;
    std::optional<std::string> disk;

    bool operator==(const ContainerPs&) const = default;
};

// One image.
struct ContainerImg {
    ContainerType kind = ContainerType::docker;
    std::optional<std::string> repository;
    std::optional<std::string> tag;
    std::string id;
    std::optional<std::string> size;       // display text ("1.2 MB" or Docker's own text)
    std::optional<std::string> containers; // how many containers use it, as text
    std::optional<std::string> created;    // Docker's text, or Podman's seconds as text

    bool operator==(const ContainerImg&) const = default;
};

} // namespace corvane
