/*
 * Checks the encrypted box database that sits on SQLite: durability, secrecy of values, batches,
 * recovery from damage, the key check, sharing between connections and file permissions. Several
 * tests write through a BoxDatabase in an inner block, let it close, alter the file with raw
 * SQLite or raw bytes and then open it again to see what is left. The fixture gives each test its
 * own directory and a random key.
 */
#include "foundation/store/box_database.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "fixtures/store_env.h"
#include "foundation/utils/crypto.h"

namespace corvane::store {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;

// Reads in binary mode so that the bytes searched are those on disk. A file that cannot be opened
// reads as an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BoxDatabaseTest : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, so tmp must come before dir and dir
    // before dbPath.
    QTemporaryDir tmp;
    std::string dir = tmp.path().toStdString();
    BoxKey key = crypto::randomBytes(32);
    std::string dbPath = dir + "/" + BoxDatabase::fileName;
};

TEST_F(BoxDatabaseTest, EntriesSurviveReopenAndNotifyByKey) {
    {
        BoxDatabase db(dir);
        auto box = db.openBox("server", key);
        std::vector<std::string> changed;
        auto sub = box->watch([&](const std::string& k) { changed.push_back(k); });
        EXPECT_TRUE(box->put("b", List{1, "x"}));
        EXPECT_TRUE(box->put("a", Map{{"k", true}}));
        EXPECT_TRUE(box->remove("b"));
        box->unwatch(sub);
        EXPECT_TRUE(box->put("c", 1.5));
        // The two puts and the removal give b, a, b; the put of "c" comes after unwatch and is not
        // reported.
        EXPECT_EQ(changed, (std::vector<std::string>{"b", "a", "b"}));
        EXPECT_EQ(db.openBox("server", key), box);
    }
    // The first database and its box are gone by now, so what follows is read from disk and not
    // from memory.
    BoxDatabase db(dir);
    auto box = db.openBox("server", key);
    EXPECT_EQ(box->keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(box->get("a"), Value(Map{{"k", true}}));
    EXPECT_EQ(box->get("c"), Value(1.5));
}

TEST_F(BoxDatabaseTest, NoPlaintextInDatabaseOrWal) {
    BoxDatabase db(dir);
    auto box = db.openBox("key", key);
    const std::string marker = "PEM-PLAINTEXT-MARKER-4711";
    ASSERT_TRUE(box->put("id1", marker));
    // While the database is open, the fresh entry lies in the WAL. Without this check a missing
    // WAL would read as empty and the search below would prove nothing.
    ASSERT_TRUE(fs::exists(dbPath + "-wal"));
    for (const auto& file : {dbPath, dbPath + "-wal"})
        EXPECT_EQ(readFile(file).find(marker), std::string::npos) << file;
    // Finding the key also shows that the entry did reach the WAL, so the absent marker is not due
    // to a write that never happened.
    EXPECT_NE(readFile(dbPath + "-wal").find("id1"), std::string::npos); // keys are in clear
}

TEST_F(BoxDatabaseTest, ValueMovedToAnotherKeyDoesNotOpenAndOthersStay) {
    {
        BoxDatabase db(dir);
        auto box = db.openBox("setting", key);
        box->put("a", "value of a");
        box->put("b", "value of b");
        // Another box under the same key must not open the copy either.
        db.openBox("snippet", key)->put("z", 1);
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &raw), SQLITE_OK);
    // The table of a box is its name with _enc appended. The statements copy the encrypted bytes
    // of "a" unchanged, once over "b" in the same box and once to a new key "c" in another box.
    ASSERT_EQ(sqlite3_exec(raw,
                           "UPDATE setting_enc SET value = (SELECT value FROM setting_enc WHERE key='a') "
                           "WHERE key='b';"
                           "INSERT INTO snippet_enc SELECT 'c', value FROM setting_enc WHERE key='a';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    LogCapture logs;
    BoxDatabase db(dir);
    auto box = db.openBox("setting", key);
    EXPECT_EQ(box->get("a"), Value("value of a"));
    // An encrypted value is bound to its box and its key, so the copy does not open under "b". It
    // reads as absent, and the log names the entry without showing its content.
    EXPECT_EQ(box->get("b"), std::nullopt);
    EXPECT_TRUE(logs.contains("entry \"b\" is unreadable"));
    EXPECT_FALSE(logs.contains("value of"));
    auto snippets = db.openBox("snippet", key);
    // The row "c" exists in the table but cannot be opened, so the box does not list it.
    EXPECT_EQ(snippets->keys(), std::vector<std::string>{"z"});
}

TEST_F(BoxDatabaseTest, BatchAcrossBoxesIsOneTransaction) {
    BoxDatabase db(dir);
    auto a = db.openBox("server", key);
    auto b = db.openBox("snippet", key);
    BoxBatch ok;
    ok.put(*a, "s1", 1);
    ok.put(*b, "n1", 2);
    EXPECT_TRUE(db.commit(ok));
    EXPECT_EQ(b->get("n1"), Value(2));

    // A value without an adapter fails the whole batch; nothing is applied.
    Custom unknown;
    unknown.typeId = 251;
    BoxBatch bad;
    bad.put(*a, "s2", 3);
    bad.put(*b, "n2", Value(unknown));
    EXPECT_FALSE(db.commit(bad));
    // "s2" comes first in the batch and would be fine alone; its absence shows that the failure of
    // "n2" takes the whole batch with it.
    EXPECT_EQ(a->get("s2"), std::nullopt);
}

TEST_F(BoxDatabaseTest, SetSurvivesKillNine) {
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    // An SQLite connection must not be carried across a fork, so the child opens its own
    // afterwards and the parent opens one only when the child is dead.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFd[0]);
        BoxDatabase db(dir);
        auto box = db.openBox("server", key);
        for (int i = 0;; ++i) {
            box->put("k" + std::to_string(i), i);
            // The byte is sent only after put has returned, so each byte the parent reads stands
            // for one finished put.
            const char c = 1;
            // _exit ends the child without running the exit handlers and destructors it inherited
            // from the test program.
            if (write(pipeFd[1], &c, 1) != 1) _exit(1);
        }
    }
    // The parent must give up its copy of the write end, or read would block forever if the child
    // ended early instead of reporting end of file.
    close(pipeFd[1]);
    int acknowledged = 0;
    char c;
    while (acknowledged < 50 && read(pipeFd[0], &c, 1) == 1)
        ++acknowledged;
    // SIGKILL cannot be caught, so the child gets no chance to close or checkpoint the database.
    // The wait makes sure it is gone before the file is opened again.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeFd[0]);

    BoxDatabase db(dir);
    auto box = db.openBox("server", key);
    // The child may have written more than was acknowledged, but only acknowledged entries are
    // promised: after 50 bytes these are k0 to k49.
    for (int i = 0; i < acknowledged; ++i)
        EXPECT_EQ(box->get("k" + std::to_string(i)), Value(i)) << i;
}

// Overwrites `pages` pages of the file with garbage, counted from `fromEnd`
// pages before the end (0 = the whole file).
void damage(const std::string& path, int fromEnd) {
    const auto size = fs::file_size(path);
    // Opening for both input and output keeps the existing content; output alone would truncate
    // the file.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    const std::size_t page = 4096;
    // Apart from 0, exactly one page is overwritten: in a file of 30 pages, fromEnd 10 hits page
    // 20, counted from 0. The file must have at least fromEnd pages, as the subtraction is
    // unsigned.
    const std::size_t start = fromEnd == 0 ? 0 : size - page * static_cast<std::size_t>(fromEnd);
    f.seekp(static_cast<std::streamoff>(start));
    const auto garbage = crypto::randomBytes(fromEnd == 0 ? size : page);
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

struct DamageCase {
    const char* name;
    int fromEnd;
    bool smallBoxSurvives;
};

// Test names in ctest show the case name, not the struct bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxDatabaseDamage : public BoxDatabaseTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BoxDatabaseDamage, DamagedFileIsKeptAsideAndReadableRowsCarriedOver) {
    {
        BoxDatabase db(dir);
        auto big = db.openBox("history", key);
        auto small = db.openBox("setting", key);
        // 200 values of 500 bytes fill about 25 pages of 4096 bytes, so a page ten before the end
        // still lies inside the file.
        for (int i = 0; i < 200; ++i)
            big->put("p" + std::to_string(1000 + i), std::string(500, 'x'));
        small->put("timeOut", 7);
        small->put("locale", "de");
    }
    // A leftover WAL could supply sound copies of the damaged pages, so all the data must be in
    // the main file before it is damaged.
    ASSERT_FALSE(fs::exists(dbPath + "-wal")); // checkpointed on close
    damage(dbPath, GetParam().fromEnd);

    LogCapture logs;
    std::unique_ptr<BoxDatabase> db;
    ASSERT_NO_THROW(db = std::make_unique<BoxDatabase>(dir));
    // Opening does not throw on damage: the old file is kept under another name, given by
    // movedAside, and a new database takes its place.
    ASSERT_TRUE(db->movedAside());
    EXPECT_TRUE(fs::exists(*db->movedAside()));
    EXPECT_TRUE(logs.contains("Box database was damaged"));

    auto small = db->openBox("setting", key);
    auto big = db->openBox("history", key);
    if (GetParam().smallBoxSurvives) {
        EXPECT_EQ(small->get("timeOut"), Value(7));
        EXPECT_EQ(small->get("locale"), Value("de"));
        EXPECT_GT(big->size(), 0u);
    }
    // Rows of the big box may be lost, but none may come back twice or altered, hence an upper
    // bound on the count and an exact check of each value.
    EXPECT_LE(big->size(), 200u);
    for (const auto& [k, v] : big->entries())
        EXPECT_EQ(v, Value(std::string(500, 'x')));

    EXPECT_TRUE(small->put("after", true));
    // Closing and opening once more shows that the replacement is a sound database: it is not
    // moved aside again and keeps the new entry.
    db.reset();
    BoxDatabase again(dir);
    EXPECT_FALSE(again.movedAside());
    EXPECT_EQ(again.openBox("setting", key)->get("after"), Value(true));
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxDatabaseDamage,
                         ::testing::Values(DamageCase{"wholeFile", 0, false}, DamageCase{"lastPage", 1, true},
                                           DamageCase{"middlePage", 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoxDatabaseTest, PlainBoxFileRoundTripsAndRejectsBadEntries) {
    const auto path = dir + "/setting.hive";
    plain_box::write(path, "setting", {{"b", 2}, {"a", "x"}});
    auto entries = plain_box::read(path, "setting");
    ASSERT_EQ(entries.size(), 2u);
    // "b" was written first, yet "a" is read first: entries come back sorted by key.
    EXPECT_EQ(entries[0], (std::pair<std::string, Value>{"a", "x"}));

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "INSERT INTO setting VALUES ('c', x'03')", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    // One row that does not decode makes the whole read throw; the two good entries are not
    // returned on their own.
    EXPECT_THROW(plain_box::read(path, "setting"), std::runtime_error);
    EXPECT_THROW(plain_box::read(dir + "/missing.hive", "setting"), std::runtime_error);
}

// Every row of every table, to tell that nothing was written.
std::vector<std::string> allRows(const std::string& path) {
    std::vector<std::string> rows;
    sqlite3* raw = nullptr;
    // Opened read-only so that taking the snapshot cannot itself change the rows. A file that does
    // not open gives an empty list.
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return rows;
    std::vector<std::string> tables;
    sqlite3_exec(
        raw, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name",
        [](void* out, int, char** v, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(v[0]);
            return 0;
        },
        &tables, nullptr);
    for (const auto& t : tables) {
        // The table name is selected as the first column, so ORDER BY 2 sorts by the table's own
        // first column and two snapshots compare equal whatever the storage order.
        sqlite3_exec(
            raw, ("SELECT '" + t + "', * FROM \"" + t + "\" ORDER BY 2").c_str(),
            [](void* out, int n, char** v, char**) {
                // SQLite passes NULL as a null pointer, which std::string cannot take, so it is
                // replaced by a word.
                std::string row;
                for (int i = 0; i < n; ++i)
                    row += std::string(v[i] ? v[i] : "NULL") + "|";
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(raw);
    return rows;
}

struct KeyCheckCase {
    const char* name;
    bool entries;      // the first run writes an entry
    bool dropKeyCheck; // as a database of an earlier version
    // What checkKey must answer for a key other than the one the database was first opened with.
    BoxDatabase::KeyFit other;
};

void PrintTo(const KeyCheckCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxDatabaseKeyCheck : public BoxDatabaseTest, public ::testing::WithParamInterface<KeyCheckCase> {};

TEST_P(BoxDatabaseKeyCheck, OnlyTheKeyItWasWrittenWithIsUsed) {
    const auto& c = GetParam();
    {
        BoxDatabase db(dir);
        EXPECT_EQ(db.checkKey(key), BoxDatabase::KeyFit::Empty);
        // Opening a box adopts the key and leaves a trace of it in corvane_meta even when no entry
        // follows, which is why "keyCheckOnly" expects Wrong.
        auto box = db.openBox("server", key);
        if (c.entries) {
            ASSERT_TRUE(box->put("a", "value"));
        }
    }
    // Without that table only the entries can tell keys apart: a foreign key is Wrong if there are
    // entries, and Empty if there are none.
    if (c.dropKeyCheck) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "DROP TABLE corvane_meta", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    const auto before = allRows(dbPath);
    const BoxKey other = crypto::randomBytes(32);
    BoxDatabase db(dir);
    EXPECT_EQ(db.checkKey(other), c.other);
    // A refused key must leave nothing behind: both calls throw, the database still has no key and
    // the rows equal the snapshot.
    if (c.other == BoxDatabase::KeyFit::Wrong) {
        EXPECT_THROW(db.openBox("server", other), WrongBoxKey);
        EXPECT_THROW(db.adoptKey(other), WrongBoxKey);
        EXPECT_FALSE(db.hasKey());
        EXPECT_EQ(allRows(dbPath), before);
    }
    // checkKey only asks. The foreign key tried before was not adopted, so the right one is still
    // accepted here, even where the answer was Empty.
    EXPECT_NE(db.checkKey(key), BoxDatabase::KeyFit::Wrong);
    auto box = db.openBox("server", key);
    if (c.entries) {
        EXPECT_EQ(box->get("a"), Value("value"));
    }
    // Once adopted, no other key opens a box of this database.
    EXPECT_THROW(db.openBox("setting", other), WrongBoxKey);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxDatabaseKeyCheck,
    ::testing::Values(KeyCheckCase{"keyCheckOnly", false, false, BoxDatabase::KeyFit::Wrong},
                      KeyCheckCase{"keyCheckAndEntries", true, false, BoxDatabase::KeyFit::Wrong},
                      KeyCheckCase{"earlierVersionWithEntries", true, true, BoxDatabase::KeyFit::Wrong},
                      KeyCheckCase{"earlierVersionEmpty", false, true, BoxDatabase::KeyFit::Empty}),
    [](const auto& info) { return std::string(info.param.name); });

// Two connections behave as two processes do: SQLite's data_version moves
// only for commits of the other connection.
TEST_F(BoxDatabaseTest, WritesOfAnotherConnectionAreSeenAndUpdatesMerge) {
    BoxDatabase app(dir);
    BoxDatabase cli(dir);
    app.setLookInterval(0); // every read looks
    auto appBox = app.openBox("setting", key);
    auto cliBox = cli.openBox("setting", key);
    std::vector<std::string> seen;
    appBox->watch([&](const std::string& k) { seen.push_back(k); });

    ASSERT_TRUE(cliBox->put("imported", 1));
    // Removing a key that is not there succeeds and gives the other connection nothing to report,
    // so "absent" is missing from seen below.
    ASSERT_TRUE(cliBox->remove("absent"));
    app.refresh();
    EXPECT_EQ(seen, std::vector<std::string>{"imported"});
    seen.clear();
    ASSERT_TRUE(cliBox->put("imported", 2));
    EXPECT_EQ(appBox->get("imported"), Value(2)); // a read looks by itself
    EXPECT_EQ(seen, std::vector<std::string>{"imported"});

    // Each adds its own member to one map entry; neither loses the other's.
    const auto addMember = [](std::string name) {
        // The function receives the stored value, or nullopt if there is none, and returns the new
        // one. After cli has committed its member, app's update is given that map and adds to it.
        // A value of another kind would be replaced by a new map.
        return [name](const std::optional<Value>& current) -> std::optional<Value> {
            Map map;
            if (current && current->as<Map>()) map = *current->as<Map>();
            map.set(name, true);
            return Value(map);
        };
    };
    BoxBatch fromCli;
    fromCli.update(*cliBox, "record", addMember("cli"));
    ASSERT_TRUE(cli.commit(fromCli));
    BoxBatch fromApp;
    fromApp.update(*appBox, "record", addMember("app"));
    ASSERT_TRUE(app.commit(fromApp));
    EXPECT_EQ(cliBox->get("record"), Value(Map{{"cli", true}, {"app", true}}));
    EXPECT_EQ(appBox->get("record"), Value(Map{{"cli", true}, {"app", true}}));
}

TEST_F(BoxDatabaseTest, FilesArePrivateToTheUser) {
    // With mask 022 new files would be readable by everyone, so the 0600 found below must come
    // from the database code and not from the environment of the test run.
    const auto oldMask = ::umask(022);
    // An earlier version's file, readable by everyone.
    {
        BoxDatabase db(dir);
        db.openBox("setting", key)->put("a", 1);
    }
    // Opening the database again has to narrow these wider rights on a file that already exists.
    fs::permissions(dbPath, fs::perms(0644));
    BoxDatabase db(dir);
    ASSERT_TRUE(db.openBox("setting", key)->put("b", 2));
    ::umask(oldMask);
    for (const auto& file : {dbPath, dbPath + "-wal", dbPath + "-shm"})
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600)) << file;
    // Covers the other path, where the database creates its files itself.
    QTemporaryDir fresh;
    BoxDatabase made(fresh.path().toStdString());
    made.openBox("setting", key)->put("a", 1);
    EXPECT_EQ(fs::status(made.path()).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(made.path() + "-wal").permissions(), fs::perms(0600));
}

TEST_F(BoxDatabaseTest, BoxNamesAreIdentifiersOnly) {
    BoxDatabase db(dir);
    // The box name becomes part of a table name, which SQL cannot take as a bound parameter, so a
    // name that is no identifier is refused.
    EXPECT_THROW(db.openBox("a\"; DROP TABLE x; --", key), std::invalid_argument);
    // Here the name is fine and the key is refused: it has 9 bytes, not the 32 used elsewhere.
    EXPECT_THROW(db.openBox("ok", "short key"), std::invalid_argument);
}

} // namespace
} // namespace corvane::store
