/*
 * Follows DiskSmart::parse from the text of a script segment to finished disk records: which
 * pieces count as a disk, how the health verdict is reached and which attributes fill the typed
 * fields. Input is a corpus report, or JSON put together in place where one detail matters. The
 * warnings vector tells a piece that is skipped on purpose from one that fails to parse, so
 * several tests check it next to the disks. The health rules run as a parameterised suite, one
 * small JSON fragment per rule.
 */
#include "status/metrics/smart.h"

#include "corpus_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using test::corpusText;

// Adds the folder of the synthetic reports; tests that need files from elsewhere call corpusText
// directly.
std::string report(const std::string& name) {
    return corpusText("synthetic/" + name);
}

TEST(DiskSmartTest, SegmentKeepsWholeDisksInOrderAndSurvivesBrokenPieces) {
    const std::string partition = R"({"device": {"name": "/dev/sda1"}, "smart_status": {"passed": true}})";
    // Empty lines part the pieces, so the broken one spoils neither the report before it nor the
    // one after. Of the pieces here, the two whole disks become records, the partition /dev/sda1
    // is dropped without a word and "{ not json" leaves the single warning. The extra line feeds
    // at the end add neither a disk nor a warning.
    const std::string segment = report("synthetic_smart_ata_passed.json") + "\n\n" + partition + "\n\n" +
                                "{ not json\n\n" + report("synthetic_smart_nvme_passed.json") + "\n\n\n";
    std::vector<std::string> warnings;
    auto disks = DiskSmart::parse(segment, &warnings);
    ASSERT_EQ(disks.size(), 2u);
    EXPECT_EQ(disks[0].device, "/dev/sda");
    EXPECT_EQ(disks[1].device, "/dev/nvme0n1");
    ASSERT_EQ(warnings.size(), 1u);
    // rfind with position 0 is a starts-with check. The text after the prefix is left open, so a
    // changed error detail does not break the test.
    EXPECT_EQ(warnings[0].rfind("DiskSmart parse: ", 0), 0u);
}

TEST(DiskSmartTest, RealReportsWithoutDeviceAreSkippedSilently) {
    for (const char* f : {"linux/linux_smart_segment_no_smart.txt", "linux/linux_smart_partition_missing.txt",
                          "linux/linux_smart_vda_sat.txt"}) {
        std::vector<std::string> warnings;
        EXPECT_TRUE(DiskSmart::parse(corpusText(f), &warnings).empty()) << f;
        EXPECT_TRUE(warnings.empty()) << f;
    }
    // The warnings argument can be left out when the caller has no use for the messages.
    EXPECT_TRUE(DiskSmart::parse("").empty());
}

TEST(DiskSmartTest, AtaReportReadsEveryField) {
    auto disks = DiskSmart::parse(report("synthetic_smart_ata_passed.json"));
    ASSERT_EQ(disks.size(), 1u);
    const DiskSmart& d = disks[0];
    EXPECT_TRUE(d.healthy);
    EXPECT_EQ(d.model, "Samsung SSD 870 EVO 1TB");
    EXPECT_EQ(d.serial, "S6PTNX0R123456A");
    EXPECT_EQ(d.temperature, 38.0);
    EXPECT_EQ(d.powerOnHours, 12034);
    EXPECT_EQ(d.powerCycleCount, 311);
    EXPECT_EQ(d.smartAttributes.size(), 7u);
    // The map is keyed by attribute name. at() throws on a missing name, which fails the test, and
    // it works on a const map where operator[] does not.
    const SmartAttribute& r = d.smartAttributes.at("Reallocated_Sector_Ct");
    EXPECT_EQ(r.id, 5);
    EXPECT_EQ(r.value, 100);
    EXPECT_EQ(r.thresh, 10);
    EXPECT_EQ(r.whenFailed, "");
    EXPECT_EQ(r.rawValue, nlohmann::json(0));
    EXPECT_EQ(r.rawString, "0");
    // 51 is 1 + 2 + 16 + 32. Those four bits agree with the four letters in "PO--CK " and with the
    // four flags that must be true; the two dashes are the flags that must be false. The trailing
    // space belongs to the string and is kept.
    EXPECT_EQ(r.flags.value, 51);
    EXPECT_EQ(r.flags.string, "PO--CK ");
    EXPECT_TRUE(r.flags.prefailure && r.flags.updatedOnline && r.flags.eventCount && r.flags.autoKeep);
    EXPECT_FALSE(r.flags.performance || r.flags.errorRate);
    // rawData is the report itself, unchanged.
    EXPECT_EQ(d.rawData, nlohmann::json::parse(report("synthetic_smart_ata_passed.json")));
    // The JSON form reads back to the same record.
    EXPECT_EQ(diskSmartFromJson(nlohmann::json(toJson(d))), d);
}

// One rule of the verdict. json holds bare members without outer braces, because the test puts
// them behind the device member. name becomes part of the test name, so it must be unique and made
// of letters, digits or underscores.
struct HealthCase {
    const char* name;
    const char* json;
    bool healthy;
};

class DiskSmartHealthTest : public ::testing::TestWithParam<HealthCase> {};

TEST_P(DiskSmartHealthTest, Verdict) {
    // The device has to be a whole disk: with a partition name the parser would return nothing and
    // the verdict could not be read.
    std::string text = std::string(R"({"device": {"name": "/dev/sdx"}, )") + GetParam().json + "}";
    std::vector<std::string> warnings;
    auto disks = DiskSmart::parse(text, &warnings);
    // A fragment with a typing error shows up here as a missing disk, so the first warning, if
    // there is one, is printed with the failure.
    ASSERT_EQ(disks.size(), 1u) << (warnings.empty() ? "" : warnings[0]);
    EXPECT_EQ(disks[0].healthy, GetParam().healthy);
}

// Builds one attribute row as a string literal. name and failed must be literals themselves, since
// they are joined by adjacency, while value and thresh are stringised and land in the JSON as bare
// numbers. ATTR("Seek_Error_Rate", 1, 30, "") gives {"name": "Seek_Error_Rate", "value": 1,
// "thresh": 30, "when_failed": ""}.
#define ATTR(name, value, thresh, failed)                                                                    \
    R"({"name": ")" name R"(", "value": )" #value R"(, "thresh": )" #thresh R"(, "when_failed": ")" failed   \
    R"("})"

// A passed flag of false outweighs sound attributes. Without a status the attribute table decides:
// a pending sector value of 90 under a threshold of 100 fails the disk, a threshold of 0 switches
// that comparison off, and Seek_Error_Rate at 1 under 30 does not count. A when_failed text such
// as FAILING_NOW fails the disk, but "never" does not. With nothing to go by, the disk is healthy.
INSTANTIATE_TEST_SUITE_P(
    Rules, DiskSmartHealthTest,
    ::testing::Values(
        HealthCase{"passedFalseBeatsFineAttributes",
                   R"("smart_status": {"passed": false}, "ata_smart_attributes": {"table": [)" ATTR(
                       "Reallocated_Sector_Ct", 100, 10, "") "]}",
                   false},
        HealthCase{"passedTrue", R"("smart_status": {"passed": true})", true},
        HealthCase{"statusTextOk", R"("smart_status": {"status": "OK"})", true},
        HealthCase{"statusTextFailed", R"("smart_status": {"status": "FAILED!"})", false},
        HealthCase{"plainTextPassed", R"("smart_status": "PASSED")", true},
        HealthCase{"plainTextFailing", R"("smart_status": "failing")", false},
        HealthCase{"pendingBelowThresh",
                   R"("ata_smart_attributes": {"table": [)" ATTR("Current_Pending_Sector", 90, 100, "") "]}",
                   false},
        HealthCase{"pendingThreshZeroIgnored",
                   R"("ata_smart_attributes": {"table": [)" ATTR("Current_Pending_Sector", 90, 0, "") "]}",
                   true},
        HealthCase{"otherAttributeBelowThreshIgnored",
                   R"("ata_smart_attributes": {"table": [)" ATTR("Seek_Error_Rate", 1, 30, "") "]}", true},
        HealthCase{
            "whenFailedNow",
            R"("ata_smart_attributes": {"table": [)" ATTR("Seek_Error_Rate", 50, 30, "FAILING_NOW") "]}",
            false},
        HealthCase{"whenFailedNever",
                   R"("ata_smart_attributes": {"table": [)" ATTR("Seek_Error_Rate", 50, 30, "never") "]}",
                   true},
        HealthCase{"nothingKnown", R"("model_name": "x")", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiskSmartTest, FailedAndPendingReports) {
    auto failed = DiskSmart::parse(report("synthetic_smart_ata_failed.json"));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_FALSE(failed[0].healthy);
    EXPECT_EQ(failed[0].model, "Western Digital Blue");
    EXPECT_EQ(failed[0].temperature, 40.0); // no raw string: the raw value
    EXPECT_FALSE(failed[0].powerOnHours);

    auto pending = DiskSmart::parse(report("synthetic_smart_ata_pending_no_status.json"));
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_FALSE(pending[0].healthy);
    EXPECT_EQ(pending[0].model, "ST2000DM008-2FR102"); // from device
    EXPECT_EQ(pending[0].serial, "ZFL0ABCD");
    EXPECT_FALSE(pending[0].temperature); // raw value 1234567 is no temperature
}

TEST(DiskSmartTest, NvmeReportHasNoAttributes) {
    auto disks = DiskSmart::parse(report("synthetic_smart_nvme_passed.json"));
    ASSERT_EQ(disks.size(), 1u);
    EXPECT_TRUE(disks[0].healthy);
    EXPECT_EQ(disks[0].temperature, 41.0);
    EXPECT_EQ(disks[0].powerOnHours, 5000);
    EXPECT_EQ(disks[0].powerCycleCount, 1420);
    // With no attributes to draw on, the temperature and the counters above must come from another
    // part of the report than the attribute table.
    EXPECT_TRUE(disks[0].smartAttributes.empty());
}

TEST(DiskSmartTest, WrongKindsFailTheDiskAndDerivedValuesNeedIntegers) {
    std::vector<std::string> warnings;
    // A "value" that is a string where a number belongs costs the whole disk and leaves one
    // warning. A raw value of the wrong kind, as in the next report, is milder: the disk stays and
    // just the figure derived from it is missing.
    EXPECT_TRUE(DiskSmart::parse(R"({"device": {"name": "/dev/sda"}, "ata_smart_attributes": {"table": [
        {"name": "Power_On_Hours", "value": "97"}]}})",
                                 &warnings)
                    .empty());
    EXPECT_EQ(warnings.size(), 1u);
    // A raw value beyond 64 bits is not an integer here, never a wrapped one.
    auto d = DiskSmart::parse(R"({"device": {"name": "/dev/sda"}, "ata_smart_attributes": {"table": [
        {"name": "SSD_Life_Left", "raw": {"value": 93}},
        {"name": "Unsafe_Shutdown_Count", "raw": {"value": "12"}},
        {"name": "Lifetime_Writes_GiB", "raw": {"value": 2048}},
        {"name": "Lifetime_Reads_GiB", "raw": {"value": 18446744073709551615}},
        {"name": "Power_On_Hours", "raw": {"value": 99999999999999999999999}},
        {"name": "SSD_Life_Left", "raw": {"value": 94}}]}})");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].ssdLifeLeft(), 94); // the later one replaces the earlier
    EXPECT_FALSE(d[0].unsafeShutdownCount());
    EXPECT_EQ(d[0].lifetimeWritesGiB(), 2048);
    // 18446744073709551615 is 2^64 - 1. It fits an unsigned 64-bit integer but not a signed one,
    // and counts as no value.
    EXPECT_FALSE(d[0].lifetimeReadsGiB());
    // The table has no attribute for this figure, so there is no value rather than a zero.
    EXPECT_FALSE(d[0].averageEraseCount());
    EXPECT_FALSE(d[0].powerOnHours);
}

TEST(DiskSmartTest, PhysicalDiskNames) {
    // A device name alone is enough for a record, so the size of the result depends on nothing but
    // the name check.
    for (const char* n :
         {"/dev/sda", "/dev/hdb", "/dev/nvme0n1", "/dev/nvme12n3", "/dev/mmcblk0", "/dev/vda", "/dev/xvdz"})
        EXPECT_EQ(DiskSmart::parse(std::string(R"({"device": {"name": ")") + n + "\"}}").size(), 1u) << n;
    for (const char* n : {"/dev/sda1", "/dev/nvme0n1p1", "/dev/loop0", "/dev/mmcblk0p2", "", "/dev/sdaa"})
        EXPECT_TRUE(DiskSmart::parse(std::string(R"({"device": {"name": ")") + n + "\"}}").empty()) << n;
}

} // namespace
} // namespace corvane
