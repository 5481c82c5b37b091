// Key texts come from the clipboard, key files and backups: the line-end
// clean-up, the PEM shape test, the type word and libssh's reading of the
// text must take any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/private_key/key_import.h"
#include "core/private_key/private_key_info.h"
#include "ssh/private_key.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string clean = corvane::cleanKeyText(text);
    (void)corvane::looksLikePem(text);
    (void)corvane::PrivateKeyInfo{"k", clean}.type();
    (void)corvane::ssh::isPemEncrypted(clean);
    (void)corvane::ssh::summarizePrivateKey(clean);
    try {
        corvane::ssh::checkPrivateKey(clean);
    } catch (const corvane::ssh::PrivateKeyError&) {
    }
    return 0;
}
