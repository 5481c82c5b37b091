// The server list's rows and card texts over a real provider and real stores,
// with statuses parsed from captured status outputs.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <fstream>
#include <sstream>

#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores_fixture.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "fixtures/test_paths.h"
#include "ssh/try_limiter.h"
#include "status/metrics/size_format.h"
#include "ui/l10n/translations.h"
#include "ui/server_list/server_card_text.h"
#include "ui/server_list/server_column_model.h"
#include "ui/server_list/server_list_model.h"

namespace corvane::test {
namespace {

using ui::ServerListModel;
namespace CardText = ui::ServerCardText;

// Reads a captured output whole, in binary so the parser gets the bytes unchanged. A missing file
// is recorded as a failure with its name, but EXPECT lets the test run on with an empty text.
std::string corpus(const std::string& name) {
    std::ifstream in(std::string(corpusDir) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The status after these outputs, one refresh each.
ServerStatus parsed(const std::vector<std::string>& outputs, const OrderedTextMap& custom = {}) {
    // Each pass hands the previous status to getStatus and keeps what comes back, so figures that
    // compare two samples, such as network speed, find the earlier one. With no outputs the
    // initial status is returned as it is.
    ServerStatus st = InitStatus::status();
    for (const auto& name : outputs) {
        std::string text = corpus(name);
        // A custom command's block as the script prints it after the status
        // segments.
        for (const auto& [cmd, out] : custom)
            text += "\nCorvaneCusCmdSep." + cmd + "\n" + out;
        // st is moved into the request here and must be assigned again from getStatus before
        // anything reads it.
        ServerStatusUpdateReq req{std::move(st), ScriptConstants::parseScriptOutput(text), SystemType::linux,
                                  custom};
        st = getStatus(std::move(req), nullptr, 1797300000);
    }
    return st;
}

// Builds a server record from its id: "a" becomes "srv-a" on the loopback address. Without tags
// the field stays unset rather than holding an empty list.
Spi record(const std::string& id, std::vector<std::string> tags = {}) {
    Spi s;
    s.id = id;
    s.name = "srv-" + id;
    s.ip = "127.0.0.1";
    s.port = freePort(); // nothing listens: a connect fails at once
    s.user = "nobody";
    if (!tags.empty()) s.tags = tags;
    return s;
}

// Servers go into the store, the provider loads them and the model reads the provider. Tests then
// either write states by hand through set() or let the provider try a real connection that fails.
class ServerListModelTest : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        qtApp();
        // RefreshControlRetriesPastTheRetryLimit makes exactly two failing refreshes and then
        // expects the limiter to refuse, so this number and that loop must change together.
        Stores::setting().maxRetryCount.put(2);
    }
    // The model holds plain pointers to the provider and the setting store, so it goes first, then
    // the provider, and the stores last.
    void TearDown() override {
        model.reset();
        provider.reset();
        StoresTest::TearDown();
    }

    // Records must be in the store before the provider loads. A second call in one test builds a
    // new provider and model, while records stored earlier stay in the store.
    void load(const std::vector<Spi>& records) {
        for (const auto& r : records) {
            // The limiter is static and counts by id, and tests share ids such as "a", so failures
            // from an earlier test would otherwise count here.
            ssh::TryLimiter::reset(r.id);
            Stores::server().put(r);
        }
        ServerProvider::Deps deps;
        deps.knownHostsPath = khDir.filePath("known_hosts").toStdString();
        provider = std::make_unique<ServerProvider>(std::move(deps));
        provider->load();
        model = std::make_unique<ServerListModel>();
        model->setProvider(provider.get(), &Stores::setting());
    }

    // Puts a server into a state without any network. Both fields are written before the single
    // notify(), so listeners see them together and one call gives one row change. The id must be
    // loaded, as the node is used unchecked.
    void set(const std::string& id, ServerConn conn, ServerStatus status) {
        auto node = provider->pick(id);
        node->mutableValue().conn = conn;
        node->mutableValue().status = std::move(status);
        node->notify();
    }

    // Looks a value up by server id and role name. An invalid QVariant also turns into an empty
    // string, so comparing with "" does not tell a missing value from an empty text.
    QString role(const std::string& id, const char* name) const {
        return model->get(QString::fromStdString(id), QString::fromLatin1(name)).toString();
    }

    ui::Translations translations; // the English texts
    QTemporaryDir khDir;
    std::unique_ptr<ServerProvider> provider;
    std::unique_ptr<ServerListModel> model;
};

// One row of the status text table. Empty outputs mean the initial status, and preferTempDev
// belongs to the server's record, not to its status.
struct StatusCase {
    const char* name;
    ServerConn conn;
    std::vector<std::string> outputs;
    OrderedTextMap custom;
    std::optional<std::string> preferTempDev;
    bool withError;
    std::string expected;
};

// An error outranks every state, and failed without one says "Failure". Connecting and loading
// show nothing even with a parsed status. Finished joins the temperature, or the custom text's
// last line, and the uptime with " | ", leaves out a missing part, and says "Empty" when both are
// missing.
TEST_F(ServerListModelTest, StatusTextFollowsErrorStateTemperatureAndUptime) {
    const std::string busy1 = "synthetic/synthetic_linux_status_busy_server_1.txt";
    const std::string vm = "linux/linux_status_refresh_1.txt";
    const std::vector<StatusCase> cases = {
        {"error wins", ServerConn::failed, {vm}, {}, {}, true, "See error"},
        {"error on finished", ServerConn::finished, {vm}, {}, {}, true, "See error"},
        {"failed", ServerConn::failed, {}, {}, {}, false, "Failure"},
        {"connecting", ServerConn::connecting, {vm}, {}, {}, false, ""},
        {"loading", ServerConn::loading, {vm}, {}, {}, false, ""},
        {"no temperature", ServerConn::finished, {vm}, {}, {}, false, "17 min"},
        {"nothing at all", ServerConn::finished, {}, {}, {}, false, "Empty"},
        // x86_pkg_temp comes before the first zone (acpitz, 27.8).
        {"first temperature", ServerConn::finished, {busy1}, {}, {}, false, "62.0°C | 123 days, 4:05"},
        {"preferred sensor",
         ServerConn::finished,
         {busy1},
         {},
         "coretemp-isa-0001",
         false,
         "63.0°C | 123 days, 4:05"},
        {"unknown sensor",
         ServerConn::finished,
         {busy1},
         {},
         "nvme-pci-0100",
         false,
         "62.0°C | 123 days, 4:05"},
        {"custom top right",
         ServerConn::finished,
         {vm},
         {{"server_card_top_right", "one\ntwo\nthree\n"}},
         {},
         false,
         "three | 17 min"},
    };
    // The sensor preference is read from the record, so all records are built first and loaded
    // together, one server per case: case 0 is "s0", case 1 is "s1".
    std::vector<Spi> records;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Spi r = record("s" + std::to_string(i));
        if (cases[i].preferTempDev) {
            r.custom = ServerCustom{};
            r.custom->preferTempDev = cases[i].preferTempDev;
        }
        records.push_back(r);
    }
    load(records);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        ServerStatus st = c.outputs.empty() ? InitStatus::status() : parsed(c.outputs, c.custom);
        if (c.withError) st.err = StatusErr{"connect", "refused"};
        const std::string id = "s" + std::to_string(i);
        set(id, c.conn, st);
        EXPECT_EQ(role(id, "statusText").toStdString(), c.expected) << c.name;
        // hasError follows the status's err, not the connection state: the "failed" case has no
        // err and expects false.
        EXPECT_EQ(model->get(QString::fromStdString(id), "hasError").toBool(), c.withError) << c.name;
    }
}

TEST_F(ServerListModelTest, OneServersChangeRedrawsOnlyItsRow) {
    load({record("a"), record("b"), record("c")});
    // The spies start after load(), so signals from filling the model are not counted.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    set("b", ServerConn::finished, parsed({"linux/linux_status_refresh_1.txt"}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    // dataChanged carries the first and last index of the range; both being row 1 means that "b"
    // alone is redrawn, not its neighbours.
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(ServerListModelTest, NetFigureCyclesFromTheDefaultSpeedThroughTrafficAndConn) {
    load({record("a")});
    set("a", ServerConn::finished,
        parsed({"linux/linux_status_refresh_1.txt", "linux/linux_status_refresh_2.txt"}));
    // A reference into the provider's node, not a copy. It stays good below because only the spi
    // of that node is replaced later.
    const ServerStatus& st = provider->pick("a")->value().status;
    const auto& vals = st.netSpeed.cachedVals();
    struct Step {
        NetViewType type;
        std::string upper, lower;
    };
    // The fourth step repeats the first to show that the cycle wraps round after conn.
    const std::vector<Step> steps = {
        {NetViewType::speed, "↓:\n" + vals.speedIn, "↑:\n" + vals.speedOut},
        {NetViewType::traffic, "↓:\n" + vals.sizeIn, "↑:\n" + vals.sizeOut},
        {NetViewType::conn, "Connection:\n" + std::to_string(st.conn.activeOpens),
         "Failure:\n" + std::to_string(st.conn.estabResets)},
        {NetViewType::speed, "↓:\n" + vals.speedIn, "↑:\n" + vals.speedOut},
    };
    EXPECT_NE(vals.speedIn, "0kb/s"); // two real refreshes: a real rate
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(model->get("a", "netView").toInt(), static_cast<int>(steps[i].type)) << i;
        EXPECT_EQ(role("a", "netUpper").toStdString(), steps[i].upper) << i;
        EXPECT_EQ(role("a", "netLower").toStdString(), steps[i].lower) << i;
        // The tap comes after the checks, on the last step too. Four taps from speed go traffic,
        // conn, speed, traffic, which is why the device check below reads amounts.
        model->cycleNet("a");
    }
    // A chosen device reads that interface's own counters.
    Spi withDev = provider->pick("a")->value().spi;
    withDev.custom = ServerCustom{};
    withDev.custom->netDev = "lo";
    // No notify() follows, so the figure has to be worked out from the provider's current record
    // when it is read.
    provider->pick("a")->mutableValue().spi = withDev;
    EXPECT_EQ(role("a", "netUpper").toStdString(), "↓:\n" + st.netSpeed.sizeIn("lo")); // traffic now
}

TEST_F(ServerListModelTest, DiskFigureShowsRatesOrAmountsAndTogglesOnTap) {
    load({record("a")});
    set("a", ServerConn::finished,
        parsed({"linux/linux_status_refresh_1.txt", "linux/linux_status_refresh_2.txt"}));
    const ServerStatus& st = provider->pick("a")->value().status;
    // Both are optionals dereferenced below, so a missing one must stop the test here.
    ASSERT_TRUE(st.diskIO.allSpeed);
    ASSERT_TRUE(st.diskUsage);
    EXPECT_EQ(role("a", "diskUpper").toStdString(), "Read:\n" + st.diskIO.allSpeed->first);
    EXPECT_EQ(role("a", "diskLower").toStdString(), "Write:\n" + st.diskIO.allSpeed->second);
    model->toggleDiskIO("a");
    EXPECT_EQ(role("a", "diskUpper").toStdString(),
              "Total:\n" + kb2Str(static_cast<double>(st.diskUsage->size)));
    EXPECT_EQ(role("a", "diskLower").toStdString(),
              "Used:\n" + kb2Str(static_cast<double>(st.diskUsage->used)));
    // The setting decides for cards nobody tapped.
    load({record("b")});
    // Put after load(), so the model must not fix the choice when it is given the setting store.
    // "b" has never been toggled, which leaves the setting to decide.
    Stores::setting().serverTabPreferDiskAmount.put(true);
    set("b", ServerConn::finished, parsed({"linux/linux_status_refresh_1.txt"}));
    EXPECT_EQ(role("b", "diskUpper").left(6), "Total:");
}

TEST_F(ServerListModelTest, TagFilterKeepsOrderAndAnUnknownTagShowsNothing) {
    load({record("a", {"web"}), record("b", {"db"}), record("c", {"web", "db"})});
    // Tags are listed once each in the order first met: "web" from a, "db" from b, nothing new
    // from c. Sorting would give the reverse.
    EXPECT_EQ(model->tags(), (QStringList{"web", "db"}));
    EXPECT_EQ(model->count(), 3);
    model->setSelectedTag("web");
    ASSERT_EQ(model->count(), 2);
    EXPECT_EQ(model->data(model->index(0), ServerListModel::IdRole).toString(), "a");
    EXPECT_EQ(model->data(model->index(1), ServerListModel::IdRole).toString(), "c");
    // A tag no server carries stays in force and hides every row; it does not fall back to the
    // whole list.
    model->setSelectedTag("gone");
    EXPECT_EQ(model->count(), 0);
    // The full-screen pager shows every server whatever the tag.
    model->setIgnoreTag(true);
    EXPECT_EQ(model->count(), 3);
    // Switched off before the tag is cleared, so the count of 3 below comes from the empty tag
    // meaning no filter.
    model->setIgnoreTag(false);
    model->setSelectedTag("");
    EXPECT_EQ(model->count(), 3);
}

// The column count follows the width and is 1 even at width 0. Servers are dealt in turn: with two
// columns, rows 0, 2 and 4 go left as 1, 3, 5, and rows 1 and 3 go right as 2, 4.
TEST_F(ServerListModelTest, ColumnsDealTheListAcross) {
    load({record("1"), record("2"), record("3"), record("4"), record("5")});
    EXPECT_EQ(ServerListModel::columnsFor(700), 2);
    EXPECT_EQ(ServerListModel::columnsFor(329), 1);
    EXPECT_EQ(ServerListModel::columnsFor(0), 1);
    EXPECT_EQ(ServerListModel::columnsFor(1400), 4);
    const std::vector<QStringList> expected = {{"1", "3", "5"}, {"2", "4"}};
    for (int c = 0; c < 2; ++c) {
        ui::ServerColumnModel column;
        column.setSourceModel(model.get());
        column.setColumns(ServerListModel::columnsFor(700));
        column.setColumn(c);
        QStringList ids;
        for (int r = 0; r < column.rowCount(); ++r)
            ids << column.data(column.index(r, 0), ServerListModel::IdRole).toString();
        EXPECT_EQ(ids, expected[static_cast<std::size_t>(c)]) << c;
    }
}

// Any state tested but finished gives 23, whatever the other flags. A finished card is 108, plus
// 27 with the function row, so 135; flipped it is 99 and the row adds nothing. A factor other than
// 1.0, tried as 1.2 and 0.9, gives no fixed height.
TEST(ServerCardTextTest, CardHeights) {
    struct Case {
        ServerConn conn;
        bool flip, funcs;
        double factor;
        std::optional<int> height;
    };
    const Case cases[] = {
        {ServerConn::failed, false, false, 1.0, 23},
        {ServerConn::connecting, true, true, 1.0, 23},
        {ServerConn::disconnected, false, false, 1.0, 23},
        {ServerConn::finished, true, false, 1.0, 99},
        {ServerConn::finished, false, false, 1.0, 108},
        {ServerConn::finished, false, true, 1.0, 135},
        {ServerConn::finished, true, true, 1.0, 99},
        {ServerConn::finished, false, false, 1.2, std::nullopt},
        {ServerConn::failed, false, false, 0.9, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardText::cardHeight(c.conn, c.flip, c.funcs, c.factor), c.height)
            << serverConnName(c.conn) << c.flip << c.funcs << c.factor;
}

TEST(ServerCardTextTest, ErrorBodyHoldsAdviceAndMessageAsMarkdown) {
    // Echoes the key it is asked for, so the expected text shows which advice was looked up:
    // "auth" asks for authFailTip. The other two kinds take the fallback text, and an empty
    // message is printed as "null".
    auto advice = [](const std::string& key) { return "advice for " + key; };
    EXPECT_EQ(CardText::errorBody(StatusErr{"auth", "Permission denied"}, "Unknown", advice),
              "advice for authFailTip\n\n```sh\nPermission denied\n```");
    EXPECT_EQ(CardText::errorBody(StatusErr{"connect", ""}, "Unknown", advice),
              "Unknown\n\n```sh\nnull\n```");
    EXPECT_EQ(CardText::errorBody(StatusErr{"noSuchKind", "x\ny"}, "Unknown", advice),
              "Unknown\n\n```sh\nx\ny\n```");
}

// The heights match the CardHeights rows for a finished card without functions at factor 1.0: 108
// in front, 99 flipped.
TEST_F(ServerListModelTest, FlipAndTheModelsCardHeight) {
    load({record("a")});
    set("a", ServerConn::finished, parsed({"linux/linux_status_refresh_1.txt"}));
    EXPECT_EQ(model->get("a", "cardHeight").toInt(), 108);
    model->toggleFlip("a");
    EXPECT_TRUE(model->get("a", "flip").toBool());
    EXPECT_EQ(model->get("a", "cardHeight").toInt(), 99);
    // The card's state outlives refreshes.
    set("a", ServerConn::finished, parsed({"linux/linux_status_refresh_2.txt"}));
    EXPECT_TRUE(model->get("a", "flip").toBool());
}

// Past the retry limit the loop only marks the server failed; the card's
// refresh control still tries again.
TEST_F(ServerListModelTest, RefreshControlRetriesPastTheRetryLimit) {
    load({record("a")});
    // Nothing listens on the record's port, so each refresh fails and uses one of the two allowed
    // tries.
    for (int i = 0; i < 2; ++i)
        awaitFuture(provider->refresh(provider->pick("a")->value().spi));
    ASSERT_EQ(provider->pick("a")->value().conn, ServerConn::failed);
    ASSERT_FALSE(ssh::TryLimiter::canTry("a"));
    EXPECT_EQ(role("a", "statusText").toStdString(), "See error");

    // The server is failed both before and after the retry, so the end state proves nothing. Only
    // a connecting state seen on the way shows that a new attempt was made.
    std::vector<ServerConn> seen;
    provider->pick("a")->addListener([&] { seen.push_back(provider->pick("a")->value().conn); });
    // Set up before the action, so an attempt that ends quickly is still counted.
    QSignalSpy ended(provider.get(), &ServerProvider::updateEnded);
    model->stateAction("a");
    ASSERT_TRUE(waitUntil([&] { return ended.count() > 0; }));
    EXPECT_NE(std::find(seen.begin(), seen.end(), ServerConn::connecting), seen.end());
    EXPECT_EQ(provider->pick("a")->value().conn, ServerConn::failed);
}

// The same control that retries a failed server disconnects a finished one. The state is checked
// without waiting, so the change must be made within the call, and the provider must also remember
// that it was done by hand.
TEST_F(ServerListModelTest, StateControlDisconnectsAFinishedServer) {
    load({record("a")});
    set("a", ServerConn::finished, parsed({"linux/linux_status_refresh_1.txt"}));
    model->stateAction("a");
    EXPECT_EQ(provider->pick("a")->value().conn, ServerConn::disconnected);
    EXPECT_TRUE(provider->isManuallyDisconnected("a"));
}

} // namespace
} // namespace corvane::test
