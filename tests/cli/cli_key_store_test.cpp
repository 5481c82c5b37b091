// corvane-cli on one data directory, started once with the real credential
// store (gnome-keyring under a D-Bus session of its own) and once in a login
// without a session bus, in both orders: the data is only ever opened with
// the key it was written with.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "fixtures/cli_run.h"
#include "fixtures/test_paths.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

// Every row of every table of the box database.
std::vector<std::string> allRows(const std::string& path) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file; the open fails and the result is empty. The
    // handle is closed on failure too, since SQLite usually allocates one even then.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    std::vector<std::string> tables;
    sqlite3_exec(
        db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name",
        [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
            return 0;
        },
        &tables, nullptr);
    for (const auto& table : tables) {
        // corvane_meta calls its key column "name", the other tables call it "key".
        const std::string name = table == "corvane_meta" ? "name" : "key";
        // The table name becomes part of each row, hex() makes binary values comparable as text,
        // and sorting by key gives two reads of the same data the same order.
        const std::string sql =
            "SELECT '" + table + "', " + name + ", hex(value) FROM \"" + table + "\" ORDER BY 2";
        sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int n, char** values, char**) {
                std::string row;
                for (int i = 0; i < n; ++i)
                    row += std::string(values[i] ? values[i] : "NULL") + "|";
                // A callback that returned anything but 0 would end the query early.
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

// Runs the real program as a child process on a home of its own, with or without a session bus.
// Every run within a test shares that home, so what one run stores is what the next one finds.
class CliKeyStore : public ::testing::Test {
protected:
    enum Where { Keyring, NoBus };

    CliRun cli(Where where, const QStringList& args) {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_DATA_HOME", home.path() + "/share");
        // D-Bus clients may also look for a bus socket in the runtime directory. Pointing it at
        // the empty home and removing the two variables below keeps a NoBus run away from the
        // desktop session the tests may be started from.
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("KEYRING_LOGIN_PW", loginPassword);
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.remove("DISPLAY");
        p.setProcessEnvironment(env);
        const QString binary = QString::fromStdString(std::string(binaryDir) + "/src/cli/corvane-cli");
        if (where == Keyring) {
            // The daemon makes the login keyring of this home from the
            // password on its standard input, and unlocks it on later runs.
            const QString script = "printf %s \"$KEYRING_LOGIN_PW\" | gnome-keyring-daemon --unlock "
                                   "--components=secrets >/dev/null && exec \"$0\" \"$@\"";
            // With sh -c the first argument after the script becomes $0, here the program, and the
            // rest become "$@". The exec puts the program in the shell's place, so its exit code
            // is the one that comes back.
            p.start("dbus-run-session", QStringList{"--", "sh", "-c", script, binary} + args);
        } else {
            p.start(binary, args);
        }
        if (!p.waitForFinished(90000)) {
            // The second wait collects the killed process before its output is read; the code
            // reported below is then -1.
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "corvane-cli did not finish: " << args.join(' ').toStdString();
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
    }

    QString serversFile(const std::string& id) {
        const QString path = home.filePath(QString::fromStdString(id) + ".json");
        // The id goes into the JSON unescaped, so it must not contain quotes or backslashes.
        std::ofstream(path.toStdString()) << R"({"id": ")" << id << R"(", "name": ")" << id
                                          << R"(", "ip": "127.0.0.1", "port": 22, "user": "u"})";
        return path;
    }

    std::string data() const { return home.path().toStdString() + "/.config/Corvane"; }
    std::string keyFile() const { return data() + "/secure_store.json"; }
    std::string database() const { return data() + "/corvane_boxes.db"; }

    QTemporaryDir home;
    // Made once per test, so a later Keyring run unlocks the keyring that the first one created.
    const QString loginPassword = QUuid::createUuid().toString(QUuid::Id128);
};

TEST_F(CliKeyStore, KeyringFirstThenNoSessionBusStopsAndWritesNothing) {
    CliRun r = cli(Keyring, {"servers", "import", serversFile("web1")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(fs::exists(keyFile())) << "the key belongs in the keyring";
    const auto before = allRows(database());
    // Without this, two failed reads would give two empty lists and the comparison further down
    // would pass for nothing.
    ASSERT_FALSE(before.empty());

    // The key lies in the keyring, which this run cannot reach. It has to stop with an error and
    // print no list, rather than make a new key that does not match the data.
    r = cli(NoBus, {"servers", "list"});
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("corvane-cli: The secure store that holds Corvane's key is not reachable: "),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(keyFile())) << "no second key";
    EXPECT_EQ(allRows(database()), before);

    // The refused run must not have spoiled anything: with the keyring back, the server is still
    // readable.
    r = cli(Keyring, {"servers", "list"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("web1"), std::string::npos) << r.out;
}

// The opposite order: the first run has no keyring, so the key goes into a file, and later runs
// have to stay with that file.
TEST_F(CliKeyStore, NoSessionBusFirstThenKeyringKeepsUsingTheKeyFile) {
    CliRun r = cli(NoBus, {"servers", "import", serversFile("web1")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(keyFile()));

    // The keyring is available now, yet web2 has to be written with the key from the file.
    r = cli(Keyring, {"servers", "import", serversFile("web2")});
    ASSERT_EQ(r.code, 0) << r.err;
    r = cli(Keyring, {"servers", "list"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("web1"), std::string::npos) << r.out;

    // Listing both servers without a bus shows that web2 did not depend on a key from the keyring.
    r = cli(NoBus, {"servers", "list"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("web1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("web2"), std::string::npos) << r.out;
}

} // namespace
} // namespace corvane::test
