// Outputs a hostile or broken server could print, each of which once took the
// whole app down (stack overflow in a matcher or in copying a document), and
// the rule that keeps std::regex out of this library.

#include "status/metrics/smart.h"
#include "status/server_status.h"
#include "status/windows_parser.h"

#include "fixtures/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corvane {
namespace {

// A reader that used one stack frame per character would need 50,000 of them for such a run.
constexpr std::size_t longRun = 50'000;

// nested(3) gives "[[[]]]", which is valid JSON; depth 0 gives an empty string.
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// extra follows the closed device object inside the report, so it has to be empty or begin with a
// comma.
std::string smartReport(const std::string& device, const std::string& extra) {
    return R"({"device": {"name": ")" + device + R"("})" + extra + "}";
}

// Three different numbers can be told apart in a result: the normalised value 62, the raw value 38
// and whatever the raw string holds.
std::string temperatureRaw(const std::string& raw) {
    return smartReport("/dev/sda", R"(, "ata_smart_attributes": {"table": [{"id": 194,
        "name": "Temperature_Celsius", "value": 62, "raw": {"value": 38, "string": ")" +
                                       raw + R"("}}]})");
}

struct SmartCase {
    const char* what;
    std::string segment;
    std::size_t disks;
    std::size_t warnings;
};

TEST(CraftedInputTest, SmartReports) {
    // Length alone is no error: the long NVMe name still gives a disk, and the long
    // "/dev/sdaaa..." name is left out without a warning. Nesting that is too deep rejects the
    // whole report and adds one warning, even under a key such as "x".
    const SmartCase cases[] = {
        {"long NVMe name", smartReport("/dev/nvme" + std::string(longRun, '1') + "n1", ""), 1, 0},
        {"long SCSI-like name", smartReport("/dev/sd" + std::string(longRun, 'a'), ""), 0, 0},
        {"digits in raw string", temperatureRaw(std::string(longRun, '7')), 1, 0},
        {"digits after a dot in raw string", temperatureRaw("1." + std::string(longRun, '7')), 1, 0},
        {"deep value", smartReport("/dev/sda", R"(, "x": )" + nested(100'000)), 0, 1},
        {"deep smart_status", smartReport("/dev/sda", R"(, "smart_status": )" + nested(100'000)), 0, 1},
        {"deep objects",
         smartReport(
             "/dev/sda", R"(, "x": )" +
                             [] {
                                 // Builds objects inside objects around a 1; two levels would read
                                 // {"a":{"a":1}}.
                                 std::string s;
                                 for (int i = 0; i < 100'000; ++i)
                                     s += R"({"a":)";
                                 return s + "1" + std::string(100'000, '}');
                             }()),
         0, 1},
    };
    for (const SmartCase& c : cases) {
        std::vector<std::string> warnings;
        std::vector<DiskSmart> disks = DiskSmart::parse(c.segment, &warnings);
        EXPECT_EQ(disks.size(), c.disks) << c.what;
        EXPECT_EQ(warnings.size(), c.warnings) << c.what;
        // What the app does next with a record: copy it to the UI and print it.
        std::vector<DiskSmart> copy = disks;
        for (const DiskSmart& d : copy)
            EXPECT_FALSE(toJson(d).dump().empty()) << c.what;
    }
}

TEST(CraftedInputTest, SmartRawStringKeepsItsLeadingNumber) {
    struct Case {
        const char* raw;
        std::optional<double> want;
    };
    // The number has to start with a digit and ends where it stops making sense: "1.2.3" gives 1.2
    // and "40." gives 40. For ".5", "x" and an empty string the numeric raw value 38 is used.
    const Case cases[] = {{"38 (Min/Max 20/45)", 38},
                          {"41.5", 41.5},
                          {"1.2.3", 1.2},
                          {"40.", 40},
                          {".5", 38},
                          {"x", 38},
                          {"", 38}};
    for (const Case& c : cases) {
        auto disks = DiskSmart::parse(temperatureRaw(c.raw));
        ASSERT_EQ(disks.size(), 1u) << c.raw;
        EXPECT_EQ(disks[0].temperature, c.want) << c.raw; // else the raw value 38
    }
}

TEST(CraftedInputTest, SmartHealthReadsTextsAnywhereInTheStatus) {
    struct Case {
        const char* status;
        bool healthy;
    };
    // The search goes through nested lists and objects, looks at keys as well as values and
    // ignores case. The status may also be a bare string. In the case with both "OK" and "failed",
    // the pass text decides.
    const Case cases[] = {
        {R"({"status": {"value": "PASSED"}})", true},
        {R"({"status": ["nothing", {"x": "FAILED"}]})", false},
        {R"({"note": "drive failing"})", false},
        {R"({"passed": "no"})", true}, // the key's own text says pass
        {R"({"OK": 1, "x": "failed"})", true},
        {R"("Failure predicted")", false},
    };
    for (const Case& c : cases) {
        auto disks =
            DiskSmart::parse(smartReport("/dev/sda", std::string(R"(, "smart_status": )") + c.status));
        ASSERT_EQ(disks.size(), 1u) << c.status;
        EXPECT_EQ(disks[0].healthy, c.healthy) << c.status;
    }
}

std::string counterSet(const std::string& set, const std::string& instance, const std::string& counters) {
    std::string a =
        R"({"Path": "\\\\h\\)" + set + "(" + instance + R"()\\)" + counters + R"(", "CookedValue": 100})";
    return R"({"CounterSamples": [)" + a + "," + a + "]}";
}

TEST(CraftedInputTest, WindowsCounterPaths) {
    const std::string longName(longRun, 'a');
    NetSpeed net;
    auto parts =
        WindowsParser::parseNetwork(counterSet("networkinterface", longName, "bytes received/sec"), 1, net);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 1u);
    EXPECT_EQ((*parts)[0].device, longName);
    DiskIO io;
    auto pieces =
        WindowsParser::parseDiskIO(counterSet("physicaldisk", longName, "disk read bytes/sec"), 1, io);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 1u);
    EXPECT_EQ((*pieces)[0].dev, longName);
    // Many starts of the set name before one far ")" that no backslash follows.
    std::string repeated;
    // Makes 2,500 starts in about 47,500 characters. A search that ran from each start to the far
    // bracket would take over a hundred million steps without finding a name.
    for (std::size_t i = 0; i < longRun / 20; ++i)
        repeated += "\\\\networkinterface(";
    parts = WindowsParser::parseNetwork(
        counterSet("networkinterface", repeated + "x)y", "bytes received/sec"), 1, net);
    ASSERT_TRUE(parts);
    // A path without a usable name gives an empty list, not a failed parse.
    EXPECT_TRUE(parts->empty());
}

TEST(CraftedInputTest, WindowsCounterInstanceNames) {
    struct Case {
        std::string path;
        std::optional<std::string> name;
    };
    // The set name matches in any case and with or without the space, but the instance name keeps
    // its own case. A name runs to the first ")", must not be empty, and needs a backslash right
    // after that bracket. When one start fails, as with "(x)y", the search goes on to the next and
    // finds "z". An opening bracket inside the name is allowed.
    const Case cases[] = {
        {R"(\\h\networkinterface(intel[r] ethernet)\bytes received/sec)", "intel[r] ethernet"},
        {R"(\\H\NetworkInterface(Intel[R] Ethernet)\Bytes Received/sec)", "Intel[R] Ethernet"},
        {R"(\\h\network interface(eth)\bytes received/sec)", "eth"},
        {R"(\\h\networkinterface()\bytes received/sec)", std::nullopt},
        {R"(\\h\networkinterface(a)b\bytes received/sec)", std::nullopt},
        {R"(\\h\networkinterface(a\bytes received/sec)", std::nullopt},
        {R"(\networkinterface(x)y \networkinterface(z)\bytes received/sec)", "z"},
        {R"(\\h\networkinterface(a(b)\bytes received/sec)", "a(b"},
    };
    for (const Case& c : cases) {
        nlohmann::json sample = {{"Path", c.path}, {"CookedValue", 1}};
        // The library turns the two objects in braces into a JSON array, and dump() doubles the
        // backslashes, so the paths above are written as they read after decoding.
        nlohmann::json doc = {{"CounterSamples", {sample, sample}}};
        NetSpeed net;
        auto parts = WindowsParser::parseNetwork(doc.dump(), 1, net);
        ASSERT_TRUE(parts) << c.path;
        if (c.name) {
            ASSERT_EQ(parts->size(), 1u) << c.path;
            EXPECT_EQ((*parts)[0].device, *c.name);
        } else {
            EXPECT_TRUE(parts->empty()) << c.path;
        }
    }
}

TEST(CraftedInputTest, DeepJsonInEveryWindowsAndGpuReader) {
    const std::string deep = nested(100'000);
    NetSpeed net;
    DiskIO io;
    Cpus cpus;
    // Here the list readers must return an empty list rather than no value, since the result is
    // dereferenced; memory and temperatures return no value instead.
    EXPECT_TRUE(WindowsParser::parseNetwork(deep, 1, net)->empty());
    EXPECT_TRUE(WindowsParser::parseDiskIO(deep, 1, io)->empty());
    EXPECT_TRUE(WindowsParser::parseCpu(deep, cpus)->empty());
    EXPECT_FALSE(WindowsParser::parseMemory(deep));
    EXPECT_TRUE(WindowsParser::parseDisks(deep, nullptr)->empty());
    EXPECT_TRUE(WindowsParser::parseBatteries(deep)->empty());
    EXPECT_FALSE(WindowsParser::parseTemperatures(deep));
    EXPECT_TRUE(AmdSmi::fromJson(deep).empty());
    // Depth within the bound still reads.
    EXPECT_TRUE(WindowsParser::parseDisks("[" + nested(60) + "]", nullptr)->empty());
}

// Remote text never goes through std::regex (its matcher recurses once per
// character): no line of the library's code mentions it outside a comment.
TEST(CraftedInputTest, NoRegexInTheStatusLibrary) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(test::sourceDir) / "src" / "status";
    std::size_t files = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::string_view code = line;
            // Cuts the line at the first "//"; without one, find returns npos and the whole line
            // stays.
            code = code.substr(0, code.find("//"));
            // A plain substring search, so an include of the header or a name that merely contains
            // the word fails as well.
            EXPECT_EQ(code.find("regex"), code.npos) << e.path().string() << ":" << n << ": " << line;
        }
    }
    // If the walk found no sources, the loop would pass without checking anything, so a minimum
    // number of files is required.
    EXPECT_GT(files, 20u);
}

} // namespace
} // namespace corvane
