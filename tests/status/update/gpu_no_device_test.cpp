// Real captures of the AMD tools on a machine without a GPU (Debian's
// rocm-smi and radeontop): most servers look like this, so their output must
// read as "no card" without a warning on every refresh.

#include "status/server_status.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/test_paths.h"

namespace corvane {
namespace {

std::string corpus(const std::string& name) {
    std::ifstream in(std::string(test::corpusDir) + "/linux/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing corpus file " << name;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The whole status function as captured, or a captured status output whose
// `amd` segment is replaced by a tool's own output.
struct NoGpuCase {
    const char* name;
    const char* statusFile;
    const char* amdFile; // nullptr: the segment as captured
};

std::string outputOf(const NoGpuCase& c) {
    std::string out = corpus(c.statusFile);
    if (!c.amdFile) return out;
    const std::string marker = "CorvaneSep.amd\n";
    std::size_t start = out.find(marker) + marker.size();
    std::size_t end = out.find("CorvaneSep.", start);
    return out.substr(0, start) + corpus(c.amdFile) + out.substr(end);
}

class GpuNoDeviceTest : public testing::TestWithParam<NoGpuCase> {};

TEST_P(GpuNoDeviceTest, ReadsAsNoCardWithoutWarning) {
    StatusWarnings warnings;
    ServerStatus st = InitStatus::status();
    // Two refreshes: a warning would come back on each.
    for (int i = 0; i < 2; ++i)
        st = getStatus(
            {std::move(st), ScriptConstants::parseScriptOutput(outputOf(GetParam())), SystemType::linux, {}},
            &warnings, 1797300000);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(st.amd, std::vector<AmdSmiItem>{});
    EXPECT_FALSE(st.nvidia.has_value());
    // The rest of the refresh is read as usual.
    EXPECT_EQ(st.more.at(StatusCmdType::host), "vm");
    EXPECT_GT(st.mem.total, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Captures, GpuNoDeviceTest,
    testing::Values(NoGpuCase{"RocmSmiBranch", "linux_status_amd_rocm_smi_no_gpu.txt", nullptr},
                    NoGpuCase{"RadeontopBranch", "linux_status_amd_radeontop_no_gpu.txt", nullptr},
                    NoGpuCase{"RocmSmiJsonOutput", "linux_status_amd_rocm_smi_no_gpu.txt",
                              "linux_gpu_rocm_smi_json_no_gpu.txt"},
                    NoGpuCase{"RadeontopLineBeforeTail", "linux_status_amd_radeontop_no_gpu.txt",
                              "linux_gpu_radeontop_no_gpu.txt"}),
    [](const testing::TestParamInfo<NoGpuCase>& info) { return std::string(info.param.name); });

TEST(GpuToolOutputTest, NoDeviceOutputsAreNoCards) {
    EXPECT_TRUE(AmdSmi::fromJson(corpus("linux_gpu_rocm_smi_json_no_gpu.txt")).empty());
    EXPECT_TRUE(AmdSmi::fromJson(corpus("linux_gpu_radeontop_no_gpu.txt")).empty());
}

} // namespace
} // namespace corvane
