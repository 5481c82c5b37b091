// Temperature, `sensors`, battery and distribution parsers on arbitrary text.
// Thermal zone types and values are the two halves around the first NUL byte.
// Seeds: tests/corpus/synthetic/synthetic_sensors*, synthetic_thermal_zones.txt,
// synthetic_battery_uevent.txt.
#include "status/metrics/battery.h"
#include "status/metrics/dist.h"
#include "status/metrics/sensors.h"
#include "status/metrics/temperature.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::size_t cut = in.find('\0');
    std::string_view types = in.substr(0, cut);
    std::string_view values = cut == in.npos ? in : in.substr(cut + 1);

    corvane::Temperatures temps;
    temps.parse(types, values);
    temps.parse(values, types);
    (void)temps.first();
    (void)corvane::Temperatures::fromJson(temps.toJson());

    for (const corvane::SensorItem& item : corvane::SensorItem::parse(in)) {
        (void)item.summary();
        (void)item.toMarkdown("Name", "Content");
        (void)corvane::SensorItem::fromJson(item.toJson());
    }

    std::vector<std::string> warnings;
    for (const corvane::Battery& b : corvane::Batteries::parse(in, &warnings)) {
        (void)b.toString();
        (void)corvane::Battery::fromJson(b.toJson());
    }
    try {
        (void)corvane::Battery::fromRaw(in);
    } catch (const std::invalid_argument&) {
        // A capacity that is not an integer fails the block by design.
    }

    (void)corvane::dist(in);
    (void)corvane::logoUrl(types, values, in, size % 2 == 0);
    return 0;
}
