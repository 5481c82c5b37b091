/*
 * Converts between a numeric Unix mode, three octal digits and the "rwx" text, with one UnixPermOp
 * each for user, group and other.
 */
#include "core/sftp/unix_perm.h"

namespace corvane {

// Just the low nine bits count: 0100644 gives 6, 4 and 4. Higher bits are dropped, so mode() can't
// give them back.
UnixPerm UnixPerm::fromMode(std::uint32_t mode) {
    return {UnixPermOp::fromDigit(int(mode >> 6) & 7), UnixPermOp::fromDigit(int(mode >> 3) & 7),
            UnixPermOp::fromDigit(int(mode) & 7)};
}

std::uint32_t UnixPerm::mode() const {
    return std::uint32_t(user.digit() << 6 | group.digit() << 3 | other.digit());
}

std::string UnixPerm::perm() const {
    return {char('0' + user.digit()), char('0' + group.digit()), char('0' + other.digit())};
}

std::string UnixPerm::str() const {
    std::string s;
    for (const UnixPermOp* op : {&user, &group, &other}) {
        s += op->r ? 'r' : '-';
        s += op->w ? 'w' : '-';
        s += op->x ? 'x' : '-';
    }
    return s;
}

UnixPermOp& UnixPerm::op(UnixPermScope scope) {
    return scope == UnixPermScope::user ? user : scope == UnixPermScope::group ? group : other;
}

// Reuses the choice above; the cast is used for reading alone, and the result is const again.
const UnixPermOp& UnixPerm::op(UnixPermScope scope) const {
    return const_cast<UnixPerm*>(this)->op(scope);
}

} // namespace corvane
