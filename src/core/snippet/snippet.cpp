/*
 * Converts snippets to and from JSON and store records, and gives them a text form and a hash.
 * JSON members are found by key, but record fields by number, so the store's writer and reader
 * have to agree on every position. The hash covers the same five members that equality compares,
 * which is what lets a hashed set hold snippets.
 */
#include "core/snippet/snippet.h"

#include <functional>

#include "core/store/json_read.h"
#include "core/store/record_fields.h"

namespace corvane {

namespace {

// An absent list gives "null" and an empty one "[]", so the two stay distinct in messages; a and b
// give "[a, b]".
std::string listText(const std::optional<std::vector<std::string>>& list) {
    if (!list) return "null";
    std::string out = "[";
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i) out += ", ";
        out += (*list)[i];
    }
    return out + "]";
}

nlohmann::ordered_json listOrNull(const std::optional<std::vector<std::string>>& list) {
    return list ? json::textList(*list) : nlohmann::ordered_json(nullptr);
}

// Shifting the old seed into the result makes the hash depend on order, so swapping name and
// script normally changes it.
void hashCombine(std::size_t& seed, std::size_t h) {
    seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

std::string Snippet::toString() const {
    return "Snippet(name: " + name + ", script: " + script + ", tags: " + listText(tags) +
           ", note: " + note.value_or("null") + ", autoRunOn: " + listText(autoRunOn) + ")";
}

nlohmann::ordered_json Snippet::toJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["name"] = name;
    out["script"] = script;
    out["tags"] = listOrNull(tags);
    out["note"] = note ? nlohmann::ordered_json(*note) : nlohmann::ordered_json(nullptr);
    out["autoRunOn"] = listOrNull(autoRunOn);
    return out;
}

Snippet Snippet::fromJson(const nlohmann::ordered_json& j) {
    json::requireObject(j, "Snippet");
    Snippet s;
    s.name = json::requireText(j, "name");
    s.script = json::requireText(j, "script");
    s.tags = json::optTextList(j, "tags");
    s.note = json::optText(j, "note");
    s.autoRunOn = json::optTextList(j, "autoRunOn");
    return s;
}

std::size_t hashValue(const Snippet& s) {
    std::hash<std::string> h;
    std::size_t seed = 0;
    hashCombine(seed, h(s.name));
    hashCombine(seed, h(s.script));
    for (const auto* list : {&s.tags, &s.autoRunOn}) {
        if (!*list) {
            // An absent list mixes in a single 0, an empty one nothing. Snippets whose hashes
            // still collide are told apart by operator==.
            hashCombine(seed, 0);
            continue;
        }
        for (const auto& e : **list)
            hashCombine(seed, h(e));
    }
    hashCombine(seed, s.note ? h(*s.note) : 0);
    return seed;
}

} // namespace corvane

namespace corvane::store {

void StoreType<Snippet>::write(Writer& w, const Snippet& s) {
    // The count covers fields 0 to 4 below, and read() asks for the same numbers. Renumber one
    // side alone and members are read from the wrong field.
    w.beginRecord(5);
    w.writeField(0, Value(s.name));
    w.writeField(1, Value(s.script));
    w.writeField(2, fields::textListOrNull(s.tags));
    w.writeField(3, fields::textOrNull(s.note));
    w.writeField(4, fields::textListOrNull(s.autoRunOn));
}

Snippet StoreType<Snippet>::read(Reader& r) {
    auto fs = r.readRecordFields();
    Snippet s;
    s.name = fields::requireText(fs, 0, name);
    s.script = fields::requireText(fs, 1, name);
    s.tags = fields::optTextList(fs, 2, name);
    s.note = fields::optText(fs, 3, name);
    s.autoRunOn = fields::optTextList(fs, 4, name);
    return s;
}

} // namespace corvane::store
