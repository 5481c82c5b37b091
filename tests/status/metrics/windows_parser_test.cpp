/*
 * Exercises Windows status parsing at two levels: whole refreshes through getStatus(), fed with
 * script output that ScriptConstants has split into sections, and direct calls to single
 * WindowsParser steps with short literals. The status from the first refresh goes into the second,
 * because running totals, rates and the fallback to old values all need an earlier record. The
 * current time is passed in, so uptime does not depend on when the test runs. In the CPU and
 * counter steps, an empty optional means the text held no data at all, while an empty list means
 * that JSON was tried and gave nothing usable.
 */
#include "status/windows_parser.h"

#include "corpus_text.h"
#include "status/script/script_constants.h"
#include "status/server_status.h"

#include <gtest/gtest.h>

#include <ctime>

namespace corvane {
namespace {

using test::corpusText;

// The local clock at the given local date and time, as the uptime step reads it.
std::int64_t localEpoch(int year, int month, int day, int hour, int min, int sec) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so January 2025 is stored as 125 and 0.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = min;
    tm.tm_sec = sec;
    // Lets mktime work out whether daylight saving time applies; a fixed 0 would put summer dates
    // an hour off in zones that use it.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

// Runs one refresh as the app would, from script output to new status. prev is taken by value and
// moved into the request, so a caller who passes a named status keeps its own copy to compare with
// later.
ServerStatus refresh(ServerStatus prev, const std::string& file, std::int64_t now, StatusWarnings* warnings) {
    ServerStatusUpdateReq req;
    req.status = std::move(prev);
    req.system = SystemType::windows;
    req.parsedOutput = ScriptConstants::parseScriptOutput(corpusText("synthetic/" + file));
    // A carriage return left in a section would end up in names and break number parsing, so the
    // failure message gives the section's key.
    for (const auto& [k, v] : req.parsedOutput)
        EXPECT_EQ(v.find('\r'), std::string::npos) << k;
    return getStatus(std::move(req), warnings, now);
}

TEST(WindowsStatusTest, TwoRefreshesOfCrLfOutput) {
    const std::int64_t boot = localEpoch(2025, 1, 6, 9, 5, 3);
    // Two days, three hours, seven minutes and 30 seconds after boot; the uptime text below cuts
    // the seconds and reads "2 days, 3:07".
    const std::int64_t now = boot + 2 * 86400 + 3 * 3600 + 7 * 60 + 30;
    StatusWarnings w1;
    ServerStatus s1 = refresh(InitStatus::status(), "synthetic_windows_status.txt", now, &w1);
    EXPECT_EQ(
        w1, (StatusWarnings{"Windows disk parsing: skipping disk with missing required fields. DeviceID: D:, "
                            "Size: 0, FreeSpace: 0, FileSystem: "}));

    EXPECT_EQ(s1.more[StatusCmdType::sys], "Microsoft Windows Server 2022 Datacenter");
    EXPECT_EQ(s1.more[StatusCmdType::host], "WIN-SRV01");
    EXPECT_EQ(s1.more[StatusCmdType::uptime], "2 days, 3:07");
    ASSERT_EQ(s1.cpu.now().size(), 2u);
    EXPECT_EQ(s1.cpu.now()[0].id, "cpu0");
    EXPECT_EQ(s1.cpu.now()[0].user, 37);
    // The input gives just a load percentage, so idle is the rest: 100 - 37 = 63.
    EXPECT_EQ(s1.cpu.now()[0].idle, 63);
    EXPECT_EQ(s1.cpu.now()[1].user, 12);
    EXPECT_EQ(s1.cpu.brand, (CpuBrandMap{{"Intel(R) Xeon(R) Gold 6338 CPU @ 2.00GHz", 1}}));
    EXPECT_EQ(s1.mem.total, 16777216);
    EXPECT_EQ(s1.mem.free, 4194304);
    EXPECT_EQ(s1.mem.avail, 4194304);
    ASSERT_EQ(s1.disk.size(), 1u);
    EXPECT_EQ(s1.disk[0].mount, "C:");
    EXPECT_EQ(s1.disk[0].fsType, "NTFS");
    EXPECT_EQ(s1.disk[0].size, 104857600);
    EXPECT_EQ(s1.disk[0].avail, 26214400);
    // (104857600 - 26214400) / 104857600 is 0.75.
    EXPECT_EQ(s1.disk[0].usedPercent, 75);
    EXPECT_EQ(s1.conn, (Conn{57, 0, 0, 0})); // the first counter is the one the card shows
    ASSERT_EQ(s1.batteries.size(), 1u);
    EXPECT_EQ(s1.batteries[0].percent, 81);
    EXPECT_EQ(s1.batteries[0].status, BatteryStatus::discharging);
    EXPECT_EQ(s1.temps.get("ACPI\\ThermalZone\\TZ00_0"), 27.8);
    EXPECT_EQ(s1.temps.get("ACPI\\ThermalZone\\CPUZ_0"), 45.0);
    EXPECT_FALSE(s1.nvidia);
    // An amd list that is present but empty is a different state from the nvidia one, which is
    // absent.
    ASSERT_TRUE(s1.amd);
    EXPECT_TRUE(s1.amd->empty());
    // First sight of an interface or disk: its running total starts at 0.
    ASSERT_EQ(s1.netSpeed.now().size(), 2u);
    EXPECT_EQ(s1.netSpeed.now()[0].device, "intel[r] ethernet connection [7] i219-lm");
    EXPECT_EQ(s1.netSpeed.now()[0].bytesIn, 0u);
    // Not the now given to refresh(), which lies in January 2025: network samples carry a time of
    // their own.
    EXPECT_EQ(s1.netSpeed.now()[0].time, 1797308003);
    ASSERT_EQ(s1.diskIO.now().size(), 2u);
    EXPECT_EQ(s1.diskIO.now()[0].dev, "0 c:");

    StatusWarnings w2;
    ServerStatus s2 = refresh(s1, "synthetic_windows_status_2.txt", now + 3, &w2);
    EXPECT_EQ(w2.size(), 1u); // the same skipped disk
    // Load percentages are added up like counters, so that usage can be read from the difference
    // of two samples. User goes from 37 to 87 and idle from 63 to 113, both by 50, which makes 50
    // percent used.
    EXPECT_EQ(s2.cpu.now()[0].user, 87);
    EXPECT_EQ(s2.cpu.now()[0].idle, 113);
    EXPECT_DOUBLE_EQ(s2.cpu.usedPercent(0), 50);
    EXPECT_EQ(s2.mem, s1.mem);   // "null" keeps the old record
    EXPECT_EQ(s2.conn, s1.conn); // an overflowing count is invalid, the old one stays
    EXPECT_EQ(s2.batteries[0].status, BatteryStatus::charging);
    // Rates are accumulated over the 3 s since the last sample.
    EXPECT_EQ(s2.netSpeed.now()[0].bytesIn, 3000u);
    EXPECT_EQ(s2.netSpeed.now()[0].bytesOut, 1500u);
    // A rate of 512000 bytes per second over 3 s, in sectors of 512 bytes, is 3000 sectors.
    // allSpeedBytes() below turns the difference back into 512000.
    EXPECT_EQ(s2.diskIO.now()[0].sectorsRead, 3000u);
    EXPECT_EQ(s2.diskIO.now()[0].sectorsWrite, 0u);
    // The totals count the Windows adapters and physical disks, "_total"
    // only once through its disks; a record read back from its JSON agrees.
    for (const ServerStatus& s : {s2, serverStatusFromJson(toJson(s2))}) {
        EXPECT_EQ(s.netSpeed.rateIn(), 1000.0);
        EXPECT_EQ(s.netSpeed.rateOut(), 500.0);
        EXPECT_EQ(s.netSpeed.totalIn(), 3000.0);
        EXPECT_EQ(s.netSpeed.realIfaces().size(), 2u);
        EXPECT_EQ(s.diskIO.allSpeedBytes(), (std::pair<double, double>{512000, 0}));
    }
}

TEST(WindowsParserTest, RealInterfaceNames) {
    struct Case {
        const char* name;
        bool real;
    };
    // Tunnel and loopback adapters are told by their names, whatever the case of the letters, and
    // an empty name is not real either. The word "virtual" is no reason to reject one: the Hyper-V
    // adapter counts.
    for (const Case& c : {Case{"intel[r] ethernet connection [7] i219-lm", true},
                          Case{"hyper-v virtual ethernet adapter", true}, Case{"wi-fi 2", true},
                          Case{"isatap.{5b2a3c4d-0000-4000-8000-00aa00bb00cc}", false},
                          Case{"teredo tunneling pseudo-interface", false}, Case{"6to4 adapter", false},
                          Case{"Software Loopback Interface 1", false},
                          Case{"Microsoft ISATAP Adapter #2", false}, Case{"", false}})
        EXPECT_EQ(NetSpeed::isRealWindowsIface(c.name), c.real) << c.name;
}

TEST(WindowsParserTest, CpuSingleObjectAndErrors) {
    Cpus cpus;
    // PowerShell writes a list with one element as a bare object, so an object must be read as a
    // list of one.
    auto one = WindowsParser::parseCpu(R"({"Name": "x", "LoadPercentage": 37})", cpus);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].id, "cpu0");
    EXPECT_EQ((*one)[0].idle, 63);
    EXPECT_FALSE(WindowsParser::parseCpu("null", cpus));
    EXPECT_FALSE(WindowsParser::parseCpu("Get-WmiObject : Exception", cpus));
    // Text that starts like JSON but is broken gives an empty list, unlike "null" or an error
    // message, which give no list.
    EXPECT_TRUE(WindowsParser::parseCpu("{broken", cpus)->empty());
}

TEST(WindowsParserTest, UptimeForms) {
    const std::int64_t boot = localEpoch(2025, 1, 6, 9, 5, 3);
    StatusWarnings w;
    // Slashed dates are read month first, so 1/6 is January 6.
    EXPECT_EQ(WindowsParser::parseUpTime("1/6/2025 9:05:03 AM", &w, boot + 45 * 60), "0:45");
    EXPECT_EQ(WindowsParser::parseUpTime("\r\n  \nMon, Jan 6, 2025 9:05:03 AM\r\n", &w, boot + 86400 + 60),
              "1 days, 0:01");
    // 13 cannot be a month, so this date is read day first, as January 13. From 21:05:03 to
    // 23:00:00 is 1 h 54 min 57 s, shown as "1:54".
    EXPECT_EQ(WindowsParser::parseUpTime("13/1/2025 9:05:03 PM", &w, localEpoch(2025, 1, 13, 23, 0, 0)),
              "1:54");
    // w is shared by the calls in this test. It must still be empty here, so that the final
    // comparison holds the three failures alone, in call order.
    EXPECT_TRUE(w.empty());
    EXPECT_FALSE(WindowsParser::parseUpTime("", &w, boot));
    EXPECT_FALSE(WindowsParser::parseUpTime("yesterday", &w, boot));
    // One minute before boot gives a negative uptime, which is refused with a warning.
    EXPECT_FALSE(WindowsParser::parseUpTime("1/6/2025 9:05:03 AM", &w, boot - 60));
    EXPECT_EQ(w, (StatusWarnings{"Windows uptime parsing: empty or null input",
                                 "Windows uptime parsing: could not parse date format for: yesterday",
                                 "Windows uptime parsing: unreasonable uptime calculated: 0 days for date: "
                                 "1/6/2025 9:05:03 AM"}));
}

TEST(WindowsParserTest, CountersNeedSamplesAndIgnoreErrorTexts) {
    NetSpeed net;
    EXPECT_FALSE(WindowsParser::parseNetwork("network_error: no counters", 1, net));
    EXPECT_TRUE(WindowsParser::parseNetwork(R"({"CounterSamples": [{"Path": "x"}]})", 1, net)->empty());
    EXPECT_TRUE(WindowsParser::parseNetwork("[1, 2", 1, net)->empty());
    DiskIO io;
    EXPECT_TRUE(WindowsParser::parseDiskIO(R"({"CounterSamples": []})", 1, io)->empty());
    // Nesting 5000 levels deep must come back as an empty list like other unusable input.
    EXPECT_TRUE(WindowsParser::parseDiskIO(std::string(5000, '[') + std::string(5000, ']'), 1, io)->empty());
    // A rate that would overflow the running total leaves the total as it was.
    io.update({DiskIOPiece{"0 c:", 10, 20, 100}});
    auto huge = WindowsParser::parseDiskIO(
        R"({"CounterSamples": [{"Path": "\\\\h\\PhysicalDisk(0 c:)\\Disk Read Bytes/sec", "CookedValue": 1e300},
            {"Path": "\\\\h\\PhysicalDisk(0 c:)\\Disk Write Bytes/sec", "CookedValue": 1024}]})",
        102, io);
    ASSERT_TRUE(huge);
    // Read and write are handled apart. The read total stays at 10, while 1024 bytes per second
    // over 102 - 100 = 2 s is 2048 bytes or 4 sectors, which takes the write total from 20 to 24.
    // The time moves on to 102 either way.
    EXPECT_EQ(*huge, (std::vector<DiskIOPiece>{{"0 c:", 10, 24, 102}}));
}

TEST(WindowsParserTest, DisksBatteriesTemperatures) {
    StatusWarnings w;
    auto disks = WindowsParser::parseDisks(
        R"({"DeviceID": "E:", "Size": "99999999999999999999999", "FreeSpace": "1", "FileSystem": "FAT32"})",
        &w);
    ASSERT_TRUE(disks);
    EXPECT_TRUE(disks->empty()); // an overflowing size is invalid, so the disk is skipped
    EXPECT_EQ(w.size(), 1u);
    EXPECT_TRUE(WindowsParser::parseDisks("{oops", &w)->empty());
    // Broken JSON adds a warning besides giving an empty list.
    EXPECT_EQ(w.back().rfind("Windows disk parsing failed: ", 0), 0u);

    auto b = WindowsParser::parseBatteries(R"([{"EstimatedChargeRemaining": 50}, {"BatteryStatus": 7}])");
    ASSERT_TRUE(b);
    ASSERT_EQ(b->size(), 2u);
    // A missing field does not drop the battery: without a status it counts as discharging, and
    // without a charge its percentage is 0.
    EXPECT_EQ((*b)[0].status, BatteryStatus::discharging);
    EXPECT_EQ((*b)[1].status, BatteryStatus::charging);
    EXPECT_EQ((*b)[1].percent, 0);

    EXPECT_FALSE(WindowsParser::parseTemperatures("The term 'Get-CimInstance' is not recognized"));
    auto t = WindowsParser::parseTemperatures(R"([{"Temperature": "hot"}, {"Temperature": 30.5}])");
    ASSERT_TRUE(t);
    // The result is a pair of texts, types and values, in the form Temperatures::parse takes, so
    // 30.5 degrees becomes "30500". The unreadable first entry is left out, yet the second keeps
    // its array position 1 as zone number. "Unknown" fills in for the missing name.
    EXPECT_EQ(t->first, "/sys/class/thermal/thermal_zone1/Unknown");
    EXPECT_EQ(t->second, "30500");
}

} // namespace
} // namespace corvane
