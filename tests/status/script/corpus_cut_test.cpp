// The captured Linux outputs cut into the segments their capture set-up
// promises (see tests/corpus/README.md).

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/test_paths.h"
#include "shell_run.h"
#include "status/script/script_constants.h"
#include "status/script/status_cmd_type.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

ParsedOutput cutCapture(const std::string& file) {
    return ScriptConstants::parseScriptOutput(test::readFile(fs::path(test::corpusDir) / "linux" / file));
}

// Directory iteration has no fixed order, so the names are sorted to make the traces of a failing
// run come out in the same order each time.
std::vector<std::string> statusCaptures() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(test::corpusDir) / "linux")) {
        std::string name = e.path().filename().string();
        if (name.starts_with("linux_status_")) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(CorpusCutTest, EveryCaptureHasItsSegments) {
    auto files = statusCaptures();
    // Stops here when too few captures are found; the loop below would otherwise pass without
    // checking anything on an empty list.
    ASSERT_GE(files.size(), 10u);
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        ParsedOutput map = cutCapture(file);
        // The capture set-up is known only from the file name: this one was taken with `mem` and
        // `cpu` disabled, so those two keys must be missing while the others stay.
        const bool disabled = file.find("disabled_mem_cpu") != file.npos;
        for (auto t : allCmdTypes<StatusCmdType>()) {
            const bool off = disabled && (t == StatusCmdType::mem || t == StatusCmdType::cpu);
            EXPECT_EQ(map.count(std::string(name(t))), off ? 0u : 1u) << name(t);
        }
        EXPECT_EQ(findInMap(StatusCmdType::echo, map), "__linux");
        EXPECT_FALSE(findInMap(StatusCmdType::time, map).empty());
        EXPECT_NE(findInMap(StatusCmdType::net, map).find("lo:"), std::string_view::npos);
        EXPECT_NE(findInMap(StatusCmdType::uptime, map).find(" up "), std::string_view::npos);
        if (!disabled) {
            // The blank matters: it accepts the summary line "cpu  1 2 ..." and rejects a per-core
            // line such as "cpu0 1 2 ...". A disabled capture has no such segment, hence the
            // guard.
            EXPECT_TRUE(findInMap(StatusCmdType::cpu, map).starts_with("cpu "));
        }
    }
}

TEST(CorpusCutTest, CustomCommandsComeAfterTheStatusSegments) {
    ParsedOutput map = cutCapture("linux_status_custom_cmds.txt");
    // The two extra keys are the custom names checked below; a custom name equal to a status name
    // would replace that entry and lower the sum.
    EXPECT_EQ(map.size(), allCmdTypes<StatusCmdType>().size() + 2);
    EXPECT_EQ(map["kernel name"], "Linux");
    // A load average line has five fields, as in "0.10 0.05 0.01 1/123 4567", thus four blanks.
    EXPECT_EQ(std::count(map["load"].begin(), map["load"].end(), ' '), 4);
}

TEST(CorpusCutTest, RefreshesAreAboutThreeSecondsApart) {
    long long prev = 0;
    for (int i = 1; i <= 5; ++i) {
        ParsedOutput map = cutCapture("linux_status_refresh_" + std::to_string(i) + ".txt");
        // A missing `time` gives an empty string here, on which `std::stoll` throws and fails the
        // test.
        long long t = std::stoll(map["time"]);
        // Zero means that there is no earlier capture yet, so the first round only sets the base
        // for the next.
        if (prev) {
            EXPECT_GE(t - prev, 2);
            EXPECT_LE(t - prev, 5);
        }
        prev = t;
    }
}

} // namespace
} // namespace corvane
