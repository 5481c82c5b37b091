#include "core/store/enum_adapters.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using store::Value;

struct ByteCase {
    const char* name;
    std::uint8_t typeId;
    std::uint8_t byte;
    Value expected;
};

// Test names in ctest show the case name, not the struct bytes.
void PrintTo(const ByteCase& c, std::ostream* os) {
    *os << c.name;
}

class EnumStoreByte : public ::testing::TestWithParam<ByteCase> {};

TEST_P(EnumStoreByte, ReadsAndWritesItsByte) {
    registerEnumAdapters();
    const auto& c = GetParam();
    const std::string bytes{'\x08', static_cast<char>(c.typeId), static_cast<char>(c.byte)};
    const Value read = store::decodeValue(bytes);
    EXPECT_EQ(read, c.expected);
    // Known bytes write back unchanged; unknown ones as the fallback's byte.
    const Value again = store::decodeValue(store::encodeValue(read));
    EXPECT_EQ(again, read);
}

INSTANTIATE_TEST_SUITE_P(Table, EnumStoreByte,
                         ::testing::Values(ByteCase{"virtEsc", 4, 0, Value::of(VirtKey::esc)},
                                           ByteCase{"virtIme", 4, 13, Value::of(VirtKey::ime)},
                                           ByteCase{"virtPgup", 4, 14, Value::of(VirtKey::pgup)},
                                           ByteCase{"virtSemicolon", 4, 31, Value::of(VirtKey::semicolon)},
                                           ByteCase{"virtF12", 4, 43, Value::of(VirtKey::f12)},
                                           ByteCase{"virtShift", 4, 44, Value::of(VirtKey::shift)},
                                           ByteCase{"virtUnknown", 4, 45, Value::of(VirtKey::esc)},
                                           ByteCase{"netConn", 5, 0, Value::of(NetViewType::conn)},
                                           ByteCase{"netSpeed", 5, 1, Value::of(NetViewType::speed)},
                                           ByteCase{"netTraffic", 5, 2, Value::of(NetViewType::traffic)},
                                           ByteCase{"netUnknown", 5, 3, Value::of(NetViewType::conn)},
                                           ByteCase{"btnTerminal", 6, 0, Value::of(ServerFuncBtn::terminal)},
                                           ByteCase{"btnProcess", 6, 3, Value::of(ServerFuncBtn::process)},
                                           ByteCase{"btnGap4", 6, 4, Value::of(ServerFuncBtn::terminal)},
                                           ByteCase{"btnSnippet", 6, 5, Value::of(ServerFuncBtn::snippet)},
                                           ByteCase{"btnIperf", 6, 6, Value::of(ServerFuncBtn::iperf)},
                                           ByteCase{"btnGap7", 6, 7, Value::of(ServerFuncBtn::terminal)},
                                           ByteCase{"btnSystemd", 6, 8, Value::of(ServerFuncBtn::systemd)},
                                           ByteCase{"sysLinux", 9, 0, Value::of(SystemType::linux)},
                                           ByteCase{"sysBsd", 9, 1, Value::of(SystemType::bsd)},
                                           ByteCase{"sysWindows", 9, 2, Value::of(SystemType::windows)},
                                           ByteCase{"sysUnknown", 9, 7, Value::of(SystemType::linux)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnumStoreByte, EveryVirtKeyRoundTripsAndIndexesFollowTheDeclaredOrder) {
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(virtKeyCount); ++i) {
        const VirtKey k = *virtKeyFromIndex(i);
        EXPECT_EQ(virtKeyFromStoreByte(virtKeyStoreByte(k)), k) << virtKeyName(k);
        EXPECT_EQ(virtKeyFromName(virtKeyName(k)), k);
    }
    EXPECT_EQ(virtKeyIndex(VirtKey::shift), 14);
    EXPECT_EQ(virtKeyIndex(VirtKey::f1), 33);
    EXPECT_EQ(virtKeyFromIndex(45), std::nullopt);
}

TEST(EnumStoreByte, NamesAndJsonForms) {
    registerEnumAdapters();
    EXPECT_EQ(netViewTypeFromName("traffic"), NetViewType::traffic);
    EXPECT_EQ(netViewTypeFromName("Speed"), std::nullopt);
    EXPECT_EQ(netViewTypeNext(NetViewType::traffic), NetViewType::conn);
    EXPECT_EQ(serverFuncBtnFromNumber(6), ServerFuncBtn::systemd);
    EXPECT_EQ(serverFuncBtnFromNumber(7), std::nullopt);
    EXPECT_EQ(Value::of(ServerFuncBtn::iperf).toJson(), "iperf");
    EXPECT_EQ(Value::of(VirtKey::backSlash).typeName(), "VirtKey");
    EXPECT_EQ(Value::of(SystemType::bsd).toJson(), "bsd");
}

} // namespace
} // namespace corvane
