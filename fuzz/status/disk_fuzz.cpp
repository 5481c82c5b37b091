// The disk readers on arbitrary text: lsblk JSON or a df table, the totals
// over the resulting tree, and /proc/diskstats through two refreshes.
// Seed with the `disk` and `diskio` segments of tests/corpus/linux and
// tests/corpus/synthetic/synthetic_linux_status_busy_server_*.txt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "status/metrics/disk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> warnings;
    std::vector<Disk> disks = Disk::parse(text, &warnings);
    volatile std::int64_t used = DiskUsage::parse(disks).used;
    (void)used;
    DiskIO io;
    io.update(DiskIO::parse(text, 100));
    io.update(DiskIO::parse(text, 103));
    io.setSystem(SystemType::windows);
    return 0;
}
