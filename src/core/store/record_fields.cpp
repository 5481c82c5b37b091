/*
 * Checks and copies out the numbered fields of a decoded record, and turns optional members back
 * into field values. The readers share get(), which treats a null field like a missing one, and
 * report a bad kind through wrongKind(). The writers mirror this by storing none as a null value,
 * so what they write reads back as none.
 */
#include "core/store/record_fields.h"

namespace corvane::store::fields {

void wrongKind(std::uint8_t number, const char* record) {
    throw StoreError(std::string(record) + ": field " + std::to_string(number) +
                     " is missing or of a wrong kind");
}

// The result points into `fields` and is valid only as long as that vector is unchanged; the typed
// readers therefore return copies.
const Value* get(const Fields& fields, std::uint8_t number) {
    const Value* v = fieldOf(fields, number);
    return v && !v->isNull() ? v : nullptr;
}

std::string requireText(const Fields& fields, std::uint8_t number, const char* record) {
    const Value* v = get(fields, number);
    // A missing field and one of another kind both leave `s` null, so they end in the same error.
    const std::string* s = v ? v->as<std::string>() : nullptr;
    if (!s) wrongKind(number, record);
    return *s;
}

// Hands back the full 64-bit value; a caller that stores it in a narrower type has to check the
// range itself.
std::int64_t requireInt(const Fields& fields, std::uint8_t number, const char* record) {
    const Value* v = get(fields, number);
    const std::int64_t* i = v ? v->as<std::int64_t>() : nullptr;
    if (!i) wrongKind(number, record);
    return *i;
}

std::optional<std::string> optText(const Fields& fields, std::uint8_t number, const char* record) {
    const Value* v = get(fields, number);
    if (!v) return std::nullopt;
    const std::string* s = v->as<std::string>();
    if (!s) wrongKind(number, record);
    return *s;
}

std::optional<bool> optBool(const Fields& fields, std::uint8_t number, const char* record) {
    const Value* v = get(fields, number);
    if (!v) return std::nullopt;
    const bool* b = v->as<bool>();
    if (!b) wrongKind(number, record);
    return *b;
}

std::optional<std::vector<std::string>> optTextList(const Fields& fields, std::uint8_t number,
                                                    const char* record) {
    const Value* v = get(fields, number);
    if (!v) return std::nullopt;
    const List* list = v->as<List>();
    if (!list) wrongKind(number, record);
    std::vector<std::string> out;
    out.reserve(list->size());
    // A single element that is not a text fails the whole field, so a damaged list is not silently
    // shortened.
    for (const Value& e : *list) {
        const std::string* s = e.as<std::string>();
        if (!s) wrongKind(number, record);
        out.push_back(*s);
    }
    return out;
}

std::optional<StrMap> optTextMap(const Fields& fields, std::uint8_t number, const char* record) {
    const Value* v = get(fields, number);
    if (!v) return std::nullopt;
    const Map* map = v->as<Map>();
    if (!map) wrongKind(number, record);
    StrMap out;
    for (const auto& [k, e] : *map) {
        const std::string* s = e.as<std::string>();
        if (!s) wrongKind(number, record);
        out.set(k, *s);
    }
    return out;
}

Value textOrNull(const std::optional<std::string>& v) {
    return v ? Value(*v) : Value();
}

Value textList(const std::vector<std::string>& v) {
    List out;
    out.reserve(v.size());
    for (const auto& s : v)
        out.emplace_back(s);
    return out;
}

// None and an empty list stay distinct: none becomes a null value and reads back as none, while an
// empty list is stored as a list with no elements.
Value textListOrNull(const std::optional<std::vector<std::string>>& v) {
    return v ? textList(*v) : Value();
}

Value textMapOrNull(const std::optional<StrMap>& v) {
    if (!v) return Value();
    Map out;
    for (const auto& [k, s] : *v)
        out.set(k, Value(s));
    return out;
}

} // namespace corvane::store::fields
