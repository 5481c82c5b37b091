#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/utils/str_map.h"

// Typed reading of the members of a record's JSON form. A member that is
// absent or null reads as none; a member of the wrong kind throws
// RecordJsonError naming the member (never its value, which may be a secret).
namespace corvane::json {

class RecordJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Json = nlohmann::ordered_json;

// Throws unless `json` is an object; `record` names the record in the error.
void requireObject(const Json& json, const char* record);

// The member, or nullptr when it is absent or null.
const Json* member(const Json& obj, const char* key);

std::string requireText(const Json& obj, const char* key);
// A JSON number converted to int (fractions are cut off).
int requireInt(const Json& obj, const char* key);

std::optional<std::string> optText(const Json& obj, const char* key);
std::optional<bool> optBool(const Json& obj, const char* key);
std::optional<std::vector<std::string>> optTextList(const Json& obj, const char* key);
std::optional<StrMap> optTextMap(const Json& obj, const char* key);

Json textList(const std::vector<std::string>& list);
Json textMap(const StrMap& map);

} // namespace corvane::json
