/*
 * Checks what the keys of the on-screen bar send and show, how they are laid out, and how the
 * user's choice of them is stored and edited. The setting holds the chosen keys as enum indices in
 * bar order; loadFromStore() turns them into keys and toSetting() turns keys back into indices.
 * The store tests run on a real SettingStore in a test environment, while the others call VirtKeyX
 * on plain values.
 */
#include "core/terminal/virt_key_x.h"

#include <gtest/gtest.h>

#include "core/setting/setting_store.h"
#include "core/store/enum_adapters.h"
#include "fixtures/store_env.h"

namespace corvane {
namespace {

struct KeyCase {
    VirtKey key;
    const char* label;
    std::optional<term::Key> termKey;
    const char* icon; // "" when none
    const char* help; // "" when none
    std::optional<VirtualKeyFunc> func;
};

// googletest finds this by its name and the argument's type, and prints the key's name for a
// failing case instead of the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << virtKeyName(c.key);
}

class VirtKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtKeyTable, DescribesTheKey) {
    const auto& c = GetParam();
    EXPECT_EQ(VirtKeyX::text(c.key), c.label);
    EXPECT_EQ(VirtKeyX::termKey(c.key), c.termKey);
    EXPECT_EQ(VirtKeyX::icon(c.key).value_or(""), c.icon);
    EXPECT_EQ(VirtKeyX::helpTextId(c.key).value_or(""), c.help);
    EXPECT_EQ(VirtKeyX::func(c.key), c.func);
}

using K = term::Key;
using F = VirtualKeyFunc;
// An empty {} stands for nullopt. Alt, the backslash and the semicolon have neither a terminal key
// nor a function; what they send comes from modifier() or typedText(), which the next test counts.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtKeyTable,
    ::testing::Values(
        KeyCase{VirtKey::esc, "Esc", K::escape, "", "", {}}, KeyCase{VirtKey::alt, "Alt", {}, "", "", {}},
        KeyCase{VirtKey::up, "Up", K::up, "arrow_up", "", {}},
        KeyCase{VirtKey::left, "Left", K::left, "back", "", {}},
        KeyCase{VirtKey::sftp, "Sftp", {}, "file_open", "virtKeyHelpSFTP", F::file},
        KeyCase{VirtKey::snippet, "Snippet", {}, "code", "", F::snippet},
        KeyCase{VirtKey::clipboard, "Clipboard", {}, "paste", "virtKeyHelpClipboard", F::clipboard},
        KeyCase{VirtKey::ime, "Ime", {}, "keyboard", "virtKeyHelpIME", F::toggleIME},
        KeyCase{VirtKey::pgup, "PgUp", K::pageUp, "", "", {}},
        KeyCase{VirtKey::pgdn, "PgDn", K::pageDown, "", "", {}},
        KeyCase{VirtKey::backSlash, "\\", {}, "", "", {}}, KeyCase{VirtKey::semicolon, ";", {}, "", "", {}},
        KeyCase{VirtKey::f1, "F1", K::f1, "", "", {}}, KeyCase{VirtKey::f12, "F12", K::f12, "", "", {}}));

TEST(VirtKeyX, EveryKeySendsExactlyOneKindOfInput) {
    for (std::size_t i = 0; i < virtKeyCount; ++i) {
        const auto k = static_cast<VirtKey>(i);
        // Each test adds 0 or 1, so a sum of 1 rules out both a key that does nothing and one that
        // would send two things.
        const int kinds = VirtKeyX::termKey(k).has_value() + (VirtKeyX::modifier(k) != 0) +
                          VirtKeyX::typedText(k).has_value() + VirtKeyX::func(k).has_value();
        EXPECT_EQ(kinds, 1) << virtKeyName(k);
    }
}

TEST(VirtKeyX, RowsOfSevenWithTheRestLast) {
    std::vector<VirtKey> keys;
    for (int i = 0; i < 10; ++i)
        keys.push_back(static_cast<VirtKey>(i));
    // Ten keys make a row of seven and a row of three, the latter holding the enum values 7, 8 and
    // 9.
    const auto rows = VirtKeyX::rows(keys);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 7u);
    EXPECT_EQ(rows[1], (std::vector<VirtKey>{VirtKey::tab, VirtKey::ctrl, VirtKey::left}));
    EXPECT_TRUE(VirtKeyX::rows({}).empty());
}

TEST(VirtKeyX, BarHeight) {
    struct Case {
        bool desktop, horizon;
        std::size_t keys;
        int height;
    };
    // A row is 37 high: 10 keys need two rows, 74, and 15 need three, 111. With horizon set all
    // keys share one row, so 15 keys give 37. No keys, or a desktop, give no bar at all.
    for (const auto& c : {Case{false, false, 10, 74}, Case{false, false, 15, 111}, Case{false, true, 15, 37},
                          Case{false, false, 7, 37}, Case{false, false, 0, 0}, Case{false, true, 0, 0},
                          Case{true, false, 15, 0}})
        EXPECT_EQ(VirtKeyX::barHeight(c.desktop, c.horizon, c.keys), c.height)
            << c.desktop << c.horizon << c.keys;
}

class VirtKeyStoreTest : public ::testing::Test {
protected:
    // Declared before the settings so that it is destroyed after them.
    test::StoreEnv env;
    std::unique_ptr<SettingStore> settings;
    void SetUp() override {
        registerEnumAdapters();
        settings = std::make_unique<SettingStore>();
        settings->init();
    }
    static std::vector<VirtKey> defaults() {
        std::vector<VirtKey> out;
        for (int i = 0; i <= 14; ++i)
            out.push_back(static_cast<VirtKey>(i));
        return out;
    }
};

TEST_F(VirtKeyStoreTest, ReadsTheChosenKeysInOrder) {
    EXPECT_EQ(VirtKeyX::loadFromStore(*settings), defaults());
    settings->sshVirtKeys.put({44, 0, 17});
    EXPECT_EQ(VirtKeyX::loadFromStore(*settings),
              (std::vector<VirtKey>{VirtKey::f12, VirtKey::esc, VirtKey::slash}));
    // An empty list is a valid choice and does not bring the defaults back.
    settings->sshVirtKeys.put({});
    EXPECT_TRUE(VirtKeyX::loadFromStore(*settings).empty());
}

TEST_F(VirtKeyStoreTest, AnIndexOutOfRangeResetsTheSetting) {
    // The last key has index 44, so 45 is the first value out of range. One bad index discards the
    // whole list, the valid 3 included, and the defaults are also written back to the store.
    for (std::int64_t bad : {60, 45, -1}) {
        settings->sshVirtKeys.put({3, bad});
        EXPECT_EQ(VirtKeyX::loadFromStore(*settings), defaults()) << bad;
        EXPECT_EQ(settings->sshVirtKeys.fetch(), defaultSshVirtKeys()) << bad;
    }
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

TEST(VirtKeySettings, ChosenFirstThenTheOthersInOrder) {
    // The repeated f12 gets one row, which keeps the total at one row per key. As f12 has moved to
    // the top, the last row is f11.
    const auto rows = VirtKeyX::settingRows({VirtKey::f12, VirtKey::esc, VirtKey::f12});
    ASSERT_EQ(rows.size(), virtKeyCount);
    EXPECT_EQ(rows[0], (VirtKeyX::SettingRow{VirtKey::f12, true}));
    EXPECT_EQ(rows[1], (VirtKeyX::SettingRow{VirtKey::esc, true}));
    EXPECT_EQ(rows[2], (VirtKeyX::SettingRow{VirtKey::alt, false}));
    EXPECT_EQ(rows.back(), (VirtKeyX::SettingRow{VirtKey::f11, false}));
}

TEST(VirtKeySettings, TickingAppendsAndUntickingRemoves) {
    const std::vector<VirtKey> chosen{VirtKey::esc, VirtKey::tab};
    EXPECT_EQ(VirtKeyX::setChosen(chosen, VirtKey::f1, true),
              (std::vector<VirtKey>{VirtKey::esc, VirtKey::tab, VirtKey::f1}));
    EXPECT_EQ(VirtKeyX::setChosen(chosen, VirtKey::esc, false), (std::vector<VirtKey>{VirtKey::tab}));
    EXPECT_EQ(VirtKeyX::toSetting({VirtKey::f12, VirtKey::shift}), (std::vector<std::int64_t>{44, 14}));
}

TEST(VirtKeySettings, DragsStayAmongTheChosenKeys) {
    struct Case {
        std::size_t from, to;
        bool ok;
        std::vector<VirtKey> after;
    };
    const std::vector<VirtKey> start{VirtKey::esc, VirtKey::tab, VirtKey::up};
    // The target is the index the key has after the move: 0 to 2 turns esc, tab, up into tab, up,
    // esc. Index 3 is past the end, so the move is refused and the list stays as it was.
    for (const auto& c : {Case{0, 2, true, {VirtKey::tab, VirtKey::up, VirtKey::esc}},
                          Case{2, 0, true, {VirtKey::up, VirtKey::esc, VirtKey::tab}},
                          Case{1, 1, true, start}, Case{0, 3, false, start}, Case{5, 0, false, start}}) {
        auto keys = start;
        EXPECT_EQ(VirtKeyX::moveChosen(keys, c.from, c.to), c.ok) << c.from << "->" << c.to;
        EXPECT_EQ(keys, c.after) << c.from << "->" << c.to;
    }
}

} // namespace
} // namespace corvane
