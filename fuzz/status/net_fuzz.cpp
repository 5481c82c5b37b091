// Network and TCP counter parsers on arbitrary text. The input is split at the
// first NUL byte into two refreshes, so rates are computed between two parsed
// samples, including their times.
// Seeds: tests/corpus/linux/linux_net_*, linux_conn_snmp* and
// tests/corpus/synthetic/synthetic_bsd_netstat_*.
#include "status/metrics/net.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

void touch(const corvane::NetSpeed& speed) {
    (void)speed.speedIn();
    (void)speed.speedOut();
    (void)speed.sizeIn();
    (void)speed.sizeOut();
    for (const std::string& d : speed.devices()) {
        (void)speed.speedIn(d);
        (void)speed.sizeOut(d);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::size_t cut = in.find('\0');
    std::string_view first = in.substr(0, cut);
    std::string_view second = cut == in.npos ? std::string_view() : in.substr(cut + 1);
    // Server times, including the extremes a hostile server could print.
    constexpr std::int64_t times[] = {
        0, 1, -1, 3, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    std::int64_t t1 = size > 0 ? times[data[0] % 6] : 0;
    std::int64_t t2 = size > 1 ? times[data[size - 1] % 6] : 0;

    corvane::NetSpeed procDev;
    procDev.update(corvane::NetSpeed::parse(first, t1));
    procDev.update(corvane::NetSpeed::parse(second, t2));
    touch(procDev);

    corvane::NetSpeed bsd;
    try {
        bsd.update(corvane::NetSpeed::parseBsd(first, t1));
        bsd.update(corvane::NetSpeed::parseBsd(second, t2));
    } catch (const std::invalid_argument&) {
        // A byte counter that is not a number fails the segment by design.
    }
    touch(bsd);

    (void)corvane::Conn::parse(in);
    return 0;
}
