/*
 * Checks the binary and JSON forms of stored values: what is encoded must decode to an equal
 * value, and malformed bytes must end in a StoreError with a fixed message. Record types join in
 * through a StoreType specialisation plus a registration in Adapters, which the TestPoint record
 * here demonstrates. Registration is process-wide, so tests that need it register the type
 * themselves and also work when run alone. The byte strings in the failure cases are written by
 * hand and tie the tests to the stored format.
 */
#include "foundation/store/value.h"

#include "foundation/store/builtin_adapters.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane::store {

// A record used only here, under a type id no app type uses.
struct TestPoint {
    std::int64_t x = 0;
    std::string label;
    bool operator==(const TestPoint&) const = default;
};

template <> struct StoreType<TestPoint> {
    static constexpr std::uint8_t typeId = 250;
    static constexpr const char* name = "TestPoint";
    static void write(Writer& w, const TestPoint& p) {
        // The count must match the number of writeField calls that follow.
        w.beginRecord(2);
        w.writeField(0, p.x);
        w.writeField(1, p.label);
    }
    static TestPoint read(Reader& r) {
        auto fields = r.readRecordFields();
        TestPoint p;
        // A field that is absent or of another kind leaves the default in place, so a partial
        // record still reads.
        if (const auto* v = fieldOf(fields, 0); v && v->is<std::int64_t>()) p.x = *v->as<std::int64_t>();
        if (const auto* v = fieldOf(fields, 1); v && v->is<std::string>()) p.label = *v->as<std::string>();
        return p;
    }
};

namespace {

// Can be called repeatedly, as a later add for the same id is refused. The JSON form leaves out
// the label, which the JSON test below relies on.
void registerTestPoint() {
    Adapters::add<TestPoint>([](const TestPoint& p) { return nlohmann::ordered_json{{"x", p.x}}; });
}

struct RoundTripCase {
    const char* name;
    Value value;
    const char* typeName;
};

// Test names in ctest show the case name, not the struct bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Besides the round trip this fixes the type names; pref_store_test.cpp expects some of them in
// log messages.
TEST_P(ValueRoundTrip, EncodesAndDecodesToEqualValue) {
    registerTestPoint();
    const auto& c = GetParam();
    const auto bytes = encodeValue(c.value);
    EXPECT_EQ(decodeValue(bytes), c.value);
    EXPECT_EQ(c.value.typeName(), c.typeName);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueRoundTrip,
    ::testing::Values(RoundTripCase{"null", Value(), "Null"}, RoundTripCase{"true", Value(true), "bool"},
                      RoundTripCase{"false", Value(false), "bool"},
                      RoundTripCase{"intMin", Value(std::numeric_limits<std::int64_t>::min()), "int"},
                      RoundTripCase{"intMax", Value(std::numeric_limits<std::int64_t>::max()), "int"},
                      RoundTripCase{"double", Value(-0.125), "double"},
                      RoundTripCase{"emptyText", Value(""), "String"},
                      RoundTripCase{"utf8", Value("grüß 🐧\n\0x"), "String"},
                      RoundTripCase{"list", Value(List{1, "a", List{}, Map{}}), "List"},
                      RoundTripCase{"map", Value(Map{{"b", 1}, {"a", Map{{"z", List{true}}}}}), "Map"},
                      RoundTripCase{"record", Value::of(TestPoint{7, "p"}), "TestPoint"},
                      RoundTripCase{"recordInList", Value(List{Value::of(TestPoint{-1, ""})}), "List"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Value, MapKeepsInsertionOrderAndReplacesInPlace) {
    Map m{{"b", 1}, {"a", 2}};
    // Replacing keeps the position: b stays ahead of a although it was set last, and only the new
    // key c goes to the end.
    m.set("b", 3);
    m.set("c", 4);
    std::vector<std::string> keys;
    for (const auto& [k, v] : m)
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*m.find("b"), Value(3));
    EXPECT_EQ(decodeValue(encodeValue(m)), Value(m));
    EXPECT_TRUE(m.erase("a"));
    EXPECT_FALSE(m.contains("a"));
}

TEST(Value, JsonFormKeepsKindsAndOrder) {
    registerTestPoint();
    auto json =
        nlohmann::ordered_json::parse(R"({"z":1,"a":[true,2.5,"t",null],"big":18446744073709551615})");
    Value v = Value::fromJson(json);
    ASSERT_TRUE(v.is<Map>());
    EXPECT_EQ(*v.as<Map>()->find("z"), Value(1));
    // 18446744073709551615 is 2^64 - 1, beyond the signed 64-bit range, so it becomes a double and
    // does not wrap to -1.
    EXPECT_TRUE(v.as<Map>()->find("big")->is<double>());
    // Taken out because a double would not print as the same digits, and the next check compares
    // the exact text.
    json.erase("big");
    EXPECT_EQ(Value::fromJson(json).toJson().dump(), R"({"z":1,"a":[true,2.5,"t",null]})");
    EXPECT_EQ(Value::of(TestPoint{3, "x"}).toJson().dump(), R"({"x":3})");
}

struct BadBytesCase {
    const char* name;
    std::string bytes;
    const char* error;
};

// Test names in ctest show the case name, not the struct bytes.
void PrintTo(const BadBytesCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueBadBytes : public ::testing::TestWithParam<BadBytesCase> {};

TEST_P(ValueBadBytes, FailsWithStoreError) {
    registerTestPoint();
    try {
        decodeValue(GetParam().bytes);
        FAIL() << "decoded";
    } catch (const StoreError& e) {
        EXPECT_STREQ(e.what(), GetParam().error);
    }
}

// Runs while the case list is being built, before any test body, so it has to register the type
// itself.
std::string truncatedRecord() {
    registerTestPoint();
    auto bytes = encodeValue(Value::of(TestPoint{5, "label"}));
    bytes.pop_back();
    return bytes;
}

// Each round adds five bytes: the list tag 6 and the count 1 in little-endian order. The closing
// zero byte is a null value, so depth 2 gives 11 bytes for a list in a list around a null. The
// explicit length is needed because the literal contains zero bytes.
std::string deepList(int depth) {
    std::string bytes;
    for (int i = 0; i < depth; ++i)
        bytes += std::string("\x06\x01\x00\x00\x00", 5);
    return bytes + '\0';
}

// The huge counts claim 4294967295 entries with almost no data behind them and must fail as short
// input. The text case promises 2147483647 bytes and supplies two; its literal is split because
// the hex escape would otherwise take in the letters a and b. Type id 0xf0 appears as 240 in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueBadBytes,
    ::testing::Values(
        BadBytesCase{"empty", "", "Not enough bytes available."},
        BadBytesCase{"shortInt", std::string("\x03\x01\x02", 3), "Not enough bytes available."},
        BadBytesCase{"textLongerThanInput",
                     std::string("\x05\xff\xff\xff\x7f"
                                 "ab",
                                 7),
                     "Not enough bytes available."},
        BadBytesCase{"hugeListCount", std::string("\x06\xff\xff\xff\xff", 5), "Not enough bytes available."},
        BadBytesCase{"hugeMapCount", std::string("\x07\xff\xff\xff\xff\x00", 6),
                     "Not enough bytes available."},
        BadBytesCase{"truncatedRecord", truncatedRecord(), "Not enough bytes available."},
        BadBytesCase{"unknownTypeId", std::string("\x08\xf0\x00", 3), "Unknown type id 240."},
        BadBytesCase{"unknownTag", std::string("\x09", 1), "Unknown value tag 9."},
        BadBytesCase{"trailing", std::string("\x00\x00", 2), "Unexpected bytes after the value."},
        BadBytesCase{"tooDeep", deepList(100), "Value nested too deeply."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Value, NestingUpToTheLimitDecodes) {
    // Together with the case of depth 100 this brackets the limit: 63 lists around a null must
    // still decode.
    EXPECT_NO_THROW(decodeValue(deepList(63)));
}

TEST(Value, RecordFieldSeenTwiceKeepsLastAndMissingFieldIsAbsent) {
    Writer w;
    // Two fields are announced and two are written, although both have id 1. The reader keeps one
    // entry, and atEnd() confirms that it consumed both.
    w.beginRecord(2);
    w.writeField(1, "first");
    w.writeField(1, "second");
    Reader r(w.bytes());
    auto fields = r.readRecordFields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(*fieldOf(fields, 1), Value("second"));
    EXPECT_EQ(fieldOf(fields, 0), nullptr);
    EXPECT_TRUE(r.atEnd());
}

TEST(Value, WritingAnUnregisteredRecordFails) {
    Custom c;
    // No adapter is registered for this id, so the encoder has nothing to write the record with.
    c.typeId = 249;
    EXPECT_THROW(encodeValue(Value(c)), StoreError);
}

TEST(Value, AdapterIdIsTakenOnce) {
    registerTestPoint();
    EXPECT_TRUE(Adapters::isRegistered(250));
    EXPECT_FALSE(Adapters::add<TestPoint>());
}

TEST(Value, EqualityComparesRecordsByValueAndKinds) {
    EXPECT_EQ(Value::of(TestPoint{1, "a"}), Value::of(TestPoint{1, "a"}));
    EXPECT_NE(Value::of(TestPoint{1, "a"}), Value::of(TestPoint{2, "a"}));
    // The kind counts as well as the number: an int 1 and a double 1.0 differ.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value("1"), Value(1));
}

} // namespace
} // namespace corvane::store

namespace corvane::store {
namespace {

TEST(BuiltinAdapters, ColorAndTimeOfDayRoundTripAndRejectBadValues) {
    registerBuiltinAdapters();
    registerBuiltinAdapters(); // a second registration keeps the first
    // 23:59 is the last valid time; 24:00 and 3:60 below are each one step past a limit.
    for (const Value& v : {Value::of(Color{0xFF880E4F}), Value::of(TimeOfDay{23, 59})})
        EXPECT_EQ(decodeValue(encodeValue(v)), v);
    // The writer does not check; the reader refuses a time that cannot be.
    EXPECT_THROW(decodeValue(encodeValue(Value::of(TimeOfDay{24, 0}))), StoreError);
    EXPECT_THROW(decodeValue(encodeValue(Value::of(TimeOfDay{3, 60}))), StoreError);
}

} // namespace
} // namespace corvane::store
