#include "core/history/history_store.h"

#include "../store/stores_fixture.h"

namespace corvane {
namespace {

using HistoryStoreTest = test::StoresTest;

TEST_F(HistoryStoreTest, GoPathMovesToFrontWithoutDuplicates) {
    ListHistory& h = Stores::history().sftpGoPath();
    EXPECT_TRUE(h.all().empty());
    for (const char* p : {"/home", "/var/log", "/etc"})
        h.add(p);
    EXPECT_EQ(h.all(), (std::vector<std::string>{"/etc", "/var/log", "/home"}));
    h.add("/var/log");
    EXPECT_EQ(h.all(), (std::vector<std::string>{"/var/log", "/etc", "/home"}));
    for (int i = 0; i < 200; ++i)
        h.add("/p" + std::to_string(i));
    EXPECT_EQ(h.all().size(), 203u);                           // no length limit
    EXPECT_EQ(Stores::history().lastUpdateTs(), std::nullopt); // history writes do not stamp
}

TEST_F(HistoryStoreTest, LastPathPersists) {
    Stores::history().sftpLastPath().put("s1", "/srv");
    Stores::history().sftpLastPath().put("s2", "/tmp");
    Stores::history().sftpLastPath().put("s1", "/opt");
    Stores::history().sftpGoPath().add("/etc");
    reopen();
    EXPECT_EQ(Stores::history().sftpLastPath().fetch("s1"), "/opt");
    EXPECT_EQ(Stores::history().sftpLastPath().fetch("s2"), "/tmp");
    EXPECT_EQ(Stores::history().sftpLastPath().fetch("s3"), std::nullopt);
    EXPECT_EQ(Stores::history().sftpGoPath().all(), std::vector<std::string>{"/etc"});
    EXPECT_EQ(Stores::lastModTime(), 0);
}

} // namespace
} // namespace corvane
