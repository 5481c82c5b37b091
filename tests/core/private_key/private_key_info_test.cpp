#include "core/private_key/private_key_info.h"

#include <gtest/gtest.h>

#include "core/store/hive_registrar.h"
#include "core/store/json_read.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;
using store::Value;

struct TypeCase {
    const char* text;
    std::optional<std::string> type;
};

class PrivateKeyType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PrivateKeyType, SecondWordOfFirstLine) {
    EXPECT_EQ((PrivateKeyInfo{"k", GetParam().text}.type()), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Table, PrivateKeyType,
                         ::testing::Values(TypeCase{"-----BEGIN OPENSSH PRIVATE KEY-----\nabc\n", "OPENSSH"},
                                           TypeCase{"-----BEGIN RSA PRIVATE KEY-----\nabc", "RSA"},
                                           TypeCase{"-----BEGIN OPENSSH PRIVATE KEY-----", std::nullopt},
                                           TypeCase{"single\nsecond line", std::nullopt},
                                           TypeCase{"", std::nullopt}));

TEST(PrivateKeyInfo, JsonAndStoreRoundTrip) {
    HiveRegistrar::registerAdapters();
    PrivateKeyInfo info{"my key",
                        "-----BEGIN OPENSSH PRIVATE KEY-----\nAAAA\n-----END OPENSSH PRIVATE KEY-----\n"};
    EXPECT_EQ(info.toJson().dump(), Json({{"id", info.id}, {"private_key", info.privateKey}}).dump());
    EXPECT_EQ(PrivateKeyInfo::fromJson(info.toJson()), info);
    Value back = store::decodeValue(store::encodeValue(Value::of(info)));
    ASSERT_TRUE(back.is<PrivateKeyInfo>());
    EXPECT_EQ(*back.as<PrivateKeyInfo>(), info);

    store::Writer w;
    store::StoreType<PrivateKeyInfo>::write(w, info);
    EXPECT_EQ(static_cast<unsigned char>(w.bytes()[0]), 2);
    std::string bytes = store::encodeValue(Value::of(info));
    EXPECT_THROW(store::decodeValue(std::string_view(bytes).substr(0, bytes.size() - 3)), store::StoreError);
}

TEST(PrivateKeyInfo, JsonRequiresBothTexts) {
    for (const char* bad : {R"({"id":"k"})", R"({"private_key":"x"})", R"({"id":1,"private_key":"x"})"})
        EXPECT_THROW(PrivateKeyInfo::fromJson(Json::parse(bad)), json::RecordJsonError) << bad;
}

} // namespace
} // namespace corvane
