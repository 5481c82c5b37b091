#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/store/value.h"
#include "foundation/utils/str_map.h"

// Typed access to the numbered fields of a stored record (see
// store::Reader::readRecordFields). A missing or null field reads as none; a
// field of the wrong kind throws store::StoreError naming the record and field.
namespace corvane::store::fields {

using Fields = std::vector<std::pair<std::uint8_t, Value>>;

// The field, or nullptr when it is missing or null.
const Value* get(const Fields& fields, std::uint8_t number);

std::string requireText(const Fields& fields, std::uint8_t number, const char* record);
std::int64_t requireInt(const Fields& fields, std::uint8_t number, const char* record);

std::optional<std::string> optText(const Fields& fields, std::uint8_t number, const char* record);
std::optional<bool> optBool(const Fields& fields, std::uint8_t number, const char* record);
std::optional<std::vector<std::string>> optTextList(const Fields& fields, std::uint8_t number,
                                                    const char* record);
std::optional<StrMap> optTextMap(const Fields& fields, std::uint8_t number, const char* record);

// A record or enumeration held in a field, or none.
template <class T> std::optional<T> optCustom(const Fields& fields, std::uint8_t number, const char* record);

Value textOrNull(const std::optional<std::string>& v);
Value textList(const std::vector<std::string>& v);
Value textListOrNull(const std::optional<std::vector<std::string>>& v);
Value textMapOrNull(const std::optional<StrMap>& v);

[[noreturn]] void wrongKind(std::uint8_t number, const char* record);

template <class T> std::optional<T> optCustom(const Fields& fields, std::uint8_t number, const char* record) {
    const Value* v = get(fields, number);
    if (!v) return std::nullopt;
    const T* t = v->as<T>();
    if (!t) wrongKind(number, record);
    return *t;
}

} // namespace corvane::store::fields
