/*
 * Checks where the data directory lies on each platform, and what init creates, moves and leaves
 * alone. Environment and platform are passed in, so the cases for every platform run on any host,
 * and files are touched only in temporary directories. Paths keeps its state for the whole process
 * and accepts one init, so tests that call init use a fixture that resets it.
 */
#include "foundation/utils/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <stdexcept>

using namespace corvane;

namespace {

// Builds a fake environment from a map. A name missing from the map gives nullopt, while one
// mapped to "" gives an empty string, so tests can tell unset from set but empty.
Paths::Env envWith(std::map<std::string, QString> variables, QString documentsDir = {},
                   std::optional<QString> external = {}) {
    Paths::Env env;
    env.variable = [variables = std::move(variables)](const char* name) -> std::optional<QString> {
        const auto it = variables.find(name);
        if (it == variables.end()) return std::nullopt;
        return it->second;
    };
    env.documentsDir = std::move(documentsDir);
    env.externalStorageDir = std::move(external);
    return env;
}

// The ASSERT returns from this helper only; the calling test is marked failed but goes on. The
// file is closed, and its content written out, when `f` goes out of scope.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class PathsTest : public ::testing::Test {
protected:
    // Reset both before and after, so a test neither inherits set paths nor leaves its own behind.
    void SetUp() override { Paths::resetForTest(); }
    void TearDown() override { Paths::resetForTest(); }
};

} // namespace

TEST(PathsDataDir, PerPlatform) {
    struct Case {
        PfsType platform;
        Paths::Env env;
        QString expected;
    };
    // On Linux an unset and an empty HOME both fall back to a relative directory, even with a
    // documents directory at hand. Windows looks at APPDATA and ignores HOME, and Android prefers
    // external storage to the documents directory.
    const Case cases[] = {
        {PfsType::linux, envWith({{"HOME", "/home/u"}}, "/home/u/Documents"), "/home/u/.config/Corvane"},
        {PfsType::linux, envWith({}, "/docs"), ".Corvane_data"},
        {PfsType::linux, envWith({{"HOME", ""}}, "/docs"), ".Corvane_data"},
        {PfsType::windows, envWith({{"APPDATA", "C:\\Users\\u\\AppData\\Roaming"}}),
         "C:\\Users\\u\\AppData\\Roaming\\Corvane"},
        {PfsType::windows, envWith({{"HOME", "/home/u"}}), ".Corvane_data"},
        {PfsType::macos, envWith({{"HOME", "/Users/u"}}, "/Users/u/Documents"), "/Users/u/Documents"},
        {PfsType::ios, envWith({}, "/app/Documents"), "/app/Documents"},
        {PfsType::android, envWith({}, "/data/app", QString("/sdcard/app")), "/sdcard/app"},
        {PfsType::android, envWith({}, "/data/app"), "/data/app"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Paths::dataDirFor(c.env, c.platform), c.expected) << c.expected.toStdString();
}

TEST_F(PathsTest, InitCreatesTheTreeAndMovesOnlyOurBoxFiles) {
    QTemporaryDir home;
    QTemporaryDir documents;
    ASSERT_TRUE(home.isValid() && documents.isValid());
    const QDir docs(documents.path());
    writeFile(docs.filePath("setting.hive"), "s");
    writeFile(docs.filePath("server.hive"), "v");
    writeFile(docs.filePath("history.hive"), "h");
    writeFile(docs.filePath("other_app.hive"), "o");
    writeFile(docs.filePath("setting.lock"), "");
    // A directory with a .hive name has to stay where it is, like the .lock file and the box of
    // another app.
    ASSERT_TRUE(docs.mkdir("key.hive"));

    const QString data = home.path() + "/.config/Corvane";
    // A file already in the data directory is never overwritten.
    ASSERT_TRUE(QDir().mkpath(data));
    writeFile(data + "/history.hive", "newer");

    Paths::init(envWith({{"HOME", home.path()}}, documents.path()), PfsType::linux);

    EXPECT_EQ(Paths::doc(), data);
    for (const char* sub : {"dl", "file", "audio", "video", "img", "cache"})
        EXPECT_TRUE(QFileInfo(data + "/" + sub).isDir()) << sub;
    EXPECT_EQ(Paths::dl(), data + "/dl");
    EXPECT_EQ(Paths::cache(), data + "/cache");
    EXPECT_EQ(Paths::font(), data + "/font.ttf");
    EXPECT_EQ(Paths::bakName(), "corvane_bak.json");
    EXPECT_EQ(Paths::bak(), data + "/corvane_bak.json");

    EXPECT_TRUE(QFileInfo::exists(data + "/setting.hive"));
    EXPECT_TRUE(QFileInfo::exists(data + "/server.hive"));
    EXPECT_FALSE(docs.exists("setting.hive"));
    EXPECT_FALSE(docs.exists("server.hive"));
    EXPECT_TRUE(docs.exists("other_app.hive"));
    EXPECT_TRUE(docs.exists("setting.lock"));
    EXPECT_TRUE(docs.exists("key.hive"));
    EXPECT_FALSE(QFileInfo::exists(data + "/other_app.hive"));
    // With a newer copy in the data directory, the old file stays in documents, so neither version
    // is lost.
    EXPECT_TRUE(docs.exists("history.hive"));
    QFile kept(data + "/history.hive");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "newer");
}

TEST_F(PathsTest, SecondInitFailsOnDocAndUnsetPathsThrow) {
    EXPECT_THROW(Paths::doc(), std::logic_error);
    QTemporaryDir home;
    // The documents directory named here is never created, so init has to cope with a missing one.
    const auto env = envWith({{"HOME", home.path()}}, home.path() + "/Documents");
    Paths::init(env, PfsType::linux);
    try {
        Paths::init(env, PfsType::linux);
        FAIL() << "second init succeeded";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Paths.doc is already set");
    }
}
