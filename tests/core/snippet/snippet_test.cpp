#include "core/snippet/snippet.h"

#include <gtest/gtest.h>

#include "core/store/hive_registrar.h"
#include "core/store/json_read.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;
using store::StoreError;
using store::Value;

Snippet full() {
    return Snippet{"restart", "systemctl restart nginx", std::vector<std::string>{"web", "ops"}, "the note",
                   std::vector<std::string>{"id1", "id2"}};
}
Snippet bare() {
    return Snippet{"ls", "ls -la", std::nullopt, std::nullopt, std::nullopt};
}

class SnippetRoundTrip : public ::testing::TestWithParam<Snippet> {
protected:
    static void SetUpTestSuite() { HiveRegistrar::registerAdapters(); }
};

TEST_P(SnippetRoundTrip, JsonAndStore) {
    const Snippet& s = GetParam();
    EXPECT_EQ(Snippet::fromJson(s.toJson()), s);
    Value back = store::decodeValue(store::encodeValue(Value::of(s)));
    ASSERT_TRUE(back.is<Snippet>());
    EXPECT_EQ(*back.as<Snippet>(), s);
}

TEST_P(SnippetRoundTrip, TruncatedRecordFails) {
    std::string bytes = store::encodeValue(Value::of(GetParam()));
    try {
        store::decodeValue(std::string_view(bytes).substr(0, bytes.size() - 1));
        FAIL();
    } catch (const StoreError& e) {
        EXPECT_STREQ(e.what(), "Not enough bytes available.");
    }
}

INSTANTIATE_TEST_SUITE_P(Records, SnippetRoundTrip, ::testing::Values(full(), bare()));

TEST(SnippetJson, AlwaysAllFiveKeys) {
    EXPECT_EQ(bare().toJson().dump(),
              R"({"name":"ls","script":"ls -la","tags":null,"note":null,"autoRunOn":null})");
    EXPECT_EQ(full().toJson().dump(),
              R"({"name":"restart","script":"systemctl restart nginx","tags":["web","ops"],)"
              R"("note":"the note","autoRunOn":["id1","id2"]})");
}

TEST(SnippetJson, ReadingRules) {
    EXPECT_EQ(Snippet::fromJson(Json::parse(R"({"name":"ls","script":"ls -la"})")), bare());
    for (const char* bad :
         {R"({"script":"x"})", R"({"name":"n","script":1})", R"({"name":"n","script":"x","tags":"a"})",
          R"({"name":"n","script":"x","autoRunOn":[1]})", R"({"name":"n","script":"x","note":2})",
          R"("text")"}) {
        EXPECT_THROW(Snippet::fromJson(Json::parse(bad)), json::RecordJsonError) << bad;
    }
}

TEST(Snippet, TextFormAndEquality) {
    EXPECT_EQ(full().toString(), "Snippet(name: restart, script: systemctl restart nginx, tags: [web, ops], "
                                 "note: the note, autoRunOn: [id1, id2])");
    EXPECT_EQ(bare().toString(),
              "Snippet(name: ls, script: ls -la, tags: null, note: null, autoRunOn: null)");
    Snippet reordered = full();
    reordered.tags = std::vector<std::string>{"ops", "web"};
    EXPECT_NE(reordered, full());
    EXPECT_EQ(std::hash<Snippet>{}(full()), std::hash<Snippet>{}(full()));
}

TEST(SnippetStoreEncoding, FieldsAndReadingRules) {
    HiveRegistrar::registerAdapters();
    store::Writer w;
    store::StoreType<Snippet>::write(w, full());
    EXPECT_EQ(static_cast<unsigned char>(w.bytes()[0]), 5);
    store::Reader r(w.bytes());
    std::vector<int> numbers;
    for (const auto& [n, v] : r.readRecordFields())
        numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4}));

    // Any count; unknown fields ignored; 0 and 1 required.
    store::Writer extra;
    extra.beginRecord(3);
    extra.writeField(0, Value("ls"));
    extra.writeField(1, Value("ls -la"));
    extra.writeField(9, Value(true));
    store::Reader re(extra.bytes());
    EXPECT_EQ(store::StoreType<Snippet>::read(re), bare());

    store::Writer missing;
    missing.beginRecord(1);
    missing.writeField(0, Value("ls"));
    store::Reader rm(missing.bytes());
    EXPECT_THROW(store::StoreType<Snippet>::read(rm), StoreError);
}

} // namespace
} // namespace corvane
