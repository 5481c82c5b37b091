#include "status/metrics/disk.h"

#include "corpus_text.h"
#include "status/script/script_constants.h"
#include "status/script/status_cmd_type.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace corvane {
namespace {

constexpr const char* sdaWithPartitions = R"({"blockdevices": [
  {"fstype": null, "path": "/dev/sda", "name": "sda", "kname": "sda", "mountpoint": null,
   "fssize": null, "fsused": null, "fsavail": null, "fsuse%": null, "uuid": null,
   "children": [
     {"fstype": "ext4", "path": "/dev/sda1", "name": "sda1", "kname": "sda1", "mountpoint": "/",
      "fssize": "10737418240", "fsused": 5368709120, "fsavail": 5368709120, "fsuse%": "50%", "uuid": "u1"},
     {"fstype": "swap", "path": "/dev/sda2", "name": "sda2", "kname": "sda2", "mountpoint": "[SWAP]",
      "fssize": null, "fsused": null, "fsavail": null, "fsuse%": null, "uuid": "u2"}
   ]}
]})";

TEST(DiskTest, LsblkDiskHoldsItsPartitions) {
    auto disks = Disk::parse(sdaWithPartitions);
    ASSERT_EQ(disks.size(), 1u);
    const Disk& sda = disks[0];
    EXPECT_EQ(sda.path, "/dev/sda");
    EXPECT_EQ(sda.size, 0);
    EXPECT_FALSE(sda.fsType.has_value());
    ASSERT_EQ(sda.children.size(), 2u);
    EXPECT_EQ(sda.children[0].path, "/dev/sda1");
    EXPECT_EQ(sda.children[0].fsType, "ext4");
    EXPECT_EQ(sda.children[0].size, 10485760);
    EXPECT_EQ(sda.children[0].used, 5242880);
    EXPECT_EQ(sda.children[0].usedPercent, 50);
    EXPECT_EQ(sda.children[0].uuid, "u1");
    EXPECT_EQ(sda.children[1].mount, "[SWAP]");
    // The disk itself holds no file system: the total is its mounted partition.
    EXPECT_EQ(DiskUsage::parse(disks), (DiskUsage{5242880, 10485760}));
}

TEST(DiskTest, MountedDeviceWithoutFsTypeStillCounts) {
    // Containers without udev: the root file system has FSTYPE null.
    auto disks = Disk::parse(R"({"blockdevices": [
      {"fstype": null, "path": "/dev/zram0", "name": "zram0", "kname": "zram0", "mountpoint": null,
       "fssize": null, "fsused": null, "fsavail": null, "fsuse%": null, "uuid": null},
      {"fstype": null, "path": "/dev/vda", "name": "vda", "kname": "vda", "mountpoint": "/",
       "fssize": 270553174016, "fsused": 17858871296, "fsavail": 84886409216, "fsuse%": "7%", "uuid": null}]})");
    ASSERT_EQ(disks.size(), 1u);
    EXPECT_EQ(disks[0].path, "/dev/vda");
    EXPECT_EQ(disks[0].mount, "/");
    EXPECT_EQ(disks[0].size, 264212084);
    EXPECT_EQ(disks[0].usedPercent, 7);
    EXPECT_EQ(DiskUsage::parse(disks), (DiskUsage{17440304, 264212084}));
}

TEST(DiskTest, PathlessDiskIsReplacedByItsChild) {
    auto disks = Disk::parse(R"({"blockdevices": [
      {"fstype": null, "children": [{"fstype": "xfs", "path": "", "mountpoint": "/data", "fssize": 2048}]},
      {"fstype": null, "path": "/dev/sdb", "children": [{"fstype": null, "path": "/dev/sdb1"}]}]})");
    ASSERT_EQ(disks.size(), 1u);
    EXPECT_EQ(disks[0].mount, "/data");
    EXPECT_EQ(disks[0].size, 2);
}

TEST(DiskTest, BtrfsPartitionAlsoStandsAtTopLevel) {
    auto disks = Disk::parse(R"({"blockdevices": [{"fstype": null, "path": "/dev/nvme0n1", "kname": "nvme0n1",
      "children": [{"fstype": "btrfs", "path": "/dev/nvme0n1p2", "kname": "nvme0n1p2", "mountpoint": "/home",
                    "fssize": 1024}]}]})");
    ASSERT_EQ(disks.size(), 2u);
    EXPECT_EQ(disks[0].children.size(), 1u);
    EXPECT_EQ(disks[1].path, "/dev/nvme0n1p2");
    EXPECT_TRUE(disks[1].children.empty());
}

TEST(DiskTest, MalformedJsonKeepsWhatWasBuilt) {
    std::vector<std::string> warnings;
    auto disks = Disk::parse(R"({"blockdevices": [{"fstype": "ext4", "path": "/dev/sda1", "mountpoint": "/"},
                                                  {"fstype": 12}]})",
                             &warnings);
    EXPECT_EQ(disks.size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Failed to parse disk info: ", 0), 0u);
    warnings.clear();
    EXPECT_TRUE(Disk::parse("{ not json", &warnings).empty());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(DiskTest, DeepTreeIsCutOffNotRecursedInto) {
    std::string text = R"({"blockdevices": [)";
    for (int i = 0; i < 5000; ++i)
        text += R"({"fstype": "ext4", "path": "/dev/x", "children": [)";
    for (int i = 0; i < 5000; ++i)
        text += "]}";
    text += "]}";
    std::vector<std::string> warnings;
    EXPECT_TRUE(Disk::parse(text, &warnings).empty());
    EXPECT_EQ(warnings.size(), 1u);
}

struct ShouldCalcCase {
    const char* a;
    const char* mount;
    bool want;
};

class ShouldCalcTest : public testing::TestWithParam<ShouldCalcCase> {};

TEST_P(ShouldCalcTest, Filter) {
    EXPECT_EQ(_shouldCalc(GetParam().a, GetParam().mount), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShouldCalcTest,
    testing::Values(ShouldCalcCase{"/dev/sda1", "/", true}, ShouldCalcCase{"//nas/share", "/x", true},
                    ShouldCalcCase{"tmpfs", "/mnt/ram", true}, ShouldCalcCase{"tmpfs", "/run", false},
                    ShouldCalcCase{"overlay", "/", false}, ShouldCalcCase{"shm", "/dev/shm", false},
                    ShouldCalcCase{"ext4", "/", true}, ShouldCalcCase{"", "", true}));

TEST(DiskTest, DfTable) {
    auto disks =
        Disk::parse("Filesystem     1024-blocks      Used Available Capacity  Mounted on\n"
                    "/dev/disk1s1    488245288 123456789 300000000    30%    /\n"
                    "tmpfs               1000         0      1000     0%    /tmp\n"
                    "overlay             1000         0      1000     0%    /var/lib/x\n"
                    "//user@nas/share   2000      1000      1000    50%    /Volumes/share\n"
                    "map auto_home          0         0         0   100%    /System/Volumes/Data/home\n"
                    "tmpfs               1000         0      1000     0%    /mnt/ram\n"
                    "/dev/mapper/a-very-long-volume-name\n"
                    "                 4000      1000      3000    25%    /data\n"
                    "/dev/bad           x         0         0     0%    /bad\n"
                    "short 1 2 3\n");
    // Kept: disk1s1, the share, the /mnt row and the wrapped one. "map auto_home"
    // is read positionally and its size column is not a number.
    ASSERT_EQ(disks.size(), 4u);
    EXPECT_EQ(disks[0].path, "/dev/disk1s1");
    EXPECT_EQ(disks[0].size, 488245288);
    EXPECT_EQ(disks[0].used, 123456789);
    EXPECT_EQ(disks[0].avail, 300000000);
    EXPECT_EQ(disks[0].usedPercent, 30);
    EXPECT_FALSE(disks[0].fsType.has_value());
    EXPECT_EQ(disks[1].path, "//user@nas/share");
    EXPECT_EQ(disks[2].mount, "/mnt/ram");
    EXPECT_EQ(disks[3].path, "/dev/mapper/a-very-long-volume-name");
    EXPECT_EQ(disks[3].mount, "/data");
}

// One lsblk device: kname, fstype, mount point and sizes in MiB; children
// follow in `kids`.
std::string dev(const std::string& kname, const char* fstype, const char* mount, int sizeMiB, int usedMiB,
                const char* uuid = nullptr, const std::string& kids = "") {
    auto text = [](const char* v) { return v ? "\"" + std::string(v) + "\"" : std::string("null"); };
    auto bytes = [&](int mib) {
        return mount ? std::to_string(std::int64_t{mib} << 20) : std::string("null");
    };
    std::string d = R"({"kname": ")" + kname + R"(", "path": "/dev/)" + kname + R"(", "fstype": )" +
                    text(fstype) + R"(, "mountpoint": )" + text(mount) + R"(, "fssize": )" + bytes(sizeMiB) +
                    R"(, "fsused": )" + bytes(usedMiB) + R"(, "uuid": )" + text(uuid);
    if (!kids.empty()) d += R"(, "children": [)" + kids + "]";
    return d + "}";
}

struct TreeCase {
    const char* what;
    std::string devices; // the elements of "blockdevices"
    DiskUsage want;      // in kB
};

constexpr std::int64_t MiB = 1024;

class DiskUsageTreeTest : public testing::TestWithParam<TreeCase> {};

TEST_P(DiskUsageTreeTest, SumsEveryMountedFileSystemOnce) {
    std::vector<std::string> warnings;
    auto disks = Disk::parse(R"({"blockdevices": [)" + GetParam().devices + "]}", &warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(DiskUsage::parse(disks), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiskUsageTreeTest,
    testing::Values(
        TreeCase{"partitions",
                 dev("nvme0n1", nullptr, nullptr, 0, 0, nullptr,
                     dev("nvme0n1p1", "vfat", "/boot/efi", 512, 6, "E1") + "," +
                         dev("nvme0n1p2", "ext4", "/", 100, 40, "R1") + "," +
                         dev("nvme0n1p3", "swap", "[SWAP]", 0, 0)),
                 {46 * MiB, 612 * MiB}},
        TreeCase{"LVM and crypt",
                 dev("sda", nullptr, nullptr, 0, 0, nullptr,
                     dev("sda1", "crypto_LUKS", nullptr, 0, 0, "C1",
                         dev("dm-0", "LVM2_member", nullptr, 0, 0, "P1",
                             dev("dm-1", "xfs", "/srv", 300, 100, "X1") + "," +
                                 dev("dm-2", "ext4", "/var", 200, 50, "X2")))),
                 {150 * MiB, 500 * MiB}},
        TreeCase{"RAID under each member",
                 dev("sdb", nullptr, nullptr, 0, 0, nullptr,
                     dev("sdb1", "linux_raid_member", nullptr, 0, 0, "M1",
                         dev("md127", "ext4", "/data", 1000, 300, "D1"))) +
                     "," +
                     dev("sdc", nullptr, nullptr, 0, 0, nullptr,
                         dev("sdc1", "linux_raid_member", nullptr, 0, 0, "M1",
                             dev("md127", "ext4", "/data", 1000, 300, "D1"))),
                 {300 * MiB, 1000 * MiB}},
        TreeCase{"one file system on two devices",
                 dev("sdd", "btrfs", "/pool", 800, 200, "B1") + "," +
                     dev("sde", "btrfs", "/pool", 800, 200, "B1"),
                 {200 * MiB, 800 * MiB}},
        TreeCase{"btrfs partition also at the top level",
                 dev("vda", nullptr, nullptr, 0, 0, nullptr, dev("vda2", "btrfs", "/home", 64, 32, "H1")),
                 {32 * MiB, 64 * MiB}},
        TreeCase{"file systems that do not count",
                 dev("loop0", "squashfs", "/snap/core/1", 50, 50, "S1") + "," +
                     dev("zram0", "tmpfs", "/run", 100, 10) + "," +
                     dev("vdb", nullptr, nullptr, 0, 0, nullptr, dev("vdb1", "overlay", "/var/lib/x", 70, 7)),
                 {50 * MiB, 50 * MiB}},
        TreeCase{"unmounted partition",
                 dev("sdf", nullptr, nullptr, 0, 0, nullptr, dev("sdf1", "ext4", nullptr, 0, 0)),
                 {0, 0}}),
    [](const testing::TestParamInfo<TreeCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

// A large GPU server (synthetic): a partitioned NVMe root, three NVMe disks
// with LVM volumes, four SATA disks with one partition each and four snap
// loop mounts. Summing the top level alone gave only the loop mounts, all
// full.
TEST(DiskUsageTest, WholeTreeOfABigServer) {
    const std::string out = test::corpusText("synthetic/synthetic_linux_status_busy_server_1.txt");
    auto disks = Disk::parse(findInMap(StatusCmdType::disk, ScriptConstants::parseScriptOutput(out)));
    EXPECT_EQ(DiskUsage::parse(disks), (DiskUsage{22138382336, 44420399716}));
}

TEST(DiskUsageTest, RealCapturesWithoutPartitions) {
    struct Case {
        const char* file;
        DiskUsage want;
    };
    for (const Case& c : {Case{"linux/linux_status_refresh_1.txt", {17440304, 264212084}},
                          Case{"linux/linux_status_loop_ext4.txt", {17563578, 264268121}}}) {
        auto disks = Disk::parse(
            findInMap(StatusCmdType::disk, ScriptConstants::parseScriptOutput(test::corpusText(c.file))));
        EXPECT_EQ(DiskUsage::parse(disks), c.want) << c.file;
    }
}

TEST(DiskUsageTest, CountsEachPathAndKnameOnce) {
    Disk a{"/dev/sda1", "ext4", "/", 0, 10, 100, 90, std::nullopt, "sda1", std::nullopt, {}};
    Disk b = a;
    b.mount = "/again";
    Disk c{"/dev/sdb1", "ext4", "/b", 0, 1, 2, 1, std::nullopt, std::nullopt, std::nullopt, {}};
    Disk d = c;
    Disk e{"tmpfs", "tmpfs", "/run", 0, 1000, 1000, 0, std::nullopt, std::nullopt, std::nullopt, {}};
    EXPECT_EQ(DiskUsage::parse({a, b, c, d, e}), (DiskUsage{11, 102}));
    Disk huge = a;
    huge.size = INT64_MAX;
    huge.kname = "other";
    EXPECT_EQ(DiskUsage::parse({a, huge}).size, INT64_MAX); // saturates, never wraps
}

constexpr const char* diskstats1 = "   7       0 loop0 177 0 6330 78 114 45 123048 300 0 176 496\n"
                                   "   8       0 sda 100 0 1000 0 50 0 2000 0 0 0 0\n"
                                   "   8       1 sda1 100 0 1000 0 50 0 2000 0 0 0 0\n"
                                   " 259       0 nvme0n1 1 0 0 0 1 0 0 0 0 0 0\n"
                                   "   8      16 sdb 1 0 x 0 1 0 0 0 0 0 0\n"
                                   "short line\n";
constexpr const char* diskstats2 = "   7       0 loop0 177 0 9999 78 114 45 123048 300 0 176 496\n"
                                   "   8       0 sda 100 0 3048 0 50 0 3024 0 0 0 0\n"
                                   "   8       1 sda1 100 0 3048 0 50 0 3024 0 0 0 0\n"
                                   " 259       0 nvme0n1 1 0 1024 0 1 0 0 0 0 0 0\n";

TEST(DiskIOTest, ParsesWholeLinesSkippingLoopAndBadOnes) {
    auto pieces = DiskIO::parse(diskstats1, 7);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0], (DiskIOPiece{"sda", 1000, 2000, 7}));
    EXPECT_EQ(pieces[2].dev, "nvme0n1");
}

TEST(DiskIOTest, RatesAndTotalsOverWholeDisks) {
    DiskIO io;
    EXPECT_FALSE(io.allSpeed.has_value());
    io.update(DiskIO::parse(diskstats1, 100));
    io.update(DiskIO::parse(diskstats2, 102));
    auto [r, w] = io.getSpeed("/dev/sda");
    EXPECT_EQ(r, "512 KB/s");
    EXPECT_EQ(w, "256 KB/s");
    // sda and nvme0n1 count; sda1 is a partition of sda and is not added again.
    ASSERT_TRUE(io.allSpeed.has_value());
    EXPECT_DOUBLE_EQ(io.allSpeedBytes().first, 524288 + 262144);
    EXPECT_DOUBLE_EQ(io.allSpeedBytes().second, 262144);
    EXPECT_FALSE(io.getSpeed("sdz").first.has_value());
}

TEST(DiskIOTest, SameTimeOrBackwardCountersGiveZero) {
    DiskIO io;
    io.update(DiskIO::parse(diskstats2, 100));
    io.update(DiskIO::parse(diskstats1, 100));
    EXPECT_EQ(io.getSpeed("sda").first, "0 B/s");
    io.update(DiskIO::parse(diskstats1, 103));
    EXPECT_EQ(io.getSpeed("sda").first, "0 B/s");
    io.update(DiskIO::parse(diskstats2, 99)); // clock went back
    EXPECT_EQ(io.getSpeed("sda").first, "0 B/s");
    EXPECT_DOUBLE_EQ(io.allSpeedBytes().first, 0);
}

struct WholeDiskCase {
    const char* dev;
    bool whole;
};

class WholeDiskTest : public testing::TestWithParam<WholeDiskCase> {};

TEST_P(WholeDiskTest, Names) {
    EXPECT_EQ(isWholeDisk(GetParam().dev), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeDiskTest,
                         testing::Values(WholeDiskCase{"sda", true}, WholeDiskCase{"sdaa", true},
                                         WholeDiskCase{"sda1", false}, WholeDiskCase{"vdb", true},
                                         WholeDiskCase{"vdb2", false}, WholeDiskCase{"hdc", true},
                                         WholeDiskCase{"nvme0n1", true}, WholeDiskCase{"nvme0n1p1", false},
                                         WholeDiskCase{"nvme10n2", true}, WholeDiskCase{"mmcblk0", true},
                                         WholeDiskCase{"mmcblk0p1", false},
                                         WholeDiskCase{"mmcblk0boot0", false}, WholeDiskCase{"sr0", true},
                                         WholeDiskCase{"dm-0", false}, WholeDiskCase{"sd", false}));

} // namespace
} // namespace corvane
