#pragma once

#include <optional>
#include <string>

#include "core/server/spi.h"

namespace corvane::test {

// The server the snippet tests type into: web, root@10.0.0.5:2222, id srv1.
inline Spi snippetServer(std::optional<std::string> pwd = std::nullopt) {
    Spi s;
    s.name = "web";
    s.ip = "10.0.0.5";
    s.port = 2222;
    s.user = "root";
    s.pwd = std::move(pwd);
    s.id = "srv1";
    return s;
}

} // namespace corvane::test
