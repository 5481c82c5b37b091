#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The remembered desktop window geometry, kept in the setting windowState as
// {"size": {"width": W, "height": H}, "position": {"dx": X, "dy": Y}}.
namespace corvane {

struct WindowState {
    struct Size {
        double width = 0;
        double height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Offset {
        double dx = 0;
        double dy = 0;
        bool operator==(const Offset&) const = default;
    };

    Size size;
    Offset position;

    bool operator==(const WindowState&) const = default;

    nlohmann::ordered_json toJson() const {
        return {{"size", {{"width", size.width}, {"height", size.height}}},
                {"position", {{"dx", position.dx}, {"dy", position.dy}}}};
    }
    std::string toJsonString() const { return toJson().dump(); }

    // Throws nlohmann::json::exception when a member is missing or not a number.
    static WindowState fromJson(const nlohmann::ordered_json& j) {
        const auto number = [](const nlohmann::ordered_json& obj, const char* key) {
            const auto& v = obj.at(key);
            if (!v.is_number())
                throw nlohmann::json::type_error::create(302, std::string(key) + " is not a number", &v);
            return v.get<double>();
        };
        const auto& s = j.at("size");
        const auto& p = j.at("position");
        return {{number(s, "width"), number(s, "height")}, {number(p, "dx"), number(p, "dy")}};
    }
    static WindowState fromJsonString(const std::string& text) {
        return fromJson(nlohmann::ordered_json::parse(text));
    }
};

} // namespace corvane
