/*
 * Compares what SensorItem::parse makes of lm-sensors text with literal expectations. Corpus text
 * shows that blocks keep their order and that readings and adapters come out right, while a table
 * of short strings tries one block shape at a time. Details is a vector of pairs, so the order of
 * readings is compared along with their text. JSON input and the item's own output forms come
 * last.
 */
#include "status/metrics/sensors.h"

#include "status/metrics/corpus_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Details = std::vector<std::pair<std::string, std::string>>;

TEST(SensorItemTest, ParsesLmSensorsText) {
    auto items = SensorItem::parse(test::corpusText("synthetic/synthetic_sensors.txt"));
    std::vector<std::string> devices;
    for (const SensorItem& i : items)
        devices.push_back(i.device);
    // The USB-C block has only a name and an adapter, so it is left out.
    EXPECT_EQ(devices,
              (std::vector<std::string>{"coretemp-isa-0000", "acpitz-acpi-0", "nvme-pci-0100", "BAT0-acpi-0",
                                        "iwlwifi_1-virtual-0", "nct6798-isa-0290", "amdgpu-pci-0300"}));
    // Stops the test on a wrong count, since the lines below index up to items[4]. The name list
    // is compared first so that a failure still shows which block is extra or lost.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].adapter, SensorAdaptor::isa);
    EXPECT_EQ(items[1].adapter, SensorAdaptor::acpi);
    EXPECT_EQ(items[2].adapter, SensorAdaptor::pci);
    EXPECT_EQ(items[4].adapter, SensorAdaptor::virt);
    EXPECT_EQ(items[0].details, (Details{{"Package id 0", "+45.0°C  (high = +80.0°C, crit = +100.0°C)"},
                                         {"Core 0", "+43.0°C  (high = +80.0°C, crit = +100.0°C)"},
                                         {"Core 1", "+44.0°C  (high = +80.0°C, crit = +100.0°C)"}}));
    // The continuation line "(crit = ...)" has no colon and is skipped.
    EXPECT_EQ(items[2].details, (Details{{"Composite", "+38.9°C  (low  = -273.1°C, high = +81.8°C)"},
                                         {"Sensor 1", "+38.9°C  (low  = -273.1°C, high = +65261.8°C)"}}));
    // The summary is the value of the first reading, here "Package id 0", without its key.
    EXPECT_EQ(items[0].summary(), "+45.0°C  (high = +80.0°C, crit = +100.0°C)");
}

// A block needs a name, an adapter line and at least one reading: two lines give no item, three
// give one.
TEST(SensorItemTest, BlockShapes) {
    struct Case {
        const char* what;
        // A std::string, as one case builds its 1000 line feeds at run time.
        std::string text;
        std::size_t items;
        Details firstDetails;
    };
    const Case cases[] = {
        {"empty", "", 0, {}},
        {"three lines", "chip-0\nAdapter: ISA adapter\ntemp1: +40.0°C", 1, {{"temp1", "+40.0°C"}}},
        {"two lines", "chip-0\nAdapter: ISA adapter", 0, {}},
        {"reading without colon skipped", "chip\nAdapter: x\nno reading here\nt: 1", 1, {{"t", "1"}}},
        {"text after a second colon dropped", "chip\nAdapter: x\nup: 12:30:00", 1, {{"up", "12"}}},
        {"same key keeps first place, last value",
         "chip\nAdapter: x\na: 1\nb: 2\na: 3",
         1,
         {{"a", "3"}, {"b", "2"}}},
        {"runs of empty lines", "\n\n\nchip\nAdapter: x\na: 1\n\n\n", 1, {{"a", "1"}}},
        {"only line feeds", std::string(1000, '\n'), 0, {}},
    };
    for (const Case& c : cases) {
        auto items = SensorItem::parse(c.text);
        ASSERT_EQ(items.size(), c.items) << c.what;
        // Cases that expect no item have no items[0] to look at.
        if (!items.empty()) {
            EXPECT_EQ(items[0].details, c.firstDetails) << c.what;
        }
    }
}

TEST(SensorItemTest, JsonFormIsToleratedNotUnderstood) {
    // `sensors -j` prints one block of JSON; it parses as one odd item and never throws.
    auto items = SensorItem::parse(test::corpusText("synthetic/synthetic_sensors_json.txt"));
    ASSERT_EQ(items.size(), 1u);
    // The first line of a block is taken as the device name, and for JSON that line is the opening
    // brace.
    EXPECT_EQ(items[0].device, "{");
}

TEST(SensorItemTest, AdapterAndMarkdown) {
    EXPECT_EQ(SensorAdaptor::parse("Virtual device"), SensorAdaptor::virt);
    EXPECT_EQ(SensorAdaptor::parse("Battery").name(), "Battery");

    SensorItem item{"chip", SensorAdaptor::isa, {{"Core 0", "+43.0°C"}, {"fan1", "0 RPM"}}};
    EXPECT_EQ(item.toMarkdown("Name", "Content"),
              "| Name | Content |\n| --- | --- |\n| Core 0 | +43.0°C |\n| fan1 | 0 RPM |\n");
    // An item without readings has no summary, which differs from an empty one.
    EXPECT_EQ(SensorItem{}.summary(), std::nullopt);
    EXPECT_EQ(SensorItem::fromJson(item.toJson()), item);
}

} // namespace
} // namespace corvane
