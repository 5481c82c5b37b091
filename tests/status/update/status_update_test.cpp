/*
 * Feeds captured or handwritten script outputs through the status update and checks the resulting
 * metrics. The update helper parses an output into segments and hands them to getStatus along with
 * the previous status; a test then passes the returned status into its next update. That chain
 * matters because CPU, network and disk rates come from the difference between two samples. Other
 * tests damage or empty a single segment to show which metrics keep their old value and which are
 * cleared. The local clock is a fixed number, so sample times are repeatable.
 */
#include "status/server_status.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/test_paths.h"

namespace corvane {
namespace {

// A missing file marks the test as failed but returns "" and lets it go on, so further failures
// may follow from the first.
std::string corpus(const std::string& name) {
    std::ifstream in(std::string(test::corpusDir) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing corpus file " << name;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// prev is taken by value, so a caller can start several updates from the same base status.
ServerStatus update(ServerStatus prev, std::string_view output, SystemType system = SystemType::linux,
                    StatusWarnings* warnings = nullptr, OrderedTextMap custom = {}) {
    ServerStatusUpdateReq req{std::move(prev), ScriptConstants::parseScriptOutput(output), system,
                              std::move(custom)};
    // The last argument is the local time in seconds, used on Linux when the output holds no
    // readable time.
    return getStatus(std::move(req), warnings, 1797300000);
}

// Replaces the text of one segment of a captured output.
std::string withSegment(const std::string& output, const std::string& name, const std::string& text) {
    // The line break is part of the marker, so "cpu" doesn't find cpuBrand.
    std::string marker = "CorvaneSep." + name + "\n";
    auto start = output.find(marker);
    EXPECT_NE(start, std::string::npos) << name;
    start += marker.size();
    auto end = output.find("CorvaneSep.", start);
    // With "abc" for time the result reads CorvaneSep.time, then abc, then the next marker on a
    // new line. Empty text adds no line at all, which leaves the segment truly empty. For the last
    // segment there is no next marker and nothing is appended.
    return output.substr(0, start) + text + (text.empty() ? "" : "\n") +
           (end == std::string::npos ? "" : output.substr(end));
}

TEST(LinuxUpdateTest, ConsecutiveRealCapturesGiveSaneRates) {
    ServerStatus st = InitStatus::status();
    StatusWarnings warnings;
    st = update(st, corpus("linux/linux_status_refresh_1.txt"), SystemType::linux, &warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    // First sample: the histories have no comparable previous sample yet.
    EXPECT_DOUBLE_EQ(st.cpu.usedPercent(0), 0);
    // The combined cpu line is an entry of its own, so two processors give 3 here while the brand
    // counts 2.
    EXPECT_EQ(st.cpu.coresCount, 3);
    EXPECT_EQ(st.cpu.brand.at("AMD EPYC"), 2);
    EXPECT_EQ(st.more.at(StatusCmdType::sys), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(st.more.at(StatusCmdType::host), "vm");
    EXPECT_EQ(st.more.at(StatusCmdType::uptime), "17 min");
    EXPECT_EQ(st.mem.total, 24683548);
    // This machine has no swap, so a total of 0 is a real reading and not a failed one.
    EXPECT_EQ(st.swap.total, 0);
    ASSERT_EQ(st.disk.size(), 1u); // vda on "/" although lsblk reports no FSTYPE
    EXPECT_EQ(st.disk[0].mount, "/");
    ASSERT_TRUE(st.diskUsage.has_value());
    EXPECT_GT(st.diskUsage->size, 0);
    EXPECT_EQ(st.conn.activeOpens, 109);

    // Each round builds on the status of the round before, so every rate covers one interval
    // between neighbouring captures.
    for (int i = 2; i <= 5; ++i) {
        warnings.clear();
        ServerStatus prev = st;
        st = update(st, corpus("linux/linux_status_refresh_" + std::to_string(i) + ".txt"), SystemType::linux,
                    &warnings);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        SCOPED_TRACE(i);
        // A CPU busy loop ran between the captures.
        EXPECT_GT(st.cpu.usedPercent(0), 0);
        EXPECT_LE(st.cpu.usedPercent(0), 100);
        // Both shares come from the same pair of samples, so they must add up to 100 apart from
        // rounding.
        EXPECT_NEAR(st.cpu.idle + st.cpu.usedPercent(0), 100, 1e-9);
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_LE(st.cpu.usedPercent(c), 100);
        // The first capture adds no point, as it has nothing to compare with. So capture 2 gives
        // length 1 and capture 5 gives 4.
        EXPECT_EQ(st.cpu.spots[0].length(), static_cast<std::size_t>(i - 1));
        // 16 MiB written with fsync between refreshes about 3 s apart.
        ASSERT_TRUE(st.diskIO.allSpeed.has_value());
        auto [read, write] = st.diskIO.allSpeedBytes();
        EXPECT_GE(read, 0);
        // 16 MiB in about 3 s is some 5.3 MiB per second. The limits of 1 MiB and 1 GiB leave room
        // for uneven timing but catch a wrong unit.
        EXPECT_GT(write, 1024.0 * 1024);
        EXPECT_LT(write, 1024.0 * 1024 * 1024);
        auto vda = st.diskIO._getSpeed("/dev/vda");
        ASSERT_TRUE(vda.has_value());
        EXPECT_DOUBLE_EQ(vda->second, write); // vda is the only whole disk
        EXPECT_NE(st.netSpeed.speedIn(), "N/A");
        // The sample count grows by exactly one per refresh, so no sample is added twice or lost.
        EXPECT_EQ(st.cpu.count(), prev.cpu.count() + 1);
    }
}

// good is the second capture applied undamaged, and bad is the same capture with one segment
// replaced. Both start from base, so a difference between them comes from that segment alone.
TEST(LinuxUpdateTest, OneMalformedSegmentChangesOnlyItsOwnMetric) {
    const std::string first = corpus("linux/linux_status_refresh_1.txt");
    const std::string second = corpus("linux/linux_status_refresh_2.txt");
    ServerStatus base = update(InitStatus::status(), first);
    ServerStatus good = update(base, second);

    struct Case {
        const char* segment;
        const char* text;
    };
    // In order: a word where a CPU counter stands, a number where the file system type should be
    // text, and a time without digits.
    for (const Case& c : {Case{"cpu", "cpu 1 2 three"}, Case{"disk", "{\"blockdevices\": [{\"fstype\": 5}]}"},
                          Case{"time", "abc"}}) {
        SCOPED_TRACE(c.segment);
        StatusWarnings warnings;
        ServerStatus bad = update(base, withSegment(second, c.segment, c.text), SystemType::linux, &warnings);
        EXPECT_EQ(bad.mem, good.mem);
        EXPECT_EQ(bad.swap, good.swap);
        EXPECT_EQ(bad.conn, good.conn);
        EXPECT_EQ(bad.more, good.more);
        EXPECT_EQ(bad.temps, good.temps);
        if (std::string(c.segment) == "cpu") {
            EXPECT_EQ(bad.cpu, base.cpu); // history not advanced, brand kept
            EXPECT_EQ(bad.disk, good.disk);
            ASSERT_EQ(warnings.size(), 1u);
            // rfind with position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(warnings[0].rfind("Linux CPU parsing failed: ", 0), 0u);
        } else if (std::string(c.segment) == "disk") {
            EXPECT_EQ(bad.cpu, good.cpu);
            // Unlike the CPU, which keeps its last state, an unreadable disk segment clears the
            // list.
            EXPECT_TRUE(bad.disk.empty());
            EXPECT_EQ(warnings.size(), 1u);
        } else {
            // A time that does not parse: samples are stamped with the local clock.
            EXPECT_EQ(bad.cpu, good.cpu);
            EXPECT_EQ(bad.netSpeed.now().front().time, 1797300000);
            EXPECT_EQ(bad.diskIO.now().front().time, 1797300000);
        }
    }
}

// Covers both ways of having no memory data: a capture made with mem disabled, and a mem segment
// with no text. In either case the previous values stay instead of dropping to zero.
TEST(LinuxUpdateTest, EmptyOrDisabledMemKeepsMemoryAndSwap) {
    ServerStatus st = update(InitStatus::status(), corpus("linux/linux_status_refresh_1.txt"));
    // Copied first, because st is overwritten by the updates below.
    Memory mem = st.mem;
    st = update(st, corpus("linux/linux_status_disabled_mem_cpu.txt"));
    EXPECT_EQ(st.mem, mem);
    EXPECT_EQ(st.swap, (Swap{0, 0, 0}));
    st = update(st, withSegment(corpus("linux/linux_status_refresh_2.txt"), "mem", ""));
    EXPECT_EQ(st.mem, mem);
    EXPECT_EQ(st.more.at(StatusCmdType::host), "vm"); // everything else still updated
}

// Results are matched by command name. A requested command without output gets "", so it still has
// an entry, while a result from an earlier status that is no longer requested is left alone.
TEST(LinuxUpdateTest, CustomCommandsByName) {
    OrderedTextMap custom;
    custom["load"] = "cat /proc/loadavg";
    custom["kernel name"] = "uname -s";
    custom["absent"] = "true";
    ServerStatus st = InitStatus::status();
    st.customCmds["old"] = "kept";
    st = update(st, corpus("linux/linux_status_custom_cmds.txt"), SystemType::linux, nullptr, custom);
    EXPECT_EQ(st.customCmds.at("kernel name"), "Linux");
    EXPECT_FALSE(st.customCmds.at("load").empty());
    EXPECT_EQ(st.customCmds.at("absent"), "");
    EXPECT_EQ(st.customCmds.at("old"), "kept");
}

// Hours and minutes are kept beside days when they are written as 1:00, but a bare minute count
// after days is dropped: 1 day and 5 min gives "1 day".
TEST(LinuxUpdateTest, UptimeCaptures) {
    struct Case {
        const char* file;
        const char* want;
    };
    for (const Case& c :
         {Case{"linux_status_uptime_3min.txt", "3 min"}, Case{"linux_status_uptime_2h05.txt", "2:05"},
          Case{"linux_status_uptime_1day_1h00.txt", "1 day, 1:00"},
          Case{"linux_status_uptime_1day_5min.txt", "1 day"},
          Case{"linux_status_uptime_5days_3h02.txt", "5 days, 3:02"},
          Case{"linux_status_uptime_365days.txt", "365 days"}}) {
        ServerStatus st = update(InitStatus::status(), corpus(std::string("linux/") + c.file));
        EXPECT_EQ(st.more.at(StatusCmdType::uptime), c.want) << c.file;
    }
}

// Two captures are needed, since the en0 rate is the difference between them. The fields compared
// with init at the end must come through both updates unchanged.
TEST(BsdUpdateTest, MacOsCapturesAndUntouchedFields) {
    ServerStatus init = InitStatus::status();
    init.system = SystemType::bsd;
    StatusWarnings warnings;
    ServerStatus st =
        update(init, corpus("synthetic/synthetic_bsd_status_macos_1.txt"), SystemType::bsd, &warnings);
    st = update(st, corpus("synthetic/synthetic_bsd_status_macos_2.txt"), SystemType::bsd, &warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(st.more.at(StatusCmdType::sys), "Darwin 23.4.0");
    EXPECT_EQ(st.more.at(StatusCmdType::uptime), "5 days, 3:02");
    EXPECT_FALSE(st.more.contains(StatusCmdType::host));
    EXPECT_NEAR(st.cpu.usedPercent(0), 25, 1e-9);
    // Memory is held in KiB: 15 GiB is 15728640 and 241 MiB is 246784, together 15975424.
    EXPECT_EQ(st.mem.total, 15 * 1048576 + 241 * 1024);
    ASSERT_EQ(st.disk.size(), 3u); // map auto_home has no numbers where sizes stand
    EXPECT_EQ(st.disk[0].path, "/dev/disk3s1s1");
    EXPECT_EQ(st.netSpeed.rateIn("en0"), 1024.0);
    // Never updated on BSD.
    EXPECT_EQ(st.conn, init.conn);
    EXPECT_EQ(st.temps, init.temps);
    EXPECT_EQ(st.diskUsage, init.diskUsage);
    EXPECT_EQ(st.swap, init.swap);
    EXPECT_EQ(st.diskIO, init.diskIO);
    EXPECT_TRUE(st.customCmds.empty());
}

// init still says linux here. The system passed with the request decides how the output is read.
TEST(BsdUpdateTest, FreeBsdAndAStrictTime) {
    ServerStatus init = InitStatus::status();
    StatusWarnings warnings;
    std::string out = corpus("synthetic/synthetic_bsd_status_freebsd.txt");
    ServerStatus st = update(init, out, SystemType::bsd, &warnings);
    EXPECT_EQ(st.mem.total, 1000 * 1024);
    EXPECT_EQ(st.cpu.now()[0].idle, 96);
    EXPECT_EQ(st.more.at(StatusCmdType::uptime), "12 days, 18:02");
    ASSERT_EQ(st.disk.size(), 3u); // rootfs, devfs, the wrapped mirror; tmpfs is dropped
    EXPECT_EQ(st.disk[2].path, "/dev/mirror/a-long-mirror-name");
    // BSD takes no local clock: a bad time skips only the network sample.
    warnings.clear();
    // Starts from st, so an equal sample count afterwards means that the bad time added nothing.
    ServerStatus bad = update(st, withSegment(out, "time", "abc"), SystemType::bsd, &warnings);
    EXPECT_EQ(bad.netSpeed.count(), st.netSpeed.count());
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(bad.mem, st.mem);
}

// The output has no mem segment, so memory keeps its initial value, while each segment that is
// present updates its own field.
TEST(WindowsUpdateTest, DispatcherKeepsWhatItCannotReadYet) {
    ServerStatus init = InitStatus::status();
    std::string out =
        "CorvaneSep.echo\n__windows\nCorvaneSep.time\n1797300000\nCorvaneSep.sys\nMicrosoft Windows 11 Pro\n"
        "CorvaneSep.conn\n57\nCorvaneSep.host\nWINBOX\nCorvaneSep.cpuBrand\nIntel(R) Core(TM) i7\n";
    ServerStatus st = update(init, out, SystemType::windows);
    EXPECT_EQ(st.more.at(StatusCmdType::sys), "Microsoft Windows 11 Pro");
    EXPECT_EQ(st.more.at(StatusCmdType::host), "WINBOX");
    // Windows gives a single connection number. It goes into the first field and the other three
    // are 0.
    EXPECT_EQ(st.conn, (Conn{57, 0, 0, 0})); // the counter the card shows
    EXPECT_EQ(st.cpu.brand.at("Intel(R) Core(TM) i7"), 1);
    EXPECT_EQ(st.mem, init.mem);
}

// A want of nullopt means that no uptime can be read from the text.
struct UptimeCase {
    const char* text;
    std::optional<std::string> want;
};

class ParseUpTimeTest : public testing::TestWithParam<UptimeCase> {};

TEST_P(ParseUpTimeTest, Texts) {
    EXPECT_EQ(_parseUpTime(GetParam().text), GetParam().want);
}

// Runs of spaces are reduced, so "5 days,  3:02" comes out with one space. In the third case the
// clock at the start of the line must not be mistaken for the uptime, which is also a time. A text
// with two "up" is ambiguous and gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseUpTimeTest,
    testing::Values(UptimeCase{" 10:05:01 up 5 days,  3:02,  2 users,  load average: 0.00, 0.01, 0.05",
                               "5 days, 3:02"},
                    UptimeCase{" 10:05:01 up 3 min,  1 user,  load average: 0.00", "3 min"},
                    UptimeCase{" 10:05:01 up 10:05,  1 user,  load average: 0.00", "10:05"},
                    UptimeCase{" 10:05:01 up 5 days, 3 min,  1 user", "5 days"},
                    UptimeCase{"no uptime here", std::nullopt}, UptimeCase{"", std::nullopt},
                    UptimeCase{"up 1 up 2", std::nullopt}));

// The value after the equals sign is taken whatever the key is, and surrounding quotes are
// removed. Two assignments in one text give no version.
TEST(SmallItemsTest, SysVerAndHostName) {
    EXPECT_EQ(_parseSysVer("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\""),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(_parseSysVer("NAME=x"), "x");
    EXPECT_EQ(_parseSysVer("A=1\nB=2"), std::nullopt);
    EXPECT_EQ(_parseSysVer(""), std::nullopt);
    EXPECT_EQ(_parseHostName("vm"), "vm");
    EXPECT_EQ(_parseHostName(""), std::nullopt);
    // When the script file is missing, the shell's error text lands where the host name would be,
    // and it must not be shown as one.
    EXPECT_EQ(_parseHostName("sh: /tmp/corvane/corvanem_v67.sh: not found"), std::nullopt);
}

// The histories start with two placeholder entries, so code that compares the current sample with
// the previous one has a pair from the beginning. The memory total starts at 1, which keeps a
// share of it from dividing by zero.
TEST(InitStatusTest, InitialValues) {
    ServerStatus s = InitStatus::status();
    EXPECT_EQ(s.cpu.length(), 2u);
    EXPECT_EQ(s.cpu.now(), (std::vector<SingleCpuCore>{SingleCpuCore{"cpu"}}));
    EXPECT_EQ(s.mem, (Memory{1, 1, 1}));
    EXPECT_EQ(s.swap, (Swap{0, 0, 0}));
    ASSERT_EQ(s.disk.size(), 1u);
    EXPECT_EQ(s.disk[0].path, "/");
    EXPECT_EQ(s.disk[0].size, 1);
    EXPECT_EQ(s.netSpeed.length(), 2u);
    EXPECT_EQ(s.diskIO.length(), 2u);
    EXPECT_TRUE(s.diskIO.now().empty());
    EXPECT_FALSE(s.nvidia.has_value());
    EXPECT_FALSE(s.diskUsage.has_value());
    EXPECT_EQ(s.system, SystemType::linux);
}

// The status goes through real JSON text, not just a JSON object. Comparing the two JSON forms
// can't reveal state that toJson leaves out, so both copies also take the next capture: a lost
// previous sample would change the rates there.
TEST(StatusJsonTest, StateRoundTripGivesTheSameNextUpdate) {
    ServerStatus st = InitStatus::status();
    for (int i = 1; i <= 3; ++i)
        st = update(st, corpus("linux/linux_status_refresh_" + std::to_string(i) + ".txt"));
    // An error is set so that this optional field takes part in the round trip too.
    st.err = StatusErr{"getStatus", "boom"};
    ServerStatus back = serverStatusFromJson(nlohmann::ordered_json::parse(toJson(st).dump()));
    EXPECT_EQ(toJson(back), toJson(st));
    EXPECT_EQ(back.cpu, st.cpu);
    EXPECT_EQ(back.diskIO, st.diskIO);
    EXPECT_EQ(back.disk, st.disk);
    std::string next = corpus("linux/linux_status_refresh_4.txt");
    EXPECT_EQ(toJson(update(back, next)), toJson(update(st, next)));
}

} // namespace
} // namespace corvane
