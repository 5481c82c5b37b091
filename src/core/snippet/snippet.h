#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/store/value.h"

// A saved piece of shell input with a name; the name is also its key in the
// snippet store.
namespace corvane {

struct Snippet {
    std::string name;
    std::string script;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::string> note;
    std::optional<std::vector<std::string>> autoRunOn; // ids of servers that run it when a terminal opens

    // "Snippet(name: …, script: …, tags: […], note: …, autoRunOn: […])".
    std::string toString() const;

    // Always all five keys; absent values as null.
    nlohmann::ordered_json toJson() const;
    // Throws json::RecordJsonError on a type error.
    static Snippet fromJson(const nlohmann::ordered_json& json);

    bool operator==(const Snippet&) const = default;
};

std::size_t hashValue(const Snippet& snippet);

} // namespace corvane

template <> struct std::hash<corvane::Snippet> {
    std::size_t operator()(const corvane::Snippet& s) const noexcept { return corvane::hashValue(s); }
};

namespace corvane::store {

template <> struct StoreType<Snippet> {
    static constexpr std::uint8_t typeId = 2;
    static constexpr const char* name = "Snippet";
    static void write(Writer& w, const Snippet& snippet);
    static Snippet read(Reader& r);
};

} // namespace corvane::store
