/*
 * Runs the restore and import flows with scripted answers in place of a user. A restore reads the
 * text, asks for a password while decryption fails, asks for confirmation with the date, and only
 * then merges. Imports work in two steps: a preview parses the text and names what would be
 * replaced, and an apply call writes it. The tests check what was asked and shown as well as what
 * the stores hold afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/backup/backup_error.h"
#include "core/backup/backup_service.h"
#include "core/backup/backup_v2.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/snippet/snippet_store.h"
#include "core/store/stores.h"
#include "fixtures/registry_stores.h"
#include "foundation/utils/cryptor.h"

namespace corvane {
namespace {

class BackupServiceTest : public ::testing::Test {
protected:
    test::RegistryStores stores;
};

// The user's answers in turn (nullopt: cancel); what the flow asked and
// showed is recorded.
struct Dialogs {
    std::vector<std::optional<std::string>> answers;
    int asked = 0;
    std::vector<std::string> notices;
    // The returned callable points back to this object, so the object must outlive the flow it is
    // passed to.
    PasswordQuestion question() {
        return [this](std::string_view hint) -> std::optional<std::string> {
            EXPECT_EQ(hint, "backupEncrypted");
            // Running out of answers counts as a cancel, so a flow that asks too often still ends.
            // Such a question is not added to asked, whereas a scripted nullopt is.
            if (asked >= static_cast<int>(answers.size())) return std::nullopt;
            return answers[asked++];
        };
    }
    ErrorNotice notice() {
        return [this](const std::exception& e) { notices.emplace_back(e.what()); };
    }
};

// The stored password is tried first, and the user is asked only if it is absent or fails. With
// "old" stored, the failure is shown once, then one question brings "right" and the text is read:
// one question, one notice.
TEST_F(BackupServiceTest, PasswordQuestionLoop) {
    const std::string plain = BackupV2::loadFromStore().toJsonString();
    const std::string sealed = Cryptor::encrypt(plain, "right");
    const std::string wrong = "Failed to decrypt: incorrect password or corrupted data";
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> stored;
        std::vector<std::optional<std::string>> answers;
        bool read;
        int asked;
        std::vector<std::string> notices;
    };
    const std::vector<Case> cases{
        {"plain text, no question", plain, std::nullopt, {}, true, 0, {}},
        {"stored password fits", sealed, "right", {}, true, 0, {}},
        {"stale stored password: shown once, then asked", sealed, "old", {"right"}, true, 1, {wrong}},
        {"wrong twice, then right", sealed, std::nullopt, {"a", "b", "right"}, true, 3, {wrong, wrong}},
        {"cancel ends it", sealed, std::nullopt, {std::nullopt}, false, 1, {}},
        {"damaged plain text ends after the notice", "{\"version\": 2", std::nullopt, {"x"}, false, 0, {"?"}},
    };
    for (const auto& c : cases) {
        if (c.stored) {
            ASSERT_TRUE(Stores::setting().backupasswd.write(*c.stored));
        } else {
            // All cases share the same stores. If "old" stayed behind from the case before, "wrong
            // twice" would show a third notice.
            Stores::setting().backupasswd.remove();
        }
        Dialogs d;
        d.answers = c.answers;
        const auto read = BackupService::readForRestore(c.text, d.question(), d.notice());
        EXPECT_EQ(read.has_value(), c.read) << c.name;
        EXPECT_EQ(d.asked, c.asked) << c.name;
        // Stops the test on a different count, since the loop below indexes both lists.
        ASSERT_EQ(d.notices.size(), c.notices.size()) << c.name;
        for (std::size_t i = 0; i < c.notices.size(); ++i) {
            // "?" stands for any message: the notice must appear, but its wording is left open.
            if (c.notices[i] != "?") {
                EXPECT_EQ(d.notices[i], c.notices[i]) << c.name;
            }
        }
    }
}

TEST_F(BackupServiceTest, DeclinedRestoreLeavesTheStores) {
    ASSERT_TRUE(Stores::snippet().put(Snippet{"kept", "ls", {}, {}, {}}));
    const std::string empty = BackupV2{}.toJsonString();
    Dialogs d;
    // The last callback is the confirmation. Answering false must end the flow before anything is
    // written.
    EXPECT_FALSE(BackupService::restoreFromText(empty, d.question(), d.notice(),
                                                [](const std::string&) { return false; }));
    EXPECT_EQ(Stores::snippet().fetch().size(), 1u);
    EXPECT_TRUE(BackupService::restoreFromText(empty, d.question(), d.notice(), [](const std::string& date) {
        EXPECT_EQ(date.size(), 8u);
        return true;
    }));
    EXPECT_TRUE(Stores::snippet().fetch().empty()) << "a restore lets the backup win everywhere";
}

TEST_F(BackupServiceTest, ImportsNameWhatTheyReplace) {
    Spi old;
    old.id = "s1";
    old.name = "old web";
    old.ip = "h";
    old.user = "u";
    Stores::server().put(old);
    // Servers are matched by id, and the local name is the one reported: the entry with id s1
    // arrives as "new web", but "old web" is listed. The s2 entry matches nothing and is simply
    // new.
    auto servers = BackupService::previewServers(
        R"([{"name":"new web","ip":"h2","port":22,"user":"u","id":"s1"},
            {"name":"db","ip":"h3","port":22,"user":"u","id":"s2"}])");
    EXPECT_EQ(servers.servers.size(), 2u);
    EXPECT_EQ(servers.replaced, std::vector<std::string>{"old web"});
    EXPECT_EQ(Stores::server().fetch().at(0).name, "old web") << "a preview writes nothing";
    ASSERT_TRUE(BackupService::applyServers(servers));
    // Two and not three, because s1 was overwritten in place.
    EXPECT_EQ(Stores::server().fetch().size(), 2u);
    EXPECT_THROW(BackupService::previewServers(R"({"name":"x"})"), std::exception);

    ASSERT_TRUE(Stores::snippet().put(Snippet{"up", "uptime", {}, {}, {}}));
    // Snippets are matched by name, so "up" is reported as replaced although its script differs.
    auto snippets =
        BackupService::previewSnippets(R"([{"name":"up","script":"w"},{"name":"new","script":"ls"}])");
    EXPECT_EQ(snippets.replaced, std::vector<std::string>{"up"});
    auto broken = BackupService::previewSnippets(R"([{"name":"ok","script":"ls"},{"script":"no name"}])");
    EXPECT_EQ(broken.errors.size(), 1u);
    // One entry in error blocks the whole import, including the valid "ok". The final count of 2,
    // "up" and "new", confirms that "ok" was never written.
    EXPECT_FALSE(BackupService::applySnippets(broken));
    ASSERT_TRUE(BackupService::applySnippets(snippets));
    EXPECT_EQ(Stores::snippet().fetch().size(), 2u);
}

} // namespace
} // namespace corvane
