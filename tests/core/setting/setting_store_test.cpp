/*
 * Checks the settings store from four sides: the default each setting reads when nothing is
 * stored, how typed values map to raw stored ones, the list migration and the raw JSON editing
 * path. A fixture builds a new store on a test environment before each test. The defaults are
 * table-driven: a macro turns each row into a closure that reads one typed property back as a
 * generic Value, and a single parameterised test compares them all. The remaining tests often
 * write through setRaw and read through the typed property, or the reverse, so that both
 * directions of the conversion are exercised.
 */
#include "core/setting/setting_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/store/enum_adapters.h"
#include "fixtures/store_env.h"

namespace corvane {
namespace {

using store::List;
using store::Value;
using test::LogCapture;
using Int = std::int64_t;

// The environment is declared before the store, and members are destroyed in reverse order, so the
// store is gone before the environment it was created in.
class SettingStoreTest : public ::testing::Test {
protected:
    test::StoreEnv env;
    std::unique_ptr<SettingStore> settings;
    // The enum adapters are registered before the store exists, so a setting of enum type can
    // already be converted when a test first touches it. gtest builds a new fixture object for
    // each test, so no value written by one test is read by the next through this object.
    void SetUp() override {
        registerEnumAdapters();
        settings = std::make_unique<SettingStore>();
        settings->init();
    }
};

// Goes through the same codec as the typed settings, so an expected list has the same stored form
// as one written by a setting and can be compared with ==.
Value ints(std::vector<Int> v) {
    return store::ValueCodec<std::vector<Int>>::to(v);
}
Value texts(std::vector<std::string> v) {
    return store::ValueCodec<std::vector<std::string>>::to(v);
}

// One row of the defaults table. The properties have different C++ types, so fetch hides the type:
// it reads one property and hands back a Value, which lets a single test body compare rows of
// integers, booleans, texts and lists.
struct DefaultCase {
    const char* property;
    const char* key;
    std::function<Value(SettingStore&)> fetch;
    Value expected;
};

// Test names in ctest show the case name, not the struct bytes.
void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << c.property;
}

#define SETTING(prop, storedKey, expected)                                                                   \
    DefaultCase {                                                                                            \
#prop, storedKey,                                                                                      \
            [](SettingStore& s) {                                                                              \
                EXPECT_EQ(s.prop.key, storedKey);                                                              \
                return store::ValueCodec<std::decay_t<decltype(s.prop.fetch())>>::to(s.prop.fetch());          \
            },                                                                                                 \
            expected     \
    }

// A function-local static is built on first call, so the table does not depend on the order in
// which globals are initialised. The parameterised suite and the coverage test both get this one
// object.
const std::vector<DefaultCase>& defaultCases() {
    static const std::vector<DefaultCase> cases{
        SETTING(timeout, "timeOut", Int{5}),
        SETTING(keepAliveInterval, "keepAliveInterval", Int{15}),
        SETTING(keepAliveCountMax, "keepAliveCountMax", Int{3}),
        SETTING(recordHistory, "recordHistory", true),
        SETTING(serverTabPreferDiskAmount, "serverTabPreferDiskAmount", false),
        SETTING(textFactor, "textFactor", 1.0),
        SETTING(colorSeed, "primaryColor", Int{0xFF880E4F}),
        SETTING(serverStatusUpdateInterval, "serverStatusUpdateInterval", Int{3}),
        SETTING(maxRetryCount, "maxRetryCount", Int{2}),
        SETTING(themeMode, "themeMode", Int{0}),
        SETTING(fontPath, "fontPath", ""),
        SETTING(bgRun, "bgRun", false),
        SETTING(serverOrder, "serverOrder", List{}),
        SETTING(snippetOrder, "snippetOrder", List{}),
        SETTING(detailCardOrder, "detailCardOrder",
                texts({"about", "cpu", "mem", "swap", "gpu", "disk", "smart", "net", "sensor", "temp",
                       "battery", "pve", "custom"})),
        SETTING(termFontSize, "termFontSize", 13.0),
        SETTING(locale, "locale", ""),
        SETTING(sshVirtualKeyAutoOff, "sshVirtualKeyAutoOff", true),
        SETTING(editorFontSize, "editorFontSize", 12.5),
        SETTING(editorTheme, "editorTheme", "a11y-light"),
        SETTING(editorDarkTheme, "editorDarkTheme", "monokai"),
        SETTING(fullScreen, "fullScreen", false),
        SETTING(fullScreenJitter, "fullScreenJitter", true),
        SETTING(sshVirtKeys, "sshVirtKeys", ints({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})),
        SETTING(netViewType, "netViewType", Value::of(NetViewType::speed)),
        SETTING(autoUpdateHomeWidget, "autoUpdateHomeWidget", false),
        SETTING(autoCheckAppUpdate, "autoCheckAppUpdate", true),
        SETTING(moveServerFuncs, "moveOutServerTabFuncBtns", false),
        SETTING(sftpRmrDir, "sftpRmrDir", false),
        SETTING(useSystemPrimaryColor, "useSystemPrimaryColor", false),
        SETTING(useBioAuth, "useBioAuth", false),
        SETTING(editorHighlight, "editorHighlight", true),
        SETTING(sftpOpenLastPath, "sftpOpenLastPath", true),
        SETTING(sftpShowFoldersFirst, "sftpShowFoldersFirst", true),
        SETTING(showSuspendTip, "showSuspendTip", true),
        SETTING(collapseUIDefault, "collapseUIDefault", true),
        SETTING(serverFuncBtns, "serverBtns", ints({0, 1, 2, 3, 4, 6})),
        SETTING(usePodman, "usePodman", false),
        SETTING(containerTrySudo, "containerTrySudo", true),
        SETTING(keepStatusWhenErr, "keepStatusWhenErr", false),
        SETTING(containerParseStat, "containerParseStat", true),
        SETTING(containerAutoRefresh, "containerAutoRefresh", true),
        SETTING(doubleColumnServersPage, "doubleColumnServersPage", true),
        SETTING(rememberPwdInMem, "rememberPwdInMem", true),
        SETTING(termTheme, "termTheme", Int{0}),
        SETTING(lastVer, "lastVer", Int{0}),
        SETTING(cupertinoRoute, "cupertinoRoute", false),
        SETTING(hideTitleBar, "hideTitleBar", true), // this test runs on a desktop build
        SETTING(cpuViewAsProgress, "cpuViewAsProgress", false),
        SETTING(displayCpuIndex, "displayCpuIndex", true),
        SETTING(editorSoftWrap, "editorSoftWrap", false),
        SETTING(sshTermHelpShown, "sshTermHelpShown", false),
        SETTING(horizonVirtKey, "horizonVirtKey", false),
        SETTING(generalWakeLock, "generalWakeLock", false),
        SETTING(sshWakeLock, "sshWakeLock", true),
        SETTING(sshBgImage, "sshBgImage", ""),
        SETTING(sshBgOpacity, "sshBgOpacity", 0.3),
        SETTING(sshBlurRadius, "sshBlurRadius", 0.0),
        SETTING(serverLogoUrl, "serverLogoUrl", ""),
        SETTING(betaTest, "betaTest", false),
        SETTING(introVer, "introVer", Int{0}),
        SETTING(letterCache, "letterCache", false),
        SETTING(sftpEditor, "sftpEditor", ""),
        SETTING(desktopTerminal, "desktopTerminal", "x-terminal-emulator"),
        SETTING(closeAfterSave, "closeAfterSave", false),
        SETTING(runConcurrency, "runConcurrency", Int{16}),
    };
    return cases;
}

// Uses WithParamInterface rather than TestWithParam because SettingStoreTest already derives from
// testing::Test, and TestWithParam would bring in a second Test base.
class SettingDefault : public SettingStoreTest, public ::testing::WithParamInterface<DefaultCase> {};

// The key check after the fetch matters as much as the value: reading a default must not store it,
// or a later change of the default would not reach users who had merely opened the app.
TEST_P(SettingDefault, FreshStoreReadsTheDefaultAndWritesNothing) {
    EXPECT_EQ(GetParam().fetch(*settings), GetParam().expected);
    EXPECT_TRUE(settings->keys(true).empty());
}

// The property name doubles as the test name. gtest accepts only letters, digits and underscores
// there and wants each name once, which C++ member names satisfy as long as no property has two
// rows.
INSTANTIATE_TEST_SUITE_P(Table, SettingDefault, ::testing::ValuesIn(defaultCases()),
                         [](const auto& info) { return std::string(info.param.property); });

TEST_F(SettingStoreTest, TableCoversEverySettingOnce) {
    // 66 box settings; windowState (no default) and backupasswd (secure
    // store) are tested on their own.
    EXPECT_EQ(defaultCases().size(), 66u);
    // A set drops repeats, so two rows sharing a key would leave it smaller than the table. This
    // catches a copied row whose key was not changed, which the row count alone would miss.
    std::set<std::string> keys;
    for (const auto& c : defaultCases())
        keys.insert(c.key);
    EXPECT_EQ(keys.size(), defaultCases().size());
}

// The enum is written as its name, so the stored text survives a reordering of the enumerators.
// Reading accepts two forms: a known name, and a Value that holds the enum itself. An unknown name
// such as "bogus" reads as the default, speed, instead of failing.
TEST_F(SettingStoreTest, NetViewTypeIsStoredByName) {
    settings->netViewType.put(NetViewType::traffic);
    EXPECT_EQ(settings->getRaw("netViewType"), Value("traffic"));
    EXPECT_EQ(settings->netViewType.fetch(), NetViewType::traffic);
    settings->setRaw("netViewType", "bogus");
    EXPECT_EQ(settings->netViewType.fetch(), NetViewType::speed);
    settings->setRaw("netViewType", Value::of(NetViewType::conn));
    EXPECT_EQ(settings->netViewType.fetch(), NetViewType::conn);
}

// A stored list is returned in its own order and without filtering by the defaults: {6, 0, 9}
// comes back whole although 9 is not in the default buttons. Text is not split into a list, so
// "0,1" gives the default keys and not {0, 1}.
TEST_F(SettingStoreTest, ListSettingsReadListsAndFallBackForAnythingElse) {
    settings->setRaw("serverOrder", List{"b", "a"});
    EXPECT_EQ(settings->serverOrder.fetch(), (std::vector<std::string>{"b", "a"}));
    settings->setRaw("sshVirtKeys", "0,1");
    EXPECT_EQ(settings->sshVirtKeys.fetch(), defaultSshVirtKeys());
    settings->setRaw("serverBtns", List{6, 0, 9});
    EXPECT_EQ(settings->serverFuncBtns.fetch(), (std::vector<Int>{6, 0, 9}));
}

// This setting has no default, so both a missing value and an unreadable one come back as nullopt.
TEST_F(SettingStoreTest, WindowStateIsJsonTextWithoutDefault) {
    EXPECT_EQ(settings->windowState.get(), std::nullopt);
    const WindowState state{{947, 487.5}, {10, -2}};
    // The numbers are written as doubles, so the integer 947 becomes 947.0 in the text. The
    // comparison is on exact text, which also fixes the order of the fields.
    settings->windowState.set(state);
    EXPECT_EQ(settings->getRaw("windowState"),
              Value(R"({"size":{"width":947.0,"height":487.5},"position":{"dx":10.0,"dy":-2.0}})"));
    EXPECT_EQ(settings->windowState.get(), state);
    // Valid JSON, but the width is text and the height and position are missing. The reader must
    // reject the whole state rather than return a partly filled one.
    settings->setRaw("windowState", R"({"size":{"width":"wide"}})");
    EXPECT_EQ(settings->windowState.get(), std::nullopt);
}

// The value is written to the secure store under "bakPasswd", not under the member's name. The key
// check at the end shows that nothing was put among the ordinary settings as well.
TEST_F(SettingStoreTest, BackupPasswordLivesInTheSecureStore) {
    EXPECT_EQ(settings->backupasswd.read(), std::nullopt);
    settings->backupasswd.write("pw");
    EXPECT_EQ(env.secure->entries().at("bakPasswd"), "pw");
    EXPECT_TRUE(settings->keys(true).empty());
}

// An input left as nullopt is not written at all, which differs from writing an empty list: the
// setting is then absent and the expected column has to hold what its default gives.
struct MigrationCase {
    const char* name;
    std::optional<Int> lastVer;
    std::optional<std::vector<std::string>> cards;
    std::optional<std::vector<Int>> buttons;
    std::vector<std::string> expectedCards;
    std::vector<Int> expectedButtons;
};

// Test names in ctest show the case name, not the struct bytes.
void PrintTo(const MigrationCase& c, std::ostream* os) {
    *os << c.name;
}

class MigrateByLevel : public SettingStoreTest, public ::testing::WithParamInterface<MigrationCase> {};

// Below level 1206 the lists gain what they lack: {"cpu", "mem"} becomes {"cpu", "mem", "pve",
// "custom"}, while {"pve", "cpu"} gains just "custom", and buttons {0, 1} become {0, 1, 6}. At
// level 1206 a short list stays short, so an entry the user removed does not return.
TEST_P(MigrateByLevel, BringsListsToLevel1206Once) {
    const auto& c = GetParam();
    if (c.lastVer) settings->setRaw("lastVer", *c.lastVer);
    if (c.cards) settings->setRaw("detailCardOrder", texts(*c.cards));
    if (c.buttons) settings->setRaw("serverBtns", ints(*c.buttons));
    settings->migrateByLevel();
    EXPECT_EQ(settings->detailCardOrder.fetch(), c.expectedCards);
    EXPECT_EQ(settings->serverFuncBtns.fetch(), c.expectedButtons);
    EXPECT_EQ(settings->lastVer.fetch(), std::max<Int>(1206, c.lastVer.value_or(0)));

    // A second run must leave the complete map as it is. Comparing all entries, not just the two
    // lists, would also reveal an extra key or a changed level.
    const auto entries = settings->getAllMap();
    settings->migrateByLevel();
    EXPECT_EQ(settings->getAllMap(), entries);
}

// Has to equal the detailCardOrder default in the table above, since the freshInstall case stores
// no list and reads that default.
const std::vector<std::string> allCards{"about", "cpu",    "mem",  "swap",    "gpu", "disk",  "smart",
                                        "net",   "sensor", "temp", "battery", "pve", "custom"};

INSTANTIATE_TEST_SUITE_P(
    Cases, MigrateByLevel,
    ::testing::Values(
        MigrationCase{"cpuMem",
                      0,
                      std::vector<std::string>{"cpu", "mem"},
                      std::nullopt,
                      {"cpu", "mem", "pve", "custom"},
                      {0, 1, 2, 3, 4, 6}},
        MigrationCase{"pveOnlyGainsCustom",
                      std::nullopt,
                      std::vector<std::string>{"pve", "cpu"},
                      std::vector<Int>{0, 1},
                      {"pve", "cpu", "custom"},
                      {0, 1, 6}},
        MigrationCase{"freshInstall", std::nullopt, std::nullopt, std::nullopt, allCards, {0, 1, 2, 3, 4, 6}},
        MigrationCase{
            "alreadyAtLevel", 1206, std::vector<std::string>{"cpu"}, std::vector<Int>{0}, {"cpu"}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingStoreTest, RawJsonExportUsesTabsAndApplyReplacesEverything) {
    settings->timeout.put(9);
    settings->locale.put("de");
    // Taken after the two puts, so the comparison at the end covers only what applyJsonText does.
    const auto stampsBefore = settings->lastUpdateTs();
    const auto text = settings->toJsonText();
    EXPECT_NE(text.find("\n\t\"timeOut\": 9"), std::string::npos) << text;

    auto edited = nlohmann::ordered_json::parse(text);
    // A key missing from the edited text is removed from the store, so timeOut falls from 9 back
    // to its default 5. A merge would have kept the 9.
    edited.erase("timeOut");
    edited["themeMode"] = 2;
    EXPECT_EQ(settings->applyJsonText(edited.dump()), std::nullopt);
    EXPECT_EQ(settings->timeout.fetch(), 5);
    EXPECT_EQ(settings->themeMode.fetch(), 2);
    EXPECT_EQ(settings->locale.fetch(), "de");
    EXPECT_EQ(settings->lastUpdateTs(), stampsBefore); // raw edits are not stamped
}

TEST_F(SettingStoreTest, RawJsonThatIsNotAnObjectChangesNothing) {
    settings->timeout.put(9);
    // The first text is cut off and fails to parse; the second is valid JSON but an array, so it
    // needs a check of its own after parsing.
    for (const char* bad : {"{\"timeOut\": ", "[1, 2]"}) {
        LogCapture logs;
        const auto error = settings->applyJsonText(bad);
        // ASSERT stops the test here when there is no error, because the next line dereferences
        // the optional.
        ASSERT_TRUE(error);
        EXPECT_TRUE(logs.contains("Update json settings failed: " + *error));
        EXPECT_EQ(settings->timeout.fetch(), 9);
    }
}

} // namespace
} // namespace corvane
