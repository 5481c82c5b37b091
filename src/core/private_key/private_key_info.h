#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/store/value.h"

// A stored SSH private key: its user-chosen name and its PEM text. The PEM
// text is a secret: it never goes into a log line or an error message.
namespace corvane {

struct PrivateKeyInfo {
    std::string id;
    std::string privateKey;

    // The second word of the first line (for a PEM block the word after
    // BEGIN, e.g. "OPENSSH" or "RSA"); none for a one-line text or a first
    // line of fewer than two words.
    std::optional<std::string> type() const;

    nlohmann::ordered_json toJson() const; // {"id": …, "private_key": …}
    // Throws json::RecordJsonError on a type error.
    static PrivateKeyInfo fromJson(const nlohmann::ordered_json& json);

    bool operator==(const PrivateKeyInfo&) const = default;
};

} // namespace corvane

namespace corvane::store {

template <> struct StoreType<PrivateKeyInfo> {
    static constexpr std::uint8_t typeId = 1;
    static constexpr const char* name = "PrivateKeyInfo";
    static void write(Writer& w, const PrivateKeyInfo& info);
    static PrivateKeyInfo read(Reader& r);
};

} // namespace corvane::store
