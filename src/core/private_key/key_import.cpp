#include "core/private_key/key_import.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "ssh/private_key.h"

namespace corvane {

namespace fs = std::filesystem;

std::string normalizeLineEnds(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string trimmed(const std::string& text) {
    auto b = std::find_if_not(text.begin(), text.end(), isSpace);
    auto e = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    return b < e ? std::string(b, e) : std::string();
}
} // namespace

std::string cleanKeyText(const std::string& text) {
    return normalizeLineEnds(trimmed(text));
}

bool looksLikePem(const std::string& text) {
    const std::string t = trimmed(text);
    return t.size() >= 15 && t.starts_with("-----BEGIN") && t.ends_with("-----");
}

KeyFileRead readKeyFile(const std::string& path) {
    KeyFileRead r;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        r.outcome = KeyFileRead::Outcome::missing;
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.outcome = KeyFileRead::Outcome::unreadable;
        return r;
    }
    // Read one byte past the limit: a file that grows or lies about its size
    // (a pipe, /proc) is still refused without reading all of it.
    std::string data(static_cast<std::size_t>(maxKeyFileBytes) + 1, '\0');
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        r.outcome = KeyFileRead::Outcome::unreadable;
        return r;
    }
    if (static_cast<std::int64_t>(data.size()) > maxKeyFileBytes) {
        r.outcome = KeyFileRead::Outcome::tooLarge;
        const auto size = fs::file_size(path, ec);
        r.size = ec ? static_cast<std::int64_t>(data.size()) : static_cast<std::int64_t>(size);
        return r;
    }
    r.text = cleanKeyText(data);
    return r;
}

std::string prepareKeyText(const std::string& text, const std::string& passphrase) {
    const std::string plain = ssh::decyptPem({text, passphrase});
    ssh::checkPrivateKey(plain);
    return plain;
}

std::vector<SystemKeyFile> systemKeyFiles(const std::string& home) {
    std::vector<SystemKeyFile> out;
    if (home.empty()) return out;
    const fs::path dir = fs::path(home) / ".ssh";
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return out;
    for (const auto& entry : it) {
        std::error_code e;
        if (!entry.is_regular_file(e) || e) continue;
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".pub")) continue;
        const bool defaultKey = name == "id_rsa";
        if (!defaultKey && !fs::is_regular_file(entry.path().string() + ".pub", e)) continue;
        const auto size = entry.file_size(e);
        if (e || size > static_cast<std::uintmax_t>(maxKeyFileBytes)) continue;
        out.push_back({defaultKey ? "system" : name, entry.path().string()});
    }
    std::sort(out.begin(), out.end(), [](const SystemKeyFile& a, const SystemKeyFile& b) {
        const bool aDefault = a.name == "system", bDefault = b.name == "system";
        if (aDefault != bDefault) return aDefault;
        return a.path < b.path;
    });
    return out;
}

} // namespace corvane
