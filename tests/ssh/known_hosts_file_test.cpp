/*
 * Checks that replaceKnownHost swaps one host's key in a known_hosts file and leaves the entries
 * of other hosts alone. A table row gives the file's text with placeholders for generated keys;
 * the test expands and writes it, hashes it if asked, reads the recorded keys back, builds a
 * HostKeyChange from them and compares the whole file afterwards. Two refusals must leave the file
 * untouched: recorded keys that differ from the file's, and an offered blob that does not fit its
 * fingerprint.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <libssh/libssh.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "ssh/host_keys.h"
#include "ssh/known_hosts_file.h"

namespace corvane::ssh::test {
namespace {

struct Key {
    std::string type;
    std::string base64;
    std::string fingerprint;
};

Key generate(ssh_keytypes_e type, int bits = 0) {
    ssh_key key = nullptr;
    EXPECT_EQ(ssh_pki_generate(type, bits, &key), SSH_OK);
    char* b64 = nullptr;
    EXPECT_EQ(ssh_pki_export_pubkey_base64(key, &b64), SSH_OK);
    // The text and the fingerprint have to be taken before the two calls below free what they are
    // read from; Key itself holds no libssh handle.
    Key k{ssh_key_type_to_char(ssh_key_type(key)), b64, fingerprint(key)};
    ssh_string_free_char(b64);
    ssh_key_free(key);
    return k;
}

// Keys made once for the whole table.
struct Keys {
    Key oldKey = generate(SSH_KEYTYPE_ED25519);
    Key newKey = generate(SSH_KEYTYPE_ED25519);
    Key ecdsa = generate(SSH_KEYTYPE_ECDSA_P256);
    Key strange = generate(SSH_KEYTYPE_ED25519);

    // "{OLD}", "{NEW}", "{ECDSA}", "{STRANGE}" -> "type base64".
    std::string expand(std::string text) const {
        for (auto [name, key] : {std::pair{"{OLD}", &oldKey}, std::pair{"{NEW}", &newKey},
                                 std::pair{"{ECDSA}", &ecdsa}, std::pair{"{STRANGE}", &strange}}) {
            const std::string with = key->type + " " + key->base64;
            // Searching from the front after each replacement still ends, because "type base64"
            // contains no brace and cannot form a new placeholder.
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
                text.replace(at, std::string(name).size(), with);
        }
        return text;
    }
};

// Built on the first call and then shared, so {OLD} means the same key when a row's before and
// after texts are expanded separately.
const Keys& keys() {
    static const Keys k;
    return k;
}

std::string readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

void writeAll(const QString& path, const std::string& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::fromStdString(text));
}

// Rows are filled by position, so a new field belongs at the end, with a default.
struct Case {
    const char* name;
    std::string host;
    int port;
    std::string before;
    // none: the same text with the old key on line `changedLine` replaced by the new one.
    std::optional<std::string> after;
    int changedLine = 0;
    // Hash every host name the way OpenSSH does (ssh-keygen -H) first.
    bool hashed = false;
    // The keys the user was shown differ from those in the file.
    bool stale = false;
};

// GoogleTest finds this by argument-dependent lookup and names the row in its messages instead of
// dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceKnownHostTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReplaceKnownHostTest, ReplacesOnlyThatHostsKeyOfTheOfferedType) {
    const Case& c = GetParam();
    const Keys& k = keys();
    QTemporaryDir dir;
    const QString path = dir.filePath("known_hosts");
    writeAll(path, k.expand(c.before));
    if (c.hashed) {
        QProcess keygen;
        keygen.start("ssh-keygen", {"-q", "-H", "-f", path});
        ASSERT_TRUE(keygen.waitForFinished(30000));
        ASSERT_EQ(keygen.exitCode(), 0) << keygen.readAllStandardError().toStdString();
        // ssh-keygen -H leaves the unhashed original as known_hosts.old, which would break the
        // directory listing check at the end.
        QFile::remove(path + ".old");
        ASSERT_EQ(readAll(path).find(c.host), std::string::npos) << "not hashed";
    }
    // Gives the 0600 check at the end a known starting point, whatever the umask or ssh-keygen
    // left behind.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    // Read after hashing, since the random salts make the hashed names impossible to write into
    // the table.
    const std::string before = readAll(path);

    HostKeyChange change;
    change.host = c.host;
    change.port = c.port;
    change.recorded = recordedHostKeys(path.toStdString(), change.endpoint());
    ASSERT_FALSE(change.recorded.empty()) << "the host has no recorded key in the table's file";
    // A fingerprint that is not in the file, as if the entry had changed since the user was asked.
    if (c.stale) change.recorded = {{k.strange.type, k.strange.fingerprint}};
    change.offered = {k.newKey.type, k.newKey.fingerprint};
    change.offeredBase64 = k.newKey.base64;

    if (c.stale) {
        EXPECT_THROW(replaceKnownHost(path.toStdString(), change), SSHErr);
        EXPECT_EQ(readAll(path), before);
        return;
    }
    replaceKnownHost(path.toStdString(), change);
    std::string expected = c.after ? k.expand(*c.after) : before;
    if (!c.after) {
        std::string::size_type lineStart = 0;
        for (int i = 0; i < c.changedLine; ++i)
            lineStart = expected.find('\n', lineStart) + 1;
        const auto at = expected.find(k.oldKey.base64, lineStart);
        // A blob found only on a later line lies past this line's end, and npos, the largest
        // value, fails here too. Without this check the wrong line could be edited, as every line
        // of the hashed row holds the old key.
        ASSERT_LT(at, expected.find('\n', lineStart));
        expected.replace(at, k.oldKey.base64.size(), k.newKey.base64);
    }
    EXPECT_EQ(readAll(path), expected);
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Hidden files are listed too, so a leftover temporary or backup file fails the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"known_hosts"});
    // libssh now finds the new key for the host, and the other types as before.
    bool hasNew = false;
    for (const auto& key : recordedHostKeys(path.toStdString(), change.endpoint()))
        hasNew = hasNew || key.fingerprint == k.newKey.fingerprint;
    EXPECT_TRUE(hasNew);
}

// Some rows pin less obvious results. In onlyAnotherTypeRecorded the text lacks a final newline,
// so one must be added before the appended entry. In sharedLine the host leaves the common line,
// which keeps its other names and its comment, and gets its own line right below. In
// duplicateEntries the first entry takes the new key and the second goes away.
INSTANTIATE_TEST_SUITE_P(
    Files, ReplaceKnownHostTest,
    ::testing::Values(
        Case{"plainPort22", "10.1.1.1", 22, "# mine\n10.1.1.2 {OLD}\n10.1.1.1 {OLD}\n10.1.1.10 {OLD}\n",
             "# mine\n10.1.1.2 {OLD}\n10.1.1.1 {NEW}\n10.1.1.10 {OLD}\n"},
        Case{"bracketedPort", "10.1.1.1", 2222,
             "10.1.1.1 {OLD}\n[10.1.1.1]:2222 {OLD}\n[10.1.1.1]:22222 {OLD}\n",
             "10.1.1.1 {OLD}\n[10.1.1.1]:2222 {NEW}\n[10.1.1.1]:22222 {OLD}\n"},
        Case{"hashed", "10.1.1.1", 2222, "10.1.1.2 {OLD}\n[10.1.1.1]:2222 {OLD}\n10.1.1.1 {OLD}\n",
             std::nullopt, 1, true},
        Case{"twoKeyTypes", "10.1.1.1", 2222, "[10.1.1.1]:2222 {ECDSA}\n[10.1.1.1]:2222 {OLD}\n",
             "[10.1.1.1]:2222 {ECDSA}\n[10.1.1.1]:2222 {NEW}\n"},
        Case{"onlyAnotherTypeRecorded", "10.1.1.1", 2222, "[10.1.1.1]:2222 {ECDSA}\n10.1.1.9 {OLD}",
             "[10.1.1.1]:2222 {ECDSA}\n10.1.1.9 {OLD}\n[10.1.1.1]:2222 {NEW}\n"},
        Case{"sharedLine", "10.1.1.1", 2222, "web,[10.1.1.1]:2222,10.1.1.3 {OLD} comment\n10.1.1.4 {OLD}\n",
             "web,10.1.1.3 {OLD} comment\n[10.1.1.1]:2222 {NEW}\n10.1.1.4 {OLD}\n"},
        Case{"duplicateEntries", "10.1.1.1", 22, "10.1.1.1 {OLD}\n10.1.1.5 {OLD}\n10.1.1.1 {OLD}\n",
             "10.1.1.1 {NEW}\n10.1.1.5 {OLD}\n"},
        Case{"wildcardLeftAlone", "10.1.1.1", 22, "10.1.1.* {OLD}\n10.1.1.1 {OLD}\n",
             "10.1.1.* {OLD}\n10.1.1.1 {NEW}\n"},
        Case{"staleView", "10.1.1.1", 2222, "[10.1.1.1]:2222 {OLD}\n10.1.1.2 {OLD}\n", std::nullopt, 0, false,
             true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceKnownHostRefusalTest, AKeyThatDoesNotMatchItsFingerprintIsRefused) {
    const Keys& k = keys();
    QTemporaryDir dir;
    const QString path = dir.filePath("known_hosts");
    writeAll(path, k.expand("[10.1.1.1]:2222 {OLD}\n"));
    HostKeyChange change;
    change.host = "10.1.1.1";
    change.port = 2222;
    change.recorded = {{k.oldKey.type, k.oldKey.fingerprint}};
    change.offered = {k.newKey.type, k.newKey.fingerprint};
    // Both are valid keys of the same type, so only a fingerprint computed from this blob can
    // reveal the mismatch.
    change.offeredBase64 = k.strange.base64;
    EXPECT_THROW(replaceKnownHost(path.toStdString(), change), SSHErr);
    EXPECT_EQ(readAll(path), k.expand("[10.1.1.1]:2222 {OLD}\n"));
}

} // namespace
} // namespace corvane::ssh::test
