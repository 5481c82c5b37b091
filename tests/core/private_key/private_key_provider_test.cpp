#include <gtest/gtest.h>

#include "../store/stores_fixture.h"
#include "core/private_key/private_key_provider.h"
#include "core/private_key/private_key_store.h"
#include "core/server/server_store.h"
#include "fixtures/future_wait.h"

namespace corvane::test {
namespace {

class PrivateKeyProviderTest : public StoresTest {
protected:
    static Spi server(const std::string& id, std::optional<std::string> keyId) {
        Spi s;
        s.id = id;
        s.name = "name-" + id;
        s.ip = "192.0.2.1";
        s.port = 22;
        s.user = "root";
        s.pubKeyId = std::move(keyId);
        return s;
    }
    static std::vector<std::string> ids(const std::vector<PrivateKeyInfo>& keys) {
        std::vector<std::string> out;
        for (const auto& k : keys)
            out.push_back(k.id);
        return out;
    }
    const PrivateKeyInfo a{"a", "-----BEGIN OPENSSH PRIVATE KEY-----\nA\n-----END OPENSSH PRIVATE KEY-----"};
    const PrivateKeyInfo b{"b", "-----BEGIN OPENSSH PRIVATE KEY-----\nB\n-----END OPENSSH PRIVATE KEY-----"};
};

TEST_F(PrivateKeyProviderTest, AddNeverOverwritesAndDeleteRemoves) {
    PrivateKeyProvider keys;
    keys.load();
    int notified = 0;
    keys.pkis.addListener([&] { ++notified; });
    EXPECT_EQ(keys.add(a), PrivateKeyProvider::Write::done);
    EXPECT_EQ(keys.add(PrivateKeyInfo{"a", b.privateKey}), PrivateKeyProvider::Write::nameTaken);
    EXPECT_EQ(Stores::key().fetchOne("a"), a) << "the stored key was kept";
    EXPECT_EQ(keys.add(b), PrivateKeyProvider::Write::done);
    EXPECT_EQ(keys.pkis.value(), (std::vector{a, b}));
    EXPECT_EQ(notified, 2);
    EXPECT_TRUE(keys.del("a"));
    EXPECT_EQ(ids(keys.pkis.value()), std::vector<std::string>{"b"});
    EXPECT_FALSE(Stores::key().fetchOne("a"));
    EXPECT_TRUE(Stores::key().lastUpdateTs()->contains("a")) << "the removal is stamped for the sync";
}

TEST_F(PrivateKeyProviderTest, RenameMovesTheServersAndRefusesATakenName) {
    PrivateKeyProvider keys;
    keys.load();
    ASSERT_EQ(keys.add(a), PrivateKeyProvider::Write::done);
    ASSERT_EQ(keys.add(b), PrivateKeyProvider::Write::done);
    Stores::server().put(server("s1", "a"));
    Stores::server().put(server("s2", "b"));
    Stores::server().put(server("s3", "a"));
    Stores::server().put(server("s4", std::nullopt));

    std::vector<std::string> users;
    for (const auto& u : keys.usedBy("a"))
        users.push_back(u.name);
    EXPECT_EQ(users, (std::vector<std::string>{"name-s1", "name-s3"}));

    // Onto a taken name: nothing changes anywhere.
    PrivateKeyInfo ontoB{"b", a.privateKey};
    EXPECT_EQ(keys.update(a, ontoB), PrivateKeyProvider::Write::nameTaken);
    EXPECT_EQ(keys.pkis.value(), (std::vector{a, b}));
    EXPECT_EQ(Stores::key().fetchOne("b"), b);
    EXPECT_EQ(Stores::server().get<Spi>("s1")->pubKeyId, "a");

    PrivateKeyInfo renamed{"c", a.privateKey};
    EXPECT_EQ(keys.update(a, renamed), PrivateKeyProvider::Write::done);
    EXPECT_EQ(ids(keys.pkis.value()), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(Stores::key().fetchOne("a"));
    for (const char* id : {"s1", "s3"})
        EXPECT_EQ(Stores::server().get<Spi>(id)->pubKeyId, "c") << id;
    EXPECT_EQ(Stores::server().get<Spi>("s2")->pubKeyId, "b");
    EXPECT_FALSE(Stores::server().get<Spi>("s4")->pubKeyId);
    EXPECT_TRUE(Stores::server().lastUpdateTs()->contains("s1")) << "moved servers are stamped for the sync";

    // Same name, new text: replaced in place.
    PrivateKeyInfo newText{"c", b.privateKey};
    EXPECT_EQ(keys.update(renamed, newText), PrivateKeyProvider::Write::done);
    EXPECT_EQ(Stores::key().fetchOne("c"), newText);
}

TEST_F(PrivateKeyProviderTest, FollowsWritesMadeBesideIt) {
    PrivateKeyProvider keys;
    keys.load();
    // corvane-cli writes the store directly; its commits reach the box's
    // listeners the same way as this one.
    Stores::key().put(a);
    EXPECT_TRUE(waitUntil([&] { return keys.pkis.value() == std::vector{a}; }));
    Stores::key().del(a);
    EXPECT_TRUE(waitUntil([&] { return keys.pkis.value().empty(); }));
}

} // namespace
} // namespace corvane::test
