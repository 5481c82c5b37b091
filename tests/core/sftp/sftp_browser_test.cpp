// The browser against the real sshd: listing, the path memory, and every
// operation of the item menu on hostile names.

#include <gtest/gtest.h>

#include <set>

#include "core/history/history_store.h"
#include "core/setting/setting_store.h"
#include "core/sftp/sftp_browser.h"
#include "core/store/hive_registrar.h"
#include "core/store/stores.h"
#include "foundation/store/box_database.h"
#include "foundation/store/secure_store.h"
#include "sftp_test_support.h"

namespace corvane::test {
namespace {

// Each name breaks a different shortcut in quoting: a quote ends a quoted word, "$" expands, a
// line feed ends a command, and "-rf" reads as an option. An executed "$(touch pwned)" would leave
// a file behind that a test can look for.
const std::vector<std::string> hostileNames = {"it's",           "a \"b\"",    "$HOME x",
                                               "$(touch pwned)", "line\nfeed", "-rf"};

// Adds local storage to the remote fixture. The temporary folder holds the database and the secure
// store's fallback file, so settings and history written here stay apart from the user's own.
class SftpBrowserTest : public RemoteDirTest {
protected:
    QTemporaryDir data;
    std::shared_ptr<store::BoxDatabase> db;

    // The remote side comes up first. The stores and the encryption state are shared by the whole
    // process, so they are reset before Stores::init, or values from an earlier test could show
    // through.
    void SetUp() override {
        RemoteDirTest::SetUp();
        HiveRegistrar::registerAdapters();
        store::SecureStore::shared().init(std::make_unique<store::FakeSecureBackend>(),
                                          data.filePath(store::SecureStore::fallbackFileName).toStdString());
        store::HiveEnc::resetForTests();
        Stores::resetForTests();
        db = std::make_shared<store::BoxDatabase>(data.path().toStdString());
        Stores::init(db);
    }
    // Undoes SetUp in reverse: the stores, then the database they were given, then the remote
    // side.
    void TearDown() override {
        Stores::resetForTests();
        db.reset();
        RemoteDirTest::TearDown();
    }

    // The client is passed as a callback that captures the fixture, so a browser must not be used
    // after its test has ended.
    std::unique_ptr<SftpBrowser> browser(std::optional<std::string> initPath,
                                         std::chrono::milliseconds deadline = std::chrono::seconds(17)) {
        SftpBrowser::Deps d;
        d.client = [this] { return client; };
        d.deadline = deadline;
        return std::make_unique<SftpBrowser>(server(), std::move(initPath), d);
    }
    // A set ignores order, which these tests do not check, and would also hide a name listed
    // twice.
    static std::set<std::string> names(const SftpBrowser& b) {
        std::set<std::string> out;
        for (const auto& f : b.files())
            out.insert(f.name);
        return out;
    }
};

// The remembered path is stored per server, here under "srv". A browser opened without a path
// starts there while sftpOpenLastPath is on, and at "/" while it is off.
TEST_F(SftpBrowserTest, ListsWithParentExceptAtRootAndRemembersThePath) {
    awaitFuture(sftp->mkdir(dir + "/sub"));
    writeFile(localPath("f"), "x");
    awaitFuture(sftp->upload(localPath("f"), dir + "/f.txt"));

    auto b = browser(dir);
    EXPECT_TRUE(awaitFuture(b->list()));
    EXPECT_EQ(names(*b), (std::set<std::string>{"..", "sub", "f.txt"}));
    EXPECT_EQ(Stores::history().sftpLastPath().fetch("srv"), dir);

    // Opening again without a path starts where the last listing was.
    b = browser(std::nullopt);
    EXPECT_EQ(b->path().path(), dir);
    Stores::setting().sftpOpenLastPath.put(false);
    b = browser(std::nullopt);
    EXPECT_EQ(b->path().path(), "/");
    EXPECT_TRUE(awaitFuture(b->list()));
    EXPECT_FALSE(names(*b).contains(".."));
    EXPECT_FALSE(names(*b).contains("."));
    EXPECT_EQ(Stores::history().sftpLastPath().fetch("srv"), dir)
        << "not remembered while the setting is off";

    // A failed listing leaves the last one.
    const auto before = names(*b);
    // setPath accepts a folder that does not exist; the error appears only when list() is awaited.
    b->setPath("/no/such/folder");
    EXPECT_THROW(awaitFuture(b->list()), std::exception);
    EXPECT_EQ(names(*b), before);
}

// The path moves from home to dir, to the missing folder, to "a", and by ".." to dir again. A
// failed goTo stays in the back history but is not offered as a suggestion, so the two records
// differ.
TEST_F(SftpBrowserTest, GoToRemembersOnlyListedPathsAndBackReturns) {
    awaitFuture(sftp->mkdir(dir + "/a"));
    auto b = browser(user.home);
    EXPECT_TRUE(awaitFuture(b->goTo(dir)));
    EXPECT_THROW(awaitFuture(b->goTo(dir + "/missing")), std::exception);
    EXPECT_EQ(b->goToSuggestions(dir.substr(1)), std::vector<std::string>{dir});
    b->setPath(dir + "/a");
    EXPECT_TRUE(awaitFuture(b->list()));
    EXPECT_TRUE(names(*b).contains(".."));
    b->setPath("..");
    EXPECT_EQ(b->path().path(), dir);
    // Newest first: each back() returns to the path left by the latest move, and the start path
    // comes last.
    const std::vector<std::string> backs = {dir + "/a", dir + "/missing", dir, user.home};
    for (const auto& expected : backs) {
        ASSERT_TRUE(b->back());
        EXPECT_EQ(b->path().path(), expected);
    }
    EXPECT_FALSE(b->back());

    // Turning the setting off hides suggestions already recorded: dir was offered above and is now
    // gone.
    Stores::setting().recordHistory.put(false);
    EXPECT_TRUE(b->goToSuggestions("").empty());
}

// Each pass lists again before it goes on, so that entries made or renamed by the pass before are
// looked up in a current listing.
TEST_F(SftpBrowserTest, OperationsReachExactlyTheNamedEntry) {
    auto b = browser(dir);
    for (const auto& name : hostileNames) {
        awaitFuture(b->touch(name));
        awaitFuture(b->mkdir(name + " dir"));
    }
    ASSERT_TRUE(awaitFuture(b->list()));
    for (const auto& name : hostileNames) {
        ASSERT_TRUE(b->find(name)) << name;
        awaitFuture(b->chmod(name, "604"));
        // 0604 is an unusual mode, so a match shows that chmod reached this entry. The mask
        // removes the file type bits that stat returns with the mode.
        EXPECT_EQ(*awaitFuture(sftp->stat(dir + "/" + name)).mode & 0777, 0604u) << name;
        awaitFuture(b->rename(name, name + " 2"));
        awaitFuture(sftp->stat(dir + "/" + name + " 2"));
    }
    ASSERT_TRUE(awaitFuture(b->list()));
    for (const auto& name : hostileNames) {
        awaitFuture(b->remove(name + " 2", false));
        awaitFuture(b->remove(name + " dir", false));
    }
    ASSERT_TRUE(awaitFuture(b->list()));
    EXPECT_EQ(names(*b), std::set<std::string>{".."});
    // A command substitution run in the shell's starting folder would have left its file in the
    // home folder, outside the listing checked above.
    EXPECT_THROW(awaitFuture(sftp->stat(user.home + "/pwned")), std::exception);
    // A mode that is not octal digits must fail instead of being passed on, where the text after
    // ";" would be a second command.
    EXPECT_THROW(awaitFuture(b->chmod("x", "7; id")), std::exception);
}

// The inner folder makes the plain delete fail with SftpErr, and the entry is then removed by
// asking for recursion. The second half makes the same tree again and passes false, so the setting
// alone has to cause the recursive delete.
TEST_F(SftpBrowserTest, NonEmptyFolderNeedsRecursion) {
    const std::string name = "full $x 'q'";
    awaitFuture(sftp->mkdir(dir + "/" + name));
    awaitFuture(sftp->mkdir(dir + "/" + name + "/inner"));
    auto b = browser(dir);
    ASSERT_TRUE(awaitFuture(b->list()));
    EXPECT_THROW(awaitFuture(b->remove(name, false)), ssh::SftpErr);
    awaitFuture(b->remove(name, true));
    ASSERT_TRUE(awaitFuture(b->list()));
    EXPECT_FALSE(b->find(name));

    // With sftpRmrDir on, a plain delete is recursive too.
    awaitFuture(sftp->mkdir(dir + "/" + name));
    awaitFuture(sftp->mkdir(dir + "/" + name + "/inner"));
    Stores::setting().sftpRmrDir.put(true);
    ASSERT_TRUE(awaitFuture(b->list()));
    awaitFuture(b->remove(name, false));
    ASSERT_TRUE(awaitFuture(b->list()));
    EXPECT_FALSE(b->find(name));
}

// The deadline of 300 ms must end the wait long before the five-second sleep does, and the message
// gives it in seconds, "0.3 s". FAIL returns from the test instead of throwing, so the catch below
// cannot swallow it.
TEST_F(SftpBrowserTest, RemoteWaitsEndAtTheDeadline) {
    auto b = browser(dir, std::chrono::milliseconds(300));
    try {
        awaitFuture(b->run("sleep 5"));
        FAIL() << "a command that outlasts the deadline must fail";
    } catch (const SSHErr& e) {
        EXPECT_NE(std::string(e.what()).find("0.3 s"), std::string::npos) << e.what();
    }
    // A command that finishes by itself but with a non-zero status must fail with the same
    // exception type as a timeout.
    EXPECT_THROW(awaitFuture(b->run("echo nope >&2; exit 3")), SSHErr);
}

// A null client is an expected state for listing, which resolves to false. An operation such as
// mkdir has no such result to give and throws instead.
TEST_F(SftpBrowserTest, WithoutAConnectionListingGivesFalse) {
    SftpBrowser::Deps d;
    d.client = [] { return std::shared_ptr<ssh::SSHClient>(); };
    SftpBrowser b(server(), dir, d);
    EXPECT_FALSE(awaitFuture(b.list()));
    EXPECT_THROW(awaitFuture(b.mkdir("x")), SSHErr);
}

} // namespace
} // namespace corvane::test
