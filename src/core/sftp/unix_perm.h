#pragma once

#include <cstdint>
#include <string>

// Read, write and execute flags for a file's owner, group and others, as the
// permission editor shows them and chmod takes them.
namespace corvane {

enum class UnixPermScope { user, group, other };

struct UnixPermOp {
    bool r = false;
    bool w = false;
    bool x = false;

    // 4 × read + 2 × write + execute.
    int digit() const { return (r ? 4 : 0) | (w ? 2 : 0) | (x ? 1 : 0); }
    static UnixPermOp fromDigit(int digit) { return {(digit & 4) != 0, (digit & 2) != 0, (digit & 1) != 0}; }
    bool operator==(const UnixPermOp&) const = default;
};

struct UnixPerm {
    UnixPermOp user;
    UnixPermOp group;
    UnixPermOp other;

    // From the permission bits of a mode (0o400 … 0o001); file type,
    // set-id and sticky bits are ignored.
    static UnixPerm fromMode(std::uint32_t mode);
    // The permission bits, 0 to 0o777.
    std::uint32_t mode() const;
    // Three octal digits, such as "755".
    std::string perm() const;
    // Such as "rwxr-xr-x" (no file type letter).
    std::string str() const;

    UnixPermOp& op(UnixPermScope scope);
    const UnixPermOp& op(UnixPermScope scope) const;
    bool operator==(const UnixPerm&) const = default;
};

} // namespace corvane
