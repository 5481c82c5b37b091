#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text → text map that keeps insertion order (custom commands are shown and
// run in the order the user entered them) and compares by content, as a map:
// two maps are equal when they hold the same entries in any order.
namespace corvane {

class StrMap {
public:
    using Entry = std::pair<std::string, std::string>;

    StrMap() = default;
    StrMap(std::initializer_list<Entry> entries) {
        for (const auto& [k, v] : entries)
            set(k, v);
    }

    const std::string* find(std::string_view key) const {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Replaces the value of an existing key in place, appends a new key.
    void set(std::string key, std::string value) {
        for (auto& e : entries_) {
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(std::move(key), std::move(value));
    }
    bool erase(std::string_view key) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const StrMap& a, const StrMap& b) {
        if (a.size() != b.size()) return false;
        return std::all_of(a.begin(), a.end(), [&](const Entry& e) {
            const std::string* other = b.find(e.first);
            return other && *other == e.second;
        });
    }

private:
    std::vector<Entry> entries_;
};

} // namespace corvane
