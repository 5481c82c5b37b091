#include "status/metrics/gpu.h"

#include "corpus_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::corpusText;

TEST(NvidiaSmiTest, OneGpu) {
    auto cards = NvidiaSmi::fromXml(corpusText("synthetic/synthetic_nvidia_smi_one_gpu.xml"));
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 1u);
    const NvidiaSmiItem& c = (*cards)[0];
    EXPECT_EQ(c.name, "NVIDIA GeForce RTX 3080");
    EXPECT_EQ(c.temp, 45);
    EXPECT_EQ(c.power, "35.20 W / 250.00 W");
    EXPECT_EQ(c.memory, (NvidiaSmiMem{10240, 1024, "MiB", {}}));
    EXPECT_EQ(c.percent, 12);
    EXPECT_EQ(c.fanSpeed, 30);
    EXPECT_EQ(nvidiaSmiItemFromJson(nlohmann::json(toJson(c))), c);
}

TEST(NvidiaSmiTest, TwoGpusWithProcesses) {
    auto cards = NvidiaSmi::fromXml(corpusText("synthetic/synthetic_nvidia_smi_two_gpus_processes.xml"));
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 2u);
    EXPECT_EQ((*cards)[0].fanSpeed, 0); // "N/A"
    EXPECT_EQ((*cards)[0].percent, 87);
    EXPECT_EQ(
        (*cards)[0].memory.processes,
        (std::vector<NvidiaSmiMemProcess>{{4242, "/usr/bin/python3", 20000}, {5151, "ollama serve", 1024}}));
    EXPECT_EQ((*cards)[1].temp, 38);
    EXPECT_EQ((*cards)[1].memory.used, 4);
    EXPECT_TRUE((*cards)[1].memory.processes.empty());
}

TEST(NvidiaSmiTest, CardsWithoutNameOrTemperatureAreDroppedAndMissingPowerReadsNull) {
    auto cards = NvidiaSmi::fromXml(R"(<log>
        <gpu><temperature><gpu_temp>40 C</gpu_temp></temperature></gpu>
        <gpu><product_name>no temp</product_name></gpu>
        <wrap><gpu><product_name>Deep</product_name><temperature><gpu_temp>x</gpu_temp></temperature>
          <gpu_power_readings><power_draw>10 W</power_draw></gpu_power_readings>
          <fb_memory_usage><total>99999999999999999999999 MiB</total></fb_memory_usage>
          <processes><process_info><pid>abc</pid><process_name>p</process_name><used_memory>7 MiB</used_memory></process_info></processes>
        </gpu></wrap></log>)");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 1u);
    EXPECT_EQ((*cards)[0].name, "Deep");
    EXPECT_EQ((*cards)[0].temp, 0);
    EXPECT_EQ((*cards)[0].power, "10 W / null");
    EXPECT_EQ((*cards)[0].memory.total, 0); // too long for 64 bits: invalid, not wrapped
    EXPECT_EQ((*cards)[0].memory.processes, (std::vector<NvidiaSmiMemProcess>{{0, "p", 7}}));
}

TEST(NvidiaSmiTest, NoCardIsSilentAndOtherTextThrows) {
    for (const char* none : {"", "  \n", "NVIDIA driver not found", "NVIDIA driver not found\r\n"})
        EXPECT_FALSE(NvidiaSmi::fromXml(none)) << none;
    EXPECT_THROW(NvidiaSmi::fromXml("NVIDIA-SMI has failed because it couldn't communicate with the driver"),
                 std::invalid_argument);
    EXPECT_THROW(NvidiaSmi::fromXml("<a><b></a>"), std::invalid_argument);
    // Entities are not expanded: the reference stays unresolved text, no file is read.
    auto cards =
        NvidiaSmi::fromXml(R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY e SYSTEM "file:///etc/passwd">]>
        <x><gpu><product_name>&e;</product_name><temperature><gpu_temp>1 C</gpu_temp></temperature></gpu></x>)");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 1u);
    EXPECT_EQ((*cards)[0].name.find("root"), std::string::npos);
}

TEST(AmdSmiTest, FlatReport) {
    auto cards = AmdSmi::fromJson(corpusText("synthetic/synthetic_amd_smi_flat.json"));
    ASSERT_EQ(cards.size(), 3u); // the card whose name is a number is dropped
    const AmdSmiItem& a = cards[0];
    EXPECT_EQ(a.name, "AMD Instinct MI210");
    EXPECT_EQ(a.temp, 55); // "temperature" wins over "temp"
    EXPECT_EQ(a.power, "120W / 300W");
    EXPECT_EQ(a.memory.total, 65536);
    EXPECT_EQ(a.memory.used, 2048);
    EXPECT_EQ(a.memory.unit, "MB");
    EXPECT_EQ(a.memory.processes,
              (std::vector<AmdSmiMemProcess>{{3120, "python3", 1900}, {4410, "Unknown", 148}}));
    EXPECT_EQ(a.utilization, 37);
    EXPECT_EQ(a.fanSpeed, 1200);
    EXPECT_EQ(a.clockSpeed, 15); // digits of "1.5 GHz"
    const AmdSmiItem& b = cards[1];
    EXPECT_EQ(b.name, "Radeon RX 7900 XTX");
    EXPECT_EQ(b.power, "95W");
    EXPECT_EQ(b.memory, (AmdSmiMem{24576, 1024, "MiB", {}}));
    EXPECT_EQ(b.utilization, 4);
    EXPECT_EQ(b.fanSpeed, 31);
    EXPECT_EQ(b.clockSpeed, 2300);
    EXPECT_EQ(cards[2].name, "AMD Radeon Pro W6800");
    EXPECT_EQ(cards[2].power, "N/A");
    EXPECT_EQ(amdSmiItemFromJson(nlohmann::json(toJson(a))), a);
}

TEST(AmdSmiTest, AnythingButAListGivesNoCard) {
    for (const char* t : {"", "No AMD GPU monitoring tools found", "AMD driver not found", R"({"name": "x"})",
                          "[{\"name\": \"a\"}]\n[{\"name\": \"b\"}]", "[1, 2.5, null]",
                          R"([{"name": "m", "memory": 5}])", R"([{"temperature": 1.5, "name": "r"}])"}) {
        auto cards = AmdSmi::fromJson(t);
        if (std::string_view(t).find("1.5") != std::string_view::npos) {
            ASSERT_EQ(cards.size(), 1u);
            EXPECT_EQ(cards[0].temp, 0); // a real number is no integer reading
        } else {
            EXPECT_TRUE(cards.empty()) << t;
        }
    }
    // Overflowing numbers read as 0, and nesting is bounded.
    auto big =
        AmdSmi::fromJson(R"([{"temperature": 18446744073709551615, "fan_speed": "99999999999999999999"}])");
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big[0].temp, 0);
    EXPECT_EQ(big[0].fanSpeed, 0);
    EXPECT_TRUE(AmdSmi::fromJson(std::string(100000, '[') + std::string(100000, ']')).empty());
}

TEST(AmdSmiTest, FormatPower) {
    EXPECT_EQ(AmdSmi::_formatPower(0, 0), "N/A");
    EXPECT_EQ(AmdSmi::_formatPower(120, 0), "120W");
    EXPECT_EQ(AmdSmi::_formatPower(120, 300), "120W / 300W");
    EXPECT_EQ(AmdSmi::_formatPower(0, 300), "0W / 300W");
}

} // namespace
} // namespace corvane
