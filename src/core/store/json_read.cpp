/*
 * Reads typed members out of a parsed JSON object and builds JSON lists and maps for the way back.
 * The readers look a member up through member(), which folds absent and null into nullptr; the
 * require functions then throw through fail(), while the opt functions return none. A present
 * member of the wrong kind throws in both families, so callers can tell an omitted value from a
 * damaged one.
 */
#include "core/store/json_read.h"

#include <cmath>
#include <limits>

namespace corvane::json {

namespace {

[[noreturn]] void fail(const char* key, const char* expected) {
    throw RecordJsonError(std::string("\"") + key + "\" is not " + expected);
}

} // namespace

void requireObject(const Json& json, const char* record) {
    if (!json.is_object()) throw RecordJsonError(std::string(record) + " JSON is not an object");
}

// The pointer leads into `obj`, so it holds only while `obj` lives and is not changed.
const Json* member(const Json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}

std::string requireText(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v || !v->is_string()) fail(key, "a text");
    return v->get<std::string>();
}

int requireInt(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v || !v->is_number()) fail(key, "a number");
    if (v->is_number_integer()) {
        // The parser keeps non-negative integers as unsigned, so they are compared before any
        // signed conversion: 4294967295 fails here instead of wrapping to -1.
        if (v->is_number_unsigned()) {
            auto u = v->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) fail(key, "an int");
            return static_cast<int>(u);
        }
        auto i = v->get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) fail(key, "an int");
        return static_cast<int>(i);
    }
    // Cutting the fraction before the range check lets 2147483647.5 pass as 2147483647, while
    // 2147483648.0 fails. The checks must precede the cast, since converting an out-of-range
    // double to int is undefined.
    double d = std::trunc(v->get<double>());
    if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        fail(key, "an int");
    return static_cast<int>(d);
}

std::optional<std::string> optText(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail(key, "a text");
    return v->get<std::string>();
}

std::optional<bool> optBool(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) fail(key, "a bool");
    return v->get<bool>();
}

std::optional<std::vector<std::string>> optTextList(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_array()) fail(key, "a list of texts");
    std::vector<std::string> out;
    out.reserve(v->size());
    // One element of another kind, null included, rejects the whole list; a shortened list is
    // never returned.
    for (const auto& e : *v) {
        if (!e.is_string()) fail(key, "a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::optional<StrMap> optTextMap(const Json& obj, const char* key) {
    const Json* v = member(obj, key);
    if (!v) return std::nullopt;
    if (!v->is_object()) fail(key, "a map of texts");
    StrMap out;
    for (const auto& [k, e] : v->items()) {
        if (!e.is_string()) fail(key, "a map of texts");
        out.set(k, e.get<std::string>());
    }
    return out;
}

Json textList(const std::vector<std::string>& list) {
    // Starting from an array makes an empty list come out as [] rather than null.
    Json out = Json::array();
    for (const auto& s : list)
        out.push_back(s);
    return out;
}

Json textMap(const StrMap& map) {
    Json out = Json::object();
    for (const auto& [k, v] : map)
        out[k] = v;
    return out;
}

} // namespace corvane::json
