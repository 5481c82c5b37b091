// corvane-cli keys as a user runs it: keys made with ssh-keygen, imported,
// then used by `monitor --once` to log in to the loopback sshd.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fixtures/cli_run.h"
#include "fixtures/sshd_fixture.h"
#include "fixtures/test_keys.h"

namespace corvane::test {
namespace {

// Runs the built command line tool against a temporary home that lives as long as one test, so
// what one call imports is what the next call lists, uses or removes. The first test makes a key
// of each kind, imports it, authorizes its public half on the loopback sshd and then lets the
// monitor log in through one server record per key. The second walks through refusals and checks
// that the store still holds just the one good key. The order matters throughout: a key has to be
// imported and authorized before the monitor runs with a record that names it.
class CliKeysTest : public ::testing::Test {
protected:
    CliRun cli(const QStringList& args) {
        CliOptions options;
        options.home = home.path().toStdString();
        return runCli(args, options);
    }
    std::string path(const std::string& name) const {
        return keys.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a CLI process opens the file. An existing file of that name is replaced, which lets the
        // loop below rewrite "bad" for each encrypted kind.
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        // A file that cannot be opened gives an empty string here, not an error.
        s << in.rdbuf();
        return s.str();
    }
    static std::string pubLine(const std::string& keyFile) { return read(keyFile + ".pub"); }
    // The keys' listing as {id: {type, fingerprint}}.
    std::map<std::string, nlohmann::json> listed() {
        CliRun r = cli({"keys", "list", "--json"});
        EXPECT_EQ(r.code, 0) << r.err;
        // Keyed by id, so two entries with the same id would count as one in the size checks.
        std::map<std::string, nlohmann::json> out;
        for (const auto& k : nlohmann::json::parse(r.out))
            out[k["id"]] = k;
        return out;
    }
    // A directory the test user may write its status script into.
    std::string userDir() {
        ::chmod(shared.path().toLocal8Bit().constData(), 0711);
        // The parent has just been set to 0711: another account can pass through it but not list
        // it. Only this folder below is handed over.
        const std::string dir = shared.filePath("user").toStdString();
        std::filesystem::create_directories(dir);
        const SshdTestUser& user = SshdFixture::users().password;
        // The same number serves as owner and group. Giving a folder to another account needs
        // privilege, so the test process must have it.
        EXPECT_EQ(::chown(dir.c_str(), user.uid, user.uid), 0);
        return dir;
    }

    QTemporaryDir home, keys, shared;
};

TEST_F(CliKeysTest, ImportedKeysLogInThroughMonitor) {
    SshdFixture sshd;
    // The encrypted imports have to succeed with this file as it is, so the trailing newline must
    // not count as part of the pass phrase.
    const std::string phraseFile = write("phrase", testKeyPassphrase() + "\n");
    nlohmann::json servers = nlohmann::json::array();
    const std::string scripts = userDir();
    std::vector<std::string> ids;
    for (const TestKeyKind& kind : allTestKeyKinds()) {
        const std::string file = makeTestKey(keys.path().toStdString(), kind);
        QStringList args{"keys", "import", QString::fromStdString(kind.name()), QString::fromStdString(file)};
        // Kinds libssh cannot use (see the key login tests) are refused.
        if ((kind.type == "ed25519" && kind.format == "pkcs8") ||
            (kind.type == "rsa" && kind.format == "openssh" && kind.encrypted)) {
            // The correct pass phrase is given, so the refusal cannot come from a missing or wrong
            // one. The kind is then left out of ids, and the size check on the listing would show
            // it had it been stored after all.
            CliRun r = cli(args + QStringList{"--passphrase-file", QString::fromStdString(phraseFile)});
            EXPECT_EQ(r.code, 1) << kind.name();
            EXPECT_NE(r.err.find("nothing was stored"), std::string::npos) << r.err;
            continue;
        }
        // An encrypted key is tried with a wrong phrase, with none and then with the right one,
        // all under the same name. Since a name in use is refused, the last import can succeed
        // only if the first two left nothing behind.
        if (kind.encrypted) {
            CliRun wrong =
                cli(args + QStringList{"--passphrase-file", QString::fromStdString(write("bad", "nope\n"))});
            EXPECT_EQ(wrong.code, 1) << kind.name();
            EXPECT_NE(wrong.err.find("wrong pass phrase"), std::string::npos) << wrong.err;
            EXPECT_NE(wrong.err.find("nothing was stored"), std::string::npos) << wrong.err;
            CliRun missing = cli(args);
            EXPECT_EQ(missing.code, 1);
            EXPECT_NE(missing.err.find("--passphrase-file"), std::string::npos) << missing.err;
            args << "--passphrase-file" << QString::fromStdString(phraseFile);
        }
        CliRun r = cli(args);
        // Fatal, because the login check further down needs every key that gets this far.
        ASSERT_EQ(r.code, 0) << kind.name() << ": " << r.err;
        EXPECT_EQ(r.out.find("PRIVATE KEY"), std::string::npos);
        SshdFixture::authorizeKey(pubLine(file));
        ids.push_back(kind.name());
    }
    // Windows line ends are taken as LF.
    std::filesystem::create_directory(path("crlf_dir"));
    // A folder of its own keeps this pair apart from the files the loop made in the parent folder.
    const std::string crlfSource = makeTestKey(path("crlf_dir"), {"ed25519", "openssh", false});
    std::string crlf;
    // Each LF becomes CR LF and other bytes stay, so "ab\n" turns into "ab\r\n".
    for (char c : read(crlfSource))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(cli({"keys", "import", "crlf", QString::fromStdString(write("crlf", crlf))}).code, 0);
    // The converted copy has no .pub file, so the source key's public half is authorized. The
    // login then shows that both texts hold the same key.
    SshdFixture::authorizeKey(pubLine(crlfSource));
    ids.push_back("crlf");

    const auto list = listed();
    // Equal sizes together with the lookup of each id below mean that the store holds these keys
    // and no others.
    EXPECT_EQ(list.size(), ids.size());
    for (const auto& id : ids) {
        ASSERT_TRUE(list.contains(id)) << id;
        EXPECT_TRUE(list.at(id)["fingerprint"].get<std::string>().starts_with("SHA256:")) << id;
        // The record holds no password, so the key is what logs in. Using the kind's name as name,
        // id and pubKeyId makes a failing output line point at its key, and a scriptDir per id
        // keeps the servers, which share one account, from writing to the same place.
        servers.push_back({{"name", id},
                           {"ip", sshd.host()},
                           {"port", sshd.port()},
                           {"user", SshdFixture::users().password.name},
                           {"pubKeyId", id},
                           {"id", id},
                           {"custom", {{"scriptDir", scripts + "/" + id}}}});
    }
    EXPECT_EQ(list.at("rsa_pem")["type"], "ssh-rsa");
    EXPECT_EQ(list.at("ed25519_openssh_enc")["type"], "ssh-ed25519");
    ASSERT_EQ(cli({"servers", "import", QString::fromStdString(write("servers.json", servers.dump()))}).code,
              0);

    CliRun r = cli({"monitor", "--once", "--json"});
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    std::istringstream lines(r.out);
    int finished = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j["state"], "finished") << line;
        finished += j["state"] == "finished";
    }
    // The loop alone would pass on empty output; the count makes sure that each key produced a
    // finished line.
    EXPECT_EQ(finished, static_cast<int>(ids.size()));

    const std::string everything = r.out + r.err + cli({"keys", "list"}).out;
    EXPECT_EQ(everything.find("PRIVATE KEY"), std::string::npos);
    EXPECT_EQ(everything.find(testKeyPassphrase()), std::string::npos);
}

TEST_F(CliKeysTest, RefusalsStoreNothing) {
    const std::string good = makeTestKey(keys.path().toStdString(), {"ed25519", "openssh", false});
    std::string atLimit = read(good);
    // Trailing newlines fill the key up to the limit: a 400-byte key would get 20,080 of them. The
    // subtraction is unsigned, so the key itself must not be longer than 20,480 bytes.
    atLimit += std::string(20480 - atLimit.size(), '\n');
    const std::string file = write("at_limit", atLimit);
    ASSERT_EQ(std::filesystem::file_size(file), 20480u);
    EXPECT_EQ(cli({"keys", "import", "k", QString::fromStdString(file)}).code, 0) << "20,480 bytes are fine";

    struct Case {
        QStringList args;
        int code;
        std::string message;
    };
    // One byte more, 20,481 in all, which still prints as 20 KB in the message.
    const std::string tooLarge = write("too_large", atLimit + "\n");
    // Exit status 1 stands for a well-formed request that cannot be carried out, 2 for a wrong
    // command line. The first case relies on "k" having been imported above.
    for (const Case& c : {
             Case{{"keys", "import", "k", QString::fromStdString(good)}, 1, "a key named k already exists"},
             Case{{"keys", "import", "big", QString::fromStdString(tooLarge)},
                  1,
                  "too large 20 KB, max 20 KB"},
             Case{{"keys", "import", "none", QString::fromStdString(path("none"))}, 1, "not exist"},
             Case{{"keys", "import", "text", QString::fromStdString(write("t", "hello\n"))},
                  1,
                  "not a private key"},
             Case{{"keys", "remove", "none"}, 1, "no key with id none"},
             Case{{"keys", "frobnicate"}, 2, "usage"},
         }) {
        CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(listed().size(), 1u);

    // A key that servers use goes only with --force, and names them first.
    const nlohmann::json server = {{"name", "web"},  {"ip", "192.0.2.1"}, {"port", 22},
                                   {"user", "root"}, {"pubKeyId", "k"},   {"id", "w1"}};
    // A single object is imported here, where the other test passes an array. Its pubKeyId ties
    // the server to the key "k".
    ASSERT_EQ(cli({"servers", "import", QString::fromStdString(write("s.json", server.dump()))}).code, 0);
    CliRun r = cli({"keys", "remove", "k"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("web (w1)"), std::string::npos) << r.err;
    EXPECT_EQ(listed().size(), 1u);
    EXPECT_EQ(cli({"keys", "remove", "k", "--force"}).code, 0);
    EXPECT_TRUE(listed().empty());
}

} // namespace
} // namespace corvane::test
