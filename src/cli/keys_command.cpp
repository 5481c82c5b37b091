// corvane-cli keys: the private keys in the app's store, without the UI.
//   keys import ID FILE [--passphrase-file F]   decrypts and stores a key
//   keys list [--json]                          id, type and fingerprint
//   keys remove ID [--force]                    deletes a key
// The key texts and pass phrases are never printed.

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/app_session.h"
#include "cli/subcommand.h"
#include "core/private_key/key_import.h"
#include "core/private_key/private_key_provider.h"
#include "ssh/private_key.h"
#include "status/metrics/size_format.h"

namespace corvane::cli {
namespace {

constexpr std::string_view usage =
    "usage: corvane-cli keys import ID FILE [--passphrase-file F] [--verbose]\n"
    "       corvane-cli keys list [--json] [--verbose]\n"
    "       corvane-cli keys remove ID [--force] [--verbose]\n"
    "  import reads a private key file (at most 20 KB; PEM, PKCS#8 or OpenSSH\n"
    "  format) and stores it under ID. An encrypted key is decrypted with the\n"
    "  pass phrase in the first line of F and stored without one; nothing is\n"
    "  stored when the pass phrase is wrong or ID is already taken.\n"
    "  list prints each key's id, type and fingerprint (never the key).\n"
    "  remove deletes a key; one that servers still use only with --force.\n";

constexpr std::string_view prefix = "corvane-cli keys: ";

// The first line of the file, without its line end; none when unreadable.
std::optional<std::string> readPassphrase(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string line;
    // The result of getline is not tested: an empty file leaves the line empty and so gives an
    // empty pass phrase, while none is kept for a file that does not open.
    std::getline(in, line);
    // A file with "\r\n" line ends would otherwise add a "\r" to the pass phrase, and the key
    // would not decrypt.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Reading, checking and decrypting all come before keys.add, the only call here that writes, so
// each earlier return leaves the store as it was.
int importKey(const std::string& id, const std::string& path, const std::optional<std::string>& passFile,
              std::ostream& out, std::ostream& err) {
    // Stays empty without --passphrase-file and is handed to decrypt all the same; the catch below
    // words the error according to whether a file was given.
    std::string passphrase;
    if (passFile) {
        auto read = readPassphrase(*passFile);
        if (!read) {
            err << prefix << "cannot read the pass phrase file " << *passFile << "\n";
            return 1;
        }
        passphrase = std::move(*read);
    }
    const KeyFileRead file = readKeyFile(path);
    // Every outcome but ok returns, so file.text is used only after a complete read.
    switch (file.outcome) {
    case KeyFileRead::Outcome::missing:
        err << prefix << path << " not exist\n";
        return 1;
    case KeyFileRead::Outcome::unreadable:
        err << prefix << "cannot read " << path << "\n";
        return 1;
    case KeyFileRead::Outcome::tooLarge:
        err << prefix << "File '" << path << "' too large " << bytes2Str(static_cast<double>(file.size))
            << ", max " << bytes2Str(static_cast<double>(maxKeyFileBytes)) << "\n";
        return 1;
    case KeyFileRead::Outcome::ok:
        break;
    }
    // A file of zero bytes can be read without error; it gets its own message here instead of a
    // parse error from decrypt.
    if (file.text.empty()) {
        err << prefix << path << " is empty\n";
        return 1;
    }
    PrivateKeyProvider keys;
    keys.load();
    std::string plain;
    try {
        // result() blocks until the decryption has finished and rethrows its exception in this
        // thread, which is what lets the catch below see it.
        plain = PrivateKeyProvider::decrypt(file.text, passphrase).result();
    } catch (const ssh::PrivateKeyError& e) {
        // A wrong pass phrase and a missing one arrive as the same kind, so passFile decides which
        // of the two messages fits.
        if (e.kind() == ssh::PrivateKeyError::Kind::wrongPassphrase)
            err << prefix
                << (passFile ? "wrong pass phrase for "
                             : "the key is encrypted; give its pass phrase with --passphrase-file: ")
                << path << "; nothing was stored\n";
        else
            err << prefix << path << ": " << e.what() << "; nothing was stored\n";
        return 1;
    }
    // The decrypted text is stored, not the text of the file, so using the key later needs no pass
    // phrase. An id that is taken is refused and not overwritten.
    switch (keys.add(PrivateKeyInfo{id, plain})) {
    case PrivateKeyProvider::Write::done:
        out << "imported key " << id << "\n";
        return 0;
    case PrivateKeyProvider::Write::nameTaken:
        err << prefix << "a key named " << id << " already exists; nothing was stored\n";
        return 1;
    case PrivateKeyProvider::Write::failed:
        // Leaves the switch for the message after it.
        break;
    }
    err << prefix << "storing the key failed; nothing was stored\n";
    return 1;
}

// Returns 0 for an empty store too: the text form then prints nothing and the JSON form an empty
// array.
int listKeys(bool asJson, std::ostream& out) {
    PrivateKeyProvider keys;
    keys.load();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PrivateKeyInfo& key : keys.pkis.value()) {
        const auto summary = ssh::summarizePrivateKey(key.privateKey);
        // A key that cannot be summarized is still listed. Its type comes from key.type(), or is
        // "unknown", and its fingerprint is null in JSON and "-" in text.
        const std::string type = summary ? summary->type : key.type().value_or("unknown");
        if (asJson) {
            nlohmann::ordered_json j;
            j["id"] = key.id;
            j["type"] = type;
            j["fingerprint"] = summary ? nlohmann::ordered_json(summary->fingerprint) : nullptr;
            list.push_back(std::move(j));
        } else {
            out << key.id << "\t" << type << "\t" << (summary ? summary->fingerprint : "-") << "\n";
        }
    }
    // The array is written once, after the loop, with an indent of two. An id that is not valid
    // UTF-8 has its bad bytes replaced, where the default handler would throw.
    if (asJson) out << list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
}

int removeKey(const std::string& id, bool force, std::ostream& out, std::ostream& err) {
    PrivateKeyProvider keys;
    keys.load();
    // --force does not skip this test: removing an id that does not exist is an error either way.
    if (!keys.find(id)) {
        err << prefix << "no key with id " << id << "\n";
        return 1;
    }
    // Looked up before the deletion so that the refusal can name each server; with --force the
    // list is ignored and the key goes even if it is in use.
    const auto users = keys.usedBy(id);
    if (!users.empty() && !force) {
        err << prefix << "key " << id << " is used by:";
        for (const auto& user : users)
            err << " " << user.name << " (" << user.id << ")";
        err << "\n" << prefix << "nothing was removed; --force removes it anyway\n";
        return 1;
    }
    if (!keys.del(id)) {
        err << prefix << "removing the key failed\n";
        return 1;
    }
    out << "removed " << id << "\n";
    return 0;
}

// Options may stand anywhere among the positional words. The first word is the action and the
// others are its operands, checked together once the loop has seen everything.
int runKeys(Args args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    std::optional<std::string> passFile;
    bool asJson = false, verbose = false, force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--json")
            asJson = true;
        else if (a == "--verbose")
            verbose = true;
        else if (a == "--force")
            force = true;
        else if (a == "--passphrase-file" && i + 1 < args.size())
            passFile = std::string(args[++i]);
        else if (a == "-h" || a == "--help") {
            out << usage;
            return 0;
        } else if (a.starts_with("--")) {
            // --passphrase-file as the last argument has no value, fails its own test above and
            // ends up here as well. Words with a single dash, other than -h, are taken as
            // positional.
            err << prefix << "unknown option " << a << "\n" << usage;
            return usageExitCode;
        } else
            positional.emplace_back(a);
    }
    const std::string action = positional.empty() ? "" : positional[0];
    // The counts include the action itself: "import ID FILE" is three words, "remove ID" two and
    // "list" one.
    const bool wellFormed = (action == "import" && positional.size() == 3) ||
                            (action == "list" && positional.size() == 1) ||
                            (action == "remove" && positional.size() == 2);
    // An option that belongs to another action is refused, not ignored, so "list --force" prints
    // the usage.
    if (!wellFormed || (asJson && action != "list") || (passFile && action != "import") ||
        (force && action != "remove")) {
        err << usage;
        return usageExitCode;
    }
    // The counts checked above guarantee positional[1] for import and remove.
    if (action != "list" && positional[1].empty()) {
        err << prefix << "the key id is empty\n";
        return usageExitCode;
    }
    // Made only once the arguments are accepted, so help and usage errors return without a
    // session.
    AppSession session(err, verbose);
    if (action == "import") return importKey(positional[1], positional[2], passFile, out, err);
    if (action == "list") return listKeys(asJson, out);
    // Only remove is left, since wellFormed admits no other action.
    return removeKey(positional[1], force, out, err);
}

const SubcommandRegistration reg{{"keys", "import, list or remove private keys", &runKeys}};

} // namespace
} // namespace corvane::cli
