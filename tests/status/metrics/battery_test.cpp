/*
 * Tests the reading of battery state from Linux uevent text, from single KEY=value lines up to
 * whole listings of several supplies. Batteries::parse splits a listing into blocks at empty
 * lines, keeps the Li-poly batteries and reports unreadable blocks as warnings, while
 * Battery::fromRaw reads one block and leaves missing fields empty. The cases pin down which input
 * is dropped silently, which costs a warning and which merely leaves a field unset.
 */
#include "status/metrics/battery.h"

#include "status/metrics/corpus_text.h"
#include "status/script/script_constants.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::string ac = "POWER_SUPPLY_NAME=AC\nPOWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=1\n";

std::string bat(const std::string& tech, const std::string& extra = "") {
    // extra comes after the capacity line, so a second POWER_SUPPLY_CAPACITY in it overrides the
    // 80; the bad capacity cases depend on that.
    return "POWER_SUPPLY_NAME=BAT0\nPOWER_SUPPLY_STATUS=Charging\nPOWER_SUPPLY_TECHNOLOGY=" + tech +
           "\nPOWER_SUPPLY_CAPACITY=80\n" + extra;
}

TEST(BatteriesTest, KeepsLiPolyBatteriesOnly) {
    ParsedOutput out =
        ScriptConstants::parseScriptOutput(test::corpusText("synthetic/synthetic_battery_uevent.txt"));
    std::vector<std::string> warnings;
    auto batteries = Batteries::parse(out["battery"], &warnings);
    ASSERT_EQ(batteries.size(), 1u);
    const Battery& b = batteries[0];
    EXPECT_EQ(b.percent, 74);
    EXPECT_EQ(b.status, BatteryStatus::discharging);
    EXPECT_EQ(b.name, "5B10W13930");
    EXPECT_EQ(b.powerSupplyCycleCount, 123);
    // Checked by itself because toString leaves the technology out.
    EXPECT_EQ(b.powerSupplyTechnology, "Li-poly");
    EXPECT_EQ(b.toString(), "Battery{74, discharging, 5B10W13930, 123}");
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(Battery::fromJson(b.toJson()), b);
}

TEST(BatteriesTest, BlockShapes) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t batteries;
        std::size_t warnings;
    };
    // Each block already ends in a newline, so the added "\n" forms the empty line that separates
    // two blocks. Another technology is skipped without a warning, whereas a capacity that is no
    // number or too large for an int costs the block and adds one.
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"AC then Li-poly as the last block", ac + "\n" + bat("Li-poly"), 1, 0},
        {"Li-ion is not kept", ac + "\n" + bat("Li-ion"), 0, 0},
        {"bad capacity drops only its block",
         bat("Li-poly", "POWER_SUPPLY_CAPACITY=lots\n") + "\n" + bat("Li-poly"), 1, 1},
        {"capacity beyond int", bat("Li-poly", "POWER_SUPPLY_CAPACITY=99999999999999999999\n"), 0, 1},
        {"many empty lines", "\n\n" + bat("Li-poly") + "\n\n\n", 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        EXPECT_EQ(Batteries::parse(c.text, &warnings).size(), c.batteries) << c.what;
        EXPECT_EQ(warnings.size(), c.warnings) << c.what;
    }
}

TEST(BatteryTest, FromRawFields) {
    struct Case {
        const char* what;
        std::string text;
        Battery want;
    };
    // Unlike a bad capacity in the listing test, a bad cycle count only leaves its field empty. A
    // line with two "=" is dropped whole, so "a=b" never becomes the name and the supply name BAT0
    // is used.
    const Case cases[] = {
        {"nothing", "", Battery{}},
        {"name falls back to the supply", "POWER_SUPPLY_NAME=BAT1\nPOWER_SUPPLY_STATUS=Full",
         Battery{std::nullopt, BatteryStatus::full, "BAT1", std::nullopt, std::nullopt}},
        {"not charging is unknown", "POWER_SUPPLY_STATUS=Not charging\nPOWER_SUPPLY_CAPACITY=100",
         Battery{100, BatteryStatus::unknown, std::nullopt, std::nullopt, std::nullopt}},
        {"bad cycle count is none", "POWER_SUPPLY_CYCLE_COUNT=n/a\nPOWER_SUPPLY_STATUS=Charging",
         Battery{std::nullopt, BatteryStatus::charging, std::nullopt, std::nullopt, std::nullopt}},
        {"lines with two = are ignored", "POWER_SUPPLY_MODEL_NAME=a=b\nPOWER_SUPPLY_NAME=BAT0",
         Battery{std::nullopt, BatteryStatus::unknown, "BAT0", std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Battery::fromRaw(c.text), c.want) << c.what;
    EXPECT_EQ(Battery{}.toString(), "Battery{null, unknown, null, null}");
}

} // namespace
} // namespace corvane
