// The built corvane-cli parses the Windows corpus (CR LF line ends) and the
// JSON it prints carries the readings; a second capture parsed on the state
// of the first accumulates the per-second counters into running totals.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fixtures/cli_run.h"
#include "fixtures/test_paths.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class CliParseWindowsTest : public testing::Test {
protected:
    // `corvane-cli parse --family windows <args> < corpus/synthetic/<input>`.
    test::CliRun parse(const std::string& input, const QStringList& args) {
        test::CliOptions options;
        options.stdinFile = (fs::path(test::corpusDir) / "synthetic" / input).string();
        return test::runCli(QStringList{"parse", "--family", "windows"} + args, options);
    }

    QTemporaryDir dir_;
    fs::path state = dir_.filePath("state.json").toStdString();
};

// The device names of the newest network or disk I/O sample, with one counter.
std::map<std::string, std::uint64_t> lastSample(const Json& seq, const char* name, const char* counter) {
    std::map<std::string, std::uint64_t> out;
    for (const Json& part : seq.at("samples").back())
        out[part.at(name).get<std::string>()] = part.at(counter).get<std::uint64_t>();
    return out;
}

TEST_F(CliParseWindowsTest, FirstCaptureReadsEverySegment) {
    test::CliRun r = parse("synthetic_windows_status.txt",
                           {"--now", "1797308003", "--state-out", QString::fromStdString(state.string())});
    ASSERT_EQ(r.code, 0) << r.err;
    Json j = Json::parse(r.out);
    EXPECT_EQ(j, Json::parse(readFile(state)));

    EXPECT_EQ(j.at("system"), "windows");
    // No CR survives the cutting: the texts end where the line does.
    EXPECT_EQ(j.at("more").at("sys"), "Microsoft Windows Server 2022 Datacenter");
    EXPECT_EQ(j.at("more").at("host"), "WIN-SRV01");
    EXPECT_EQ(j.at("more").at("uptime"), "707 days, 19:08");
    EXPECT_EQ(j.at("cpu").at("brand"), Json({{"Intel(R) Xeon(R) Gold 6338 CPU @ 2.00GHz", 1}}));
    EXPECT_EQ(j.at("cpu").at("coresCount"), 2);
    EXPECT_EQ(j.at("mem").at("total"), 16777216);
    EXPECT_EQ(j.at("mem").at("free"), 4194304);
    // The connection count lands in the counter the server card shows.
    EXPECT_EQ(j.at("conn").at("activeOpens"), 57);
    ASSERT_EQ(j.at("disk").size(), 1u);
    EXPECT_EQ(j.at("disk")[0].at("mount"), "C:");
    EXPECT_EQ(j.at("disk")[0].at("fsType"), "NTFS");
    EXPECT_EQ(j.at("disk")[0].at("usedPercent"), 75);
    EXPECT_EQ(j.at("diskUsage"), Json({{"used", 78643200}, {"size", 104857600}}));
    ASSERT_EQ(j.at("batteries").size(), 1u);
    EXPECT_EQ(j.at("batteries")[0].at("percent"), 81);
    EXPECT_EQ(j.at("batteries")[0].at("status"), "discharging");
    EXPECT_EQ(j.at("temps").size(), 2u);
    // "NVIDIA driver not found" / "AMD driver not found": no card, no warning.
    EXPECT_TRUE(j.at("nvidia").is_null());
    EXPECT_EQ(j.at("amd"), Json::array());
    EXPECT_EQ(lastSample(j.at("netSpeed"), "device", "bytesIn"),
              (std::map<std::string, std::uint64_t>{{"intel[r] ethernet connection [7] i219-lm", 0},
                                                    {"hyper-v virtual ethernet adapter", 0}}));
    // The only warning is the fixture's disk without a size.
    EXPECT_EQ(r.err, "corvane-cli parse: warning: Windows disk parsing: skipping disk with missing required "
                     "fields. DeviceID: D:, Size: 0, FreeSpace: 0, FileSystem: \n");
}

TEST_F(CliParseWindowsTest, SecondCaptureOnTheFirstStateAccumulatesCounters) {
    const QString statePath = QString::fromStdString(state.string());
    ASSERT_EQ(parse("synthetic_windows_status.txt", {"--now", "1797308003", "--state-out", statePath}).code,
              0);
    test::CliRun r = parse("synthetic_windows_status_2.txt", {"--now", "1797308006", "--prev", statePath});
    ASSERT_EQ(r.code, 0) << r.err;
    Json j = Json::parse(r.out);

    // Per-second rates times the 3 s between the captures, added to the totals.
    EXPECT_EQ(lastSample(j.at("netSpeed"), "device", "bytesIn"),
              (std::map<std::string, std::uint64_t>{{"intel[r] ethernet connection [7] i219-lm", 3000},
                                                    {"hyper-v virtual ethernet adapter", 0}}));
    EXPECT_EQ(
        lastSample(j.at("netSpeed"), "device", "bytesOut").at("intel[r] ethernet connection [7] i219-lm"),
        1500u);
    EXPECT_EQ(lastSample(j.at("diskIO"), "dev", "sectorsRead").at("_total"), 3000u);
    EXPECT_EQ(j.at("cpu").at("user"), 50.0);
    EXPECT_EQ(j.at("cpu").at("count"), 4);
    // "mem" is "null" this time: the last reading stays.
    EXPECT_EQ(j.at("mem").at("total"), 16777216);
    // An over-long connection count is invalid, not wrapped: the old one stays.
    EXPECT_EQ(j.at("conn").at("activeOpens"), 57);
    EXPECT_EQ(j.at("batteries")[0].at("status"), "charging");
    EXPECT_EQ(j.at("more").at("uptime"), "707 days, 19:08");
}

} // namespace
} // namespace corvane
