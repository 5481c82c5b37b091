#include "core/private_key/private_key_info.h"

#include <sstream>

#include "core/store/json_read.h"
#include "core/store/record_fields.h"

namespace corvane {

std::optional<std::string> PrivateKeyInfo::type() const {
    auto lineEnd = privateKey.find('\n');
    if (lineEnd == std::string::npos) return std::nullopt;
    std::istringstream firstLine(privateKey.substr(0, lineEnd));
    std::string first, second;
    if (!(firstLine >> first >> second)) return std::nullopt;
    return second;
}

nlohmann::ordered_json PrivateKeyInfo::toJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["id"] = id;
    out["private_key"] = privateKey;
    return out;
}

PrivateKeyInfo PrivateKeyInfo::fromJson(const nlohmann::ordered_json& j) {
    json::requireObject(j, "PrivateKeyInfo");
    return PrivateKeyInfo{json::requireText(j, "id"), json::requireText(j, "private_key")};
}

} // namespace corvane

namespace corvane::store {

void StoreType<PrivateKeyInfo>::write(Writer& w, const PrivateKeyInfo& info) {
    w.beginRecord(2);
    w.writeField(0, Value(info.id));
    w.writeField(1, Value(info.privateKey));
}

PrivateKeyInfo StoreType<PrivateKeyInfo>::read(Reader& r) {
    auto fs = r.readRecordFields();
    return PrivateKeyInfo{fields::requireText(fs, 0, name), fields::requireText(fs, 1, name)};
}

} // namespace corvane::store
