#include "core/private_key/private_key_store.h"

#include "../store/stores_fixture.h"

namespace corvane {
namespace {

using store::Value;
using PrivateKeyStoreTest = test::StoresTest;

TEST_F(PrivateKeyStoreTest, FetchConvertsJsonKeepsKeyOrderAndSkipsBadEntries) {
    PrivateKeyStore& store = Stores::key();
    PrivateKeyInfo a{"a", "-----BEGIN OPENSSH PRIVATE KEY-----\nA\n"};
    PrivateKeyInfo b{"b", "-----BEGIN OPENSSH PRIVATE KEY-----\nB\n"};
    store.put(b);
    store.setRaw("a", Value::fromJson(a.toJson()));
    store.setRaw("c", Value::fromJson(nlohmann::ordered_json::parse(R"({"id":"c"})")));
    store.setRaw("d", Value(true));
    EXPECT_EQ(store.fetch(), (std::vector<PrivateKeyInfo>{a, b}));
    EXPECT_TRUE(store.getRaw("a")->is<PrivateKeyInfo>());
    EXPECT_EQ(store.fetchOne("b"), b);
    EXPECT_EQ(store.fetchOne("missing"), std::nullopt);
    store.del(b);
    EXPECT_EQ(store.fetchOne("b"), std::nullopt);
}

} // namespace
} // namespace corvane
