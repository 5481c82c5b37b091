/*
 * Checks the Spi record in each form it takes: JSON, shared JSON, the numbered-field store
 * encoding, and the texts derived from it. It also covers splitting alterUrl, value equality,
 * hashing and the decision to reconnect. Most cases start from minimal(), which leaves the
 * optional parts unset, or full(), which fills them in, and then change one thing. Suites that use
 * the store encoding register the adapters first, and the low-level ones build records with Writer
 * and read them back with Reader.
 */
#include "core/server/spi.h"

#include <gtest/gtest.h>

#include "core/store/hive_registrar.h"
#include "core/store/json_read.h"
#include "ssh/ssh_err.h"

namespace corvane {
namespace {

using store::Reader;
using store::StoreError;
using store::StoreType;
using store::Value;
using store::Writer;

// With the optional fields unset, the tests below can state exactly which keys and which null
// fields a bare record produces.
Spi minimal() {
    Spi s;
    s.name = "web";
    s.ip = "10.0.0.2";
    s.port = 22;
    s.user = "alice";
    s.id = "abc";
    return s;
}

Spi full() {
    Spi s = Spi::example();
    s.wolCfg = WakeOnLanCfg{"00:11:22:33:44:55", "192.168.1.255", "aa-bb-cc-dd-ee-ff"};
    s.envs = StrMap{{"LANG", "C"}, {"TERM", "xterm"}};
    s.customSystemType = SystemType::bsd;
    s.disabledCmdTypes = std::vector<std::string>{"temp", "sensors"};
    // Writing through s.custom relies on example() having set it. Assigning a new ServerCustom
    // instead would drop the commands and other values that example() put there.
    s.custom->netDev = "eth0";
    s.custom->scriptDir = "/opt/corvane";
    s.custom->pveIgnoreCert = true;
    // False differs from the value used when the field is absent, so a round trip that lost it
    // would be noticed.
    s.autoConnect = false;
    return s;
}

class SpiRoundTrip : public ::testing::TestWithParam<Spi> {
protected:
    // The adapters must be registered before the suite's first encodeValue or decodeValue call on
    // a Spi.
    static void SetUpTestSuite() { HiveRegistrar::registerAdapters(); }
};

TEST_P(SpiRoundTrip, Json) {
    const Spi& s = GetParam();
    EXPECT_EQ(Spi::fromJson(s.toJson()), s);
    // The second pass goes through text, so it also covers serialising and parsing, not just the
    // in-memory Json tree.
    EXPECT_EQ(Spi::fromJson(Json::parse(s.toJsonString())), s);
}

TEST_P(SpiRoundTrip, StoreEncoding) {
    const Spi& s = GetParam();
    Value back = store::decodeValue(store::encodeValue(Value::of(s)));
    // This has to be fatal, because the next line dereferences the typed pointer.
    ASSERT_TRUE(back.is<Spi>());
    EXPECT_EQ(*back.as<Spi>(), s);
}

TEST_P(SpiRoundTrip, TruncatedRecordFails) {
    std::string bytes = store::encodeValue(Value::of(GetParam()));
    // The cuts keep only the first byte, half of the record, and all but the last byte. A 100-byte
    // record would be cut at 1, 50 and 99, and each must give the same error instead of a partly
    // filled Spi.
    for (std::size_t cut : {std::size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        try {
            store::decodeValue(std::string_view(bytes).substr(0, cut));
            ADD_FAILURE() << "decoded a record cut at " << cut;
        } catch (const StoreError& e) {
            EXPECT_STREQ(e.what(), "Not enough bytes available.");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Records, SpiRoundTrip, ::testing::Values(minimal(), Spi::example(), full()));

TEST(SpiJson, WritesKeysInOrderAndOmitsAbsentOnes) {
    std::vector<std::string> keys;
    // The Json needs a name because items() only refers to it. Looping over
    // full().toJson().items() directly would leave the loop reading a destroyed temporary.
    const Json fullJson = full().toJson();
    for (const auto& [k, v] : fullJson.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "ip", "port", "user", "pwd", "pubKeyId", "tags",
                                              "alterUrl", "autoConnect", "jumpId", "custom", "wolCfg", "envs",
                                              "id", "customSystemType", "disabledCmdTypes"}));
    keys.clear();
    const Json minimalJson = minimal().toJson();
    for (const auto& [k, v] : minimalJson.items())
        keys.push_back(k);
    // Unset optional fields leave no key behind, not even a null one, while autoConnect and id are
    // written even for a bare record.
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "ip", "port", "user", "autoConnect", "id"}));
    EXPECT_EQ(full().toJson()["customSystemType"], "bsd");
}

TEST(SpiJson, ShareJsonLeavesOutBothPasswordsAndKeepsTheRest) {
    Spi s = full();
    // A distinctive value keeps the text search below meaningful, since it cannot turn up by
    // chance in another field.
    s.pwd = "Zq8-login-secret";
    ASSERT_TRUE(s.wolCfg && s.wolCfg->pwd);
    const std::string text = s.toShareJsonString();
    // Searching the raw text catches a password written under any key, which the contains checks
    // further down would miss.
    EXPECT_EQ(text.find(*s.pwd), std::string::npos);
    EXPECT_EQ(text.find(*s.wolCfg->pwd), std::string::npos);
    const Json shared = Json::parse(text);
    EXPECT_FALSE(shared.contains("pwd"));
    EXPECT_FALSE(shared["wolCfg"].contains("pwd"));
    // Clearing just the two passwords in a copy and comparing the rest proves that nothing else
    // was dropped from the shared form.
    Spi expected = s;
    expected.pwd.reset();
    expected.wolCfg->pwd.reset();
    EXPECT_EQ(Spi::fromJson(shared), expected);
    // A record without the optional parts shares as it is.
    EXPECT_EQ(Json::parse(minimal().toShareJsonString()), minimal().toJson());
}

TEST(SpiJson, CustomCommandsKeepInsertionOrder) {
    Spi s = minimal();
    s.custom = ServerCustom{};
    // The names are deliberately not alphabetical: a sorting map would give alpha, mid, zeta, and
    // both checks below would fail.
    s.custom->cmds = StrMap{{"zeta", "uptime"}, {"alpha", "df -h"}, {"mid", "free"}};
    EXPECT_NE(s.toJsonString().find(R"("cmds":{"zeta":"uptime","alpha":"df -h","mid":"free"})"),
              std::string::npos);
    Spi back = Spi::fromJson(s.toJson());
    std::vector<std::string> names;
    for (const auto& [k, v] : *back.custom->cmds)
        names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"zeta", "alpha", "mid"}));
}

struct ReadCase {
    // This becomes the suffix of the generated test name, so it must be unique within its table
    // and use only characters that are valid there, such as letters and digits.
    const char* name;
    const char* json;
    bool autoConnect;
    const char* id; // nullptr: a freshly generated, non-empty id
    int port;
};

class SpiJsonRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SpiJsonRead, AppliesReadingRules) {
    const ReadCase& c = GetParam();
    Spi s = Spi::fromJson(Json::parse(c.json));
    EXPECT_EQ(s.autoConnect, c.autoConnect);
    EXPECT_EQ(s.port, c.port);
    if (c.id) {
        EXPECT_EQ(s.id, c.id);
    } else {
        EXPECT_FALSE(s.id.empty());
        EXPECT_NE(s.id, "");
    }
}

// The macro holds the required text fields without braces or port. Adjacent string literals are
// joined, so each case supplies the opening brace, the remaining keys and the closing brace
// itself.
#define BASE R"("name":"n","ip":"h","user":"u")"
// A missing id and an unusable one are read differently: with no "id" key the field stays empty,
// while an empty string, a number or null is replaced by a generated id. A missing or null
// autoConnect reads as true, and a port written as 2222.0 is accepted as 2222.
INSTANTIATE_TEST_SUITE_P(
    Table, SpiJsonRead,
    ::testing::Values(
        ReadCase{"noAutoConnect", "{" BASE R"(,"port":22,"id":"x"})", true, "x", 22},
        ReadCase{"nullAutoConnect", "{" BASE R"(,"port":22,"autoConnect":null,"id":"x"})", true, "x", 22},
        ReadCase{"falseAutoConnect", "{" BASE R"(,"port":22,"autoConnect":false,"id":"x"})", false, "x", 22},
        ReadCase{"noId", "{" BASE R"(,"port":22})", true, "", 22},
        ReadCase{"emptyId", "{" BASE R"(,"port":22,"id":""})", true, nullptr, 22},
        ReadCase{"numberId", "{" BASE R"(,"port":22,"id":5})", true, nullptr, 22},
        ReadCase{"nullId", "{" BASE R"(,"port":22,"id":null})", true, nullptr, 22},
        ReadCase{"fractionalPort", "{" BASE R"(,"port":2222.0,"id":"x"})", true, "x", 2222}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    const char* json;
};

class SpiJsonBad : public ::testing::TestWithParam<BadCase> {};

// Failures inside nested objects must surface as the same exception type as those at the top
// level, so a caller needs only one handler.
TEST_P(SpiJsonBad, Fails) {
    EXPECT_THROW(Spi::fromJson(Json::parse(GetParam().json)), json::RecordJsonError);
}

// Null is refused for a required field such as user, although the table above accepts it for
// autoConnect. Values are not coerced either: port "22", autoConnect "yes" and a numeric system
// type all fail.
INSTANTIATE_TEST_SUITE_P(
    Table, SpiJsonBad,
    ::testing::Values(BadCase{"notObject", R"([1,2])"},
                      BadCase{"nameNumber", R"({"name":1,"ip":"h","port":22,"user":"u"})"},
                      BadCase{"nameMissing", R"({"ip":"h","port":22,"user":"u"})"},
                      BadCase{"portText", R"({"name":"n","ip":"h","port":"22","user":"u"})"},
                      BadCase{"userNull", R"({"name":"n","ip":"h","port":22,"user":null})"},
                      BadCase{"pwdNumber", "{" BASE R"(,"port":22,"pwd":1})"},
                      BadCase{"tagsNotText", "{" BASE R"(,"port":22,"tags":[1]})"},
                      BadCase{"autoConnectText", "{" BASE R"(,"port":22,"autoConnect":"yes"})"},
                      BadCase{"unknownSystemType", "{" BASE R"(,"port":22,"customSystemType":"solaris"})"},
                      BadCase{"systemTypeNumber", "{" BASE R"(,"port":22,"customSystemType":0})"},
                      BadCase{"cmdsNotText", "{" BASE R"(,"port":22,"custom":{"cmds":{"a":1}}})"},
                      BadCase{"customNotObject", "{" BASE R"(,"port":22,"custom":"x"})"},
                      BadCase{"wolWithoutMac", "{" BASE R"(,"port":22,"wolCfg":{"ip":"1.2.3.4"}})"},
                      BadCase{"envsList", "{" BASE R"(,"port":22,"envs":["A"]})"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef BASE

// The message has to name the key so that the bad field can be found, but it must not quote the
// value, because error texts can end up in logs.
TEST(SpiJson, ErrorNamesTheKeyButNotTheSecret) {
    try {
        Spi::fromJson(Json::parse(R"({"name":"n","ip":"h","port":22,"user":"u","pwd":["hunter2"]})"));
        FAIL();
    } catch (const json::RecordJsonError& e) {
        EXPECT_NE(std::string(e.what()).find("pwd"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos);
    }
}

// ServerCustom writes this flag even when nothing else is set, so an empty one still produces an
// object with one key.
TEST(ServerCustomJson, PveIgnoreCertDefaultsToFalse) {
    EXPECT_FALSE(ServerCustom::fromJson(Json::parse(R"({})")).pveIgnoreCert);
    EXPECT_FALSE(ServerCustom::fromJson(Json::parse(R"({"pveIgnoreCert":null})")).pveIgnoreCert);
    EXPECT_EQ(ServerCustom{}.toJson().dump(), R"({"pveIgnoreCert":false})");
}

class SpiStoreFields : public ::testing::Test {
protected:
    // SpiRoundTrip registers the same adapters, so when both suites run in one process a repeated
    // registration has to be harmless.
    static void SetUpTestSuite() { HiveRegistrar::registerAdapters(); }

    // Writes v as one record and returns its field numbers in the order they were written. The
    // first byte of the record is its field count, reported separately through count so that a
    // header that disagrees with the content shows up.
    template <class T> static std::vector<int> fieldNumbers(const T& v, int* count) {
        Writer w;
        // The cast keeps a count above 127 from turning negative where char is signed.
        StoreType<T>::write(w, v);
        *count = static_cast<unsigned char>(w.bytes()[0]);
        Reader r(w.bytes());
        std::vector<int> numbers;
        for (const auto& [n, value] : r.readRecordFields())
            numbers.push_back(n);
        return numbers;
    }
};

TEST_F(SpiStoreFields, CountsAndNumbers) {
    int count = 0;
    // Fields are looked up by number, so renumbering one would make records that are already
    // stored read wrongly. ServerCustom starts at 1, while WakeOnLanCfg and Spi start at 0.
    EXPECT_EQ(fieldNumbers(ServerCustom{}, &count), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(count, 7);
    EXPECT_EQ(fieldNumbers(WakeOnLanCfg{"m", "i", std::nullopt}, &count), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(count, 3);
    std::vector<int> all(16);
    for (int i = 0; i < 16; ++i)
        all[i] = i;
    EXPECT_EQ(fieldNumbers(minimal(), &count), all);
    EXPECT_EQ(count, 16);
}

TEST_F(SpiStoreFields, AbsentValuesAreWrittenAsNull) {
    Writer w;
    StoreType<Spi>::write(w, minimal());
    Reader r(w.bytes());
    auto fields = r.readRecordFields();
    // These ten are the fields minimal() leaves unset. The numbers skipped, 0 to 3, 8 and 13,
    // match the positions of name, ip, port, user, autoConnect and id in the full JSON key order.
    for (int n : {4, 5, 6, 7, 9, 10, 11, 12, 14, 15})
        EXPECT_TRUE(store::fieldOf(fields, n)->isNull()) << n;
}

TEST_F(SpiStoreFields, MissingFieldsReadAsDefaults) {
    Writer w;
    // The count given here must equal the number of writeField calls that follow, since it goes
    // into the record's header.
    w.beginRecord(4);
    w.writeField(0, Value("n"));
    w.writeField(1, Value("h"));
    w.writeField(2, Value(22));
    w.writeField(3, Value("u"));
    Reader r(w.bytes());
    Spi s = StoreType<Spi>::read(r);
    EXPECT_TRUE(s.autoConnect);
    // A missing id stays empty here, just as it does when the JSON has no "id" key; no id is
    // generated.
    EXPECT_EQ(s.id, "");

    Writer wc;
    wc.beginRecord(1);
    // An explicit null must have the same result as an absent field, leaving the flag false.
    wc.writeField(2, Value());
    Reader rc(wc.bytes());
    EXPECT_FALSE(StoreType<ServerCustom>::read(rc).pveIgnoreCert);
}

TEST_F(SpiStoreFields, WrongKindFails) {
    Writer w;
    w.beginRecord(4);
    w.writeField(0, Value("n"));
    w.writeField(1, Value("h"));
    // This is the only difference from the record read successfully above: the port is text
    // instead of an integer, and it is not converted.
    w.writeField(2, Value("22"));
    w.writeField(3, Value("u"));
    Reader r(w.bytes());
    EXPECT_THROW(StoreType<Spi>::read(r), StoreError);
}

struct UrlCase {
    const char* name;
    std::optional<std::string> url;
    std::optional<AlterUrl> expected;
    // Must be set whenever expected is empty, because the test then compares the message with it,
    // and comparing a string with a null pointer is undefined.
    const char* error;
};

class SpiFromStringUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(SpiFromStringUrl, Splits) {
    Spi s = minimal();
    s.alterUrl = GetParam().url;
    if (GetParam().expected) {
        EXPECT_EQ(s.fromStringUrl(), *GetParam().expected);
        // Leaves before the failure branch, where error would be null for a successful case.
        return;
    }
    try {
        s.fromStringUrl();
        FAIL();
    } catch (const SSHErr& e) {
        EXPECT_EQ(e.type(), SSHErrType::connect);
        EXPECT_EQ(e.message(), GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpiFromStringUrl,
    ::testing::Values(UrlCase{"ipv4", "bob@192.168.1.9:2222", AlterUrl{"192.168.1.9", "bob", 2222}, nullptr},
                      UrlCase{"ipv6KeepsBrackets", "bob@[fe80::1]:22", AlterUrl{"[fe80::1]", "bob", 22},
                              nullptr},
                      UrlCase{"maxPort", "bob@h:65535", AlterUrl{"h", "bob", 65535}, nullptr},
                      UrlCase{"none", std::nullopt, std::nullopt, "alterUrl is null"},
                      UrlCase{"noAt", "bob.h:22", std::nullopt, "alterUrl no @"},
                      UrlCase{"twoAt", "bob@x@h:22", std::nullopt, "alterUrl no @"},
                      UrlCase{"noColon", "bob@h", std::nullopt, "alterUrl no :"},
                      UrlCase{"port0", "bob@h:0", std::nullopt, "alterUrl port error"},
                      UrlCase{"port70000", "bob@h:70000", std::nullopt, "alterUrl port error"},
                      UrlCase{"portText", "bob@h:ssh", std::nullopt, "alterUrl port error"},
                      UrlCase{"portEmpty", "bob@h:", std::nullopt, "alterUrl port error"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReconnectCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(Spi&);
    bool reconnect;
};

class SpiShouldReconnect : public ::testing::TestWithParam<ReconnectCase> {};

TEST_P(SpiShouldReconnect, Decides) {
    // Two separate full() calls give the records no shared nested objects, so a result of false
    // must come from comparing content.
    Spi a = full();
    Spi b = full();
    GetParam().change(b);
    EXPECT_EQ(a.shouldReconnect(b), GetParam().reconnect);
    // The decision must not depend on which record is the old one, so it is asked in both
    // directions.
    EXPECT_EQ(b.shouldReconnect(a), GetParam().reconnect);
}

// Login data, address, port, key, jump server and custom commands require a new connection. Name,
// tags, environment, system type and network device do not, so a change within custom counts only
// for some of its fields.
INSTANTIATE_TEST_SUITE_P(
    Table, SpiShouldReconnect,
    ::testing::Values(ReconnectCase{"same", [](Spi&) {}, false},
                      ReconnectCase{"name", [](Spi& s) { s.name = "other"; }, false},
                      ReconnectCase{"tags", [](Spi& s) { s.tags = std::nullopt; }, false},
                      ReconnectCase{"autoConnect", [](Spi& s) { s.autoConnect = !s.autoConnect; }, false},
                      ReconnectCase{"wol", [](Spi& s) { s.wolCfg = std::nullopt; }, false},
                      ReconnectCase{"envs", [](Spi& s) { s.envs = std::nullopt; }, false},
                      ReconnectCase{"system", [](Spi& s) { s.customSystemType = SystemType::linux; }, false},
                      ReconnectCase{"netDev", [](Spi& s) { s.custom->netDev = "eth1"; }, false},
                      ReconnectCase{"cmdsRebuiltEqual",
                                    [](Spi& s) {
                                        s.custom->cmds = StrMap{{"echo", "echo hello"}};
                                    },
                                    false},
                      ReconnectCase{"pwd", [](Spi& s) { s.pwd = "new"; }, true},
                      ReconnectCase{"user", [](Spi& s) { s.user = "bob"; }, true},
                      ReconnectCase{"ip", [](Spi& s) { s.ip = "other"; }, true},
                      ReconnectCase{"port", [](Spi& s) { s.port = 2222; }, true},
                      ReconnectCase{"key", [](Spi& s) { s.pubKeyId = std::nullopt; }, true},
                      ReconnectCase{"alterUrl", [](Spi& s) { s.alterUrl = "a@b:1"; }, true},
                      ReconnectCase{"jump", [](Spi& s) { s.jumpId = "j2"; }, true},
                      ReconnectCase{"cmds", [](Spi& s) { s.custom->cmds->set("ls", "ls"); }, true},
                      ReconnectCase{"customRemoved", [](Spi& s) { s.custom = std::nullopt; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpiEquality, ByValueThroughout) {
    // Separately built nested values with equal content are equal: commands
    // and Wake-on-LAN settings compare by value, maps by entries.
    Spi a = full();
    Spi b = full();
    b.custom->cmds = StrMap{{"echo", "echo hello"}};
    b.wolCfg = WakeOnLanCfg{"00:11:22:33:44:55", "192.168.1.255", "aa-bb-cc-dd-ee-ff"};
    // The entries are in the opposite order from full(). Maps compare without regard to order, so
    // the hash below must not depend on it either, or equal records would land in different
    // buckets.
    b.envs = StrMap{{"TERM", "xterm"}, {"LANG", "C"}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Spi>{}(a), std::hash<Spi>{}(b));

    b.tags = std::vector<std::string>{"tag2", "tag1"};
    EXPECT_NE(a, b);
    // Starting again from full() leaves a single difference for each inequality check.
    b = full();
    b.wolCfg->pwd = std::nullopt;
    EXPECT_NE(a, b);
    b = full();
    b.custom->cmds->set("echo", "echo bye");
    EXPECT_NE(a, b);
}

TEST(Spix, DerivedTexts) {
    Spi s = minimal();
    // This is the user@ip:port form that serves as a key and reference for servers without an id,
    // and that migrateIds looks for.
    EXPECT_EQ(s.oldId(), "alice@10.0.0.2:22");
    EXPECT_EQ(s.toString(), "Spi<alice@10.0.0.2:22>");
    EXPECT_FALSE(s.isRoot());
    s.user = "root";
    EXPECT_TRUE(s.isRoot());
    s.pwd = "secret";
    // The store puts this text into its error messages, so the password must not appear in it.
    EXPECT_EQ(s.toString().find("secret"), std::string::npos);
}

TEST(Spix, Example) {
    Spi e = Spi::example();
    EXPECT_EQ(e.name, "name");
    EXPECT_EQ(e.port, 22);
    EXPECT_EQ(e.user, "root");
    EXPECT_EQ(e.pubKeyId, "private_key_id");
    EXPECT_EQ(e.jumpId, "jump_server_id");
    EXPECT_EQ(e.id, "id");
    ASSERT_TRUE(e.custom);
    // The reconnect and equality tests rebuild this exact map by hand and expect it to equal the
    // one from full(), so changing the example breaks them too.
    EXPECT_EQ(e.custom->cmds, (StrMap{{"echo", "echo hello"}}));
    EXPECT_EQ(e.custom->preferTempDev, "nvme-pci-0400");
    // Only the port is pinned, so the host in the example address may change freely.
    EXPECT_NE(e.custom->pveAddr->find(":8006"), std::string::npos);
}

} // namespace
} // namespace corvane
