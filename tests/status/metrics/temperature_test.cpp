/*
 * Checks how Temperatures joins a list of zone types with a list of values, line by line, and
 * turns thousandths of a degree into degrees. A table covers single parses. The second test parses
 * into one object several times, because a parse merges into the zones already held, and then
 * takes the result through JSON.
 */
#include "status/metrics/temperature.h"

#include "status/metrics/corpus_text.h"
#include "status/script/script_constants.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TemperaturesTest, ParsesZonesAndPrefersTheCpuPackage) {
    struct Case {
        const char* what;
        std::string types, values;
        std::vector<std::pair<std::string, double>> want;
        std::optional<double> first;
    };
    // Lines are paired by position before empty ones are dropped. In "a\n\nc" with "1000\n2000\n"
    // the 2000 belongs to the empty line, so it is lost and "c" gets nothing.
    const Case cases[] = {
        {"acpi zone and cpu package",
         "acpitz\nx86_pkg_temp",
         "27800\n45000",
         {{"acpitz", 27.8}, {"x86_pkg_temp", 45}},
         45},
        {"empty", "", "", {}, std::nullopt},
        {"not a number skipped", "acpitz\ncpu_thermal", "abc\n51234", {{"cpu_thermal", 51.234}}, 51.234},
        {"empty lines skipped", "a\n\nc", "1000\n2000\n", {{"a", 1}}, 1},
        {"more types than values", "a\nb\nc", "1000\n2000", {{"a", 1}, {"b", 2}}, 1},
        {"later zone overwrites", "soc\nsoc", "30000\n31000", {{"soc", 31}}, 31},
        {"path keyed by last piece",
         "/sys/class/thermal/thermal_zone0/CPU0",
         "55500",
         {{"CPU0", 55.5}},
         55.5},
        {"huge and infinite values skipped",
         "a\nb\nc",
         std::string(400, '9') + "\ninf\n1e400",
         {},
         std::nullopt},
        {"below zero", "ext", "-5000", {{"ext", -5}}, -5},
    };
    for (const Case& c : cases) {
        // A fresh object per case, as zones from an earlier case would otherwise remain.
        Temperatures t;
        t.parse(c.types, c.values);
        EXPECT_EQ(t.entries(), c.want) << c.what;
        // A CPU zone is preferred to an earlier one, so 45 beats 27.8; with plain names such as
        // "a" and "b" the first entry is used.
        EXPECT_EQ(t.first(), c.first) << c.what;
        EXPECT_EQ(t.isEmpty(), c.want.empty()) << c.what;
    }
}

TEST(TemperaturesTest, KeepsZonesThatStopReporting) {
    ParsedOutput out =
        ScriptConstants::parseScriptOutput(test::corpusText("synthetic/synthetic_thermal_zones.txt"));
    Temperatures t;
    t.parse(out["tempType"], out["tempVal"]);
    EXPECT_EQ(t.devices(), (std::vector<std::string>{"acpitz", "x86_pkg_temp", "INT3400 Thermal",
                                                     "pch_skylake", "iwlwifi_1"}));
    EXPECT_EQ(t.get("acpitz"), -5.0); // the second acpitz zone wins
    EXPECT_EQ(t.first(), 45.0);

    t.parse("pch_skylake\nnew_zone", "40000\nnot a number");
    EXPECT_EQ(t.get("pch_skylake"), 40.0);
    EXPECT_EQ(t.get("x86_pkg_temp"), 45.0);
    // A zone whose first value is unreadable is not added.
    EXPECT_FALSE(t.get("new_zone"));
    t.parse("", "");
    EXPECT_EQ(t.size(), 5u);

    Temperatures back = Temperatures::fromJson(t.toJson());
    EXPECT_EQ(back, t);
    EXPECT_EQ(back.devices(), t.devices());
}

} // namespace
} // namespace corvane
