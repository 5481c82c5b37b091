/*
 * Tests the model behind the server detail page along with the layout rules, the CPU chart and the
 * QR item used with it. The fixture keeps a busy and a plain server for the whole suite; open()
 * puts a server into the data source, builds a model on that source and selects the server by id.
 * Tests then change the source, width, theme or sorting and read the model's rows back. Row texts
 * are in the language of the suite's shared Translations object, so a test that switches the
 * language has to switch back. The layout and chart tests call their code directly.
 */
#include "../detail_servers.h"
#include "ui/common/qr_code_item.h"
#include "ui/l10n/translations.h"
#include "ui/server_detail/cpu_history_chart.h"
#include "ui/server_detail/detail_layout.h"
#include "ui/server_detail/detail_rows.h"
#include "ui/server_detail/server_detail_model.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace corvane::ui {
namespace {

using test::busyDetailServer;
using test::plainDetailServer;

QStringList column(const QVariantList& columns, int i) {
    return columns.at(i).toStringList();
}

// The sample servers are built once and shared, so a test that needs a variation changes a copy.
// The source is new for each test, since gtest creates a new fixture object every time.
class ServerDetailModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The rows carry their texts in the current language.
        texts_ = new Translations;
        texts_->use(QStringLiteral("en"));
        busy_ = new Server(busyDetailServer());
        plain_ = new Server(plainDetailServer());
    }
    static void TearDownTestSuite() {
        delete busy_;
        delete plain_;
        delete texts_;
    }

    // The model keeps working with this fixture's source, so a later put() reaches a model that is
    // already open. Tests that change the settings do so before calling this.
    std::unique_ptr<ServerDetailModel> open(const Server& server) {
        source.put(server);
        auto model = std::make_unique<ServerDetailModel>(&source);
        model->setServerId(QString::fromStdString(server.spi.id));
        return model;
    }

    static inline Translations* texts_ = nullptr;
    static inline Server* busy_ = nullptr;
    static inline Server* plain_ = nullptr;
    FixedDetailSource source;
};

TEST_F(ServerDetailModelTest, UnknownNamesInTheOrderAreDroppedAndTheStoredOrderKept) {
    // Six names leave three cards: bogus and the empty name match nothing, and the second cpu is a
    // repeat. about stays last because the stored order beats the usual one.
    source.mutableSettings().cardOrder = {"net", "bogus", "cpu", "", "about", "cpu"};
    auto model = open(*busy_);
    EXPECT_EQ(model->cards(), (QStringList{"net", "cpu", "about"}));
}

TEST_F(ServerDetailModelTest, CardsWithoutDataAreLeftOut) {
    auto plain = open(*plain_);
    EXPECT_EQ(plain->cards(), (QStringList{"about", "cpu", "mem", "disk", "net"}));

    // The pve card depends on configuration and not on measured data: an address in the custom
    // settings is enough. It makes 13 cards of the busy server's usual 12.
    Server withPve = *busy_;
    withPve.spi.custom = ServerCustom{};
    withPve.spi.custom->pveAddr = "https://127.0.0.1:8006";
    auto busy = open(withPve);
    EXPECT_EQ(busy->cards(), (QStringList{"about", "cpu", "mem", "swap", "gpu", "disk", "smart", "net",
                                          "sensor", "temp", "battery", "pve", "custom"}));
    EXPECT_TRUE(busy->pveAvailable());
}

TEST_F(ServerDetailModelTest, AboutCardFoldsOnAPhoneWithMoreThanThreeEntries) {
    auto model = open(*plain_);
    model->setWidth(320);
    // Three entries are the most that start unfolded at this width; the one added below tips the
    // card over.
    ASSERT_EQ(model->about()->count(), 3) << "sys, uptime and host of the capture";
    EXPECT_TRUE(model->startsUnfolded(model->about()->count()));

    Server more = *plain_;
    more.status.more[StatusCmdType::disk] = "vda";
    // The copy has the same id, so it replaces the stored server and the open model shows the new
    // entry.
    source.put(more);
    ASSERT_EQ(model->about()->count(), 4);
    EXPECT_FALSE(model->startsUnfolded(model->about()->count()));
    // In the order of the status commands: sys, uptime, disk, host.
    EXPECT_EQ(model->about()->get(2).value("label").toString(), QStringLiteral("Disk"));
    EXPECT_EQ(model->about()->get(2).value("value").toString(), QStringLiteral("vda"));
}

struct FoldCase {
    bool collapse;
    double width;
    int entries;
    int limit;
    bool unfolded;
};

TEST(DetailLayout, FoldingRule) {
    // Folding needs collapse to be on and a width of at most 330: 40 entries fold at 330 but not
    // at 331. Within that width a card starts unfolded with 1 to limit entries, so 3 pass a limit
    // of 3 but not one of 2, and an empty card counts as folded. With collapse off even an empty
    // card starts unfolded.
    const FoldCase cases[] = {
        {true, 320, 4, 3, false},  {true, 320, 3, 3, true},   {true, 320, 1, 3, true},
        {true, 320, 0, 3, false},  {true, 320, 3, 2, false},  {true, 331, 40, 3, true},
        {true, 330, 40, 3, false}, {false, 320, 40, 3, true}, {false, 320, 0, 3, true},
    };
    for (const FoldCase& c : cases)
        EXPECT_EQ(detail::startsUnfolded(c.collapse, c.width, c.entries, c.limit), c.unfolded)
            << c.collapse << " " << c.width << " " << c.entries << " " << c.limit;
}

TEST(DetailLayout, CpuBarsOneOrTwoPerRow) {
    // The count includes the aggregate entry at index 0, so 8 means cores 1 to 7, and a count of 1
    // or less leaves no bars. These get a row each, while counts of 10 and 17 give two bars per
    // row.
    EXPECT_EQ(detail::cpuBarRows(8), (std::vector<std::vector<int>>{{1}, {2}, {3}, {4}, {5}, {6}, {7}}));
    const auto seventeen = detail::cpuBarRows(17);
    ASSERT_EQ(seventeen.size(), 8u);
    EXPECT_EQ(seventeen.front(), (std::vector<int>{1, 2}));
    EXPECT_EQ(seventeen.back(), (std::vector<int>{15, 16}));
    // Nine cores in pairs leave the ninth alone in the last row.
    EXPECT_EQ(detail::cpuBarRows(10).back(), (std::vector<int>{9}));
    EXPECT_TRUE(detail::cpuBarRows(1).empty());
    EXPECT_TRUE(detail::cpuBarRows(-5).empty());
}

TEST_F(ServerDetailModelTest, CpuOfTheBusyServer) {
    auto model = open(*busy_);
    ASSERT_EQ(busy_->status.cpu.coresCount, 65) << "the aggregate line and 64 cores";
    // The 64 cores, two to a row, make 32 rows. Their numbers start at 1 because 0 is the
    // aggregate.
    ASSERT_EQ(model->cpuBars()->count(), 32);
    const QVariantList first = model->cpuBars()->get(0).value("cores").toList();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].toMap().value("core").toInt(), 1);
    EXPECT_EQ(first[1].toMap().value("core").toInt(), 2);
    const double used = busy_->status.cpu.usedPercent(0);
    // The cast cuts the fraction off instead of rounding, so 57.9 would be shown as 57.
    EXPECT_EQ(model->cpuUsed(), static_cast<int>(used));
    const QVariantList figures = model->cpuFigures();
    ASSERT_EQ(figures.size(), 4);
    EXPECT_EQ(figures[3].toMap().value("label").toString(), QStringLiteral("io"));
    ASSERT_EQ(model->cpuBrands()->count(), 1);
    EXPECT_EQ(model->cpuBrands()->get(0).value("count").toString(), QStringLiteral("x 64"));
    EXPECT_FALSE(model->cpuSeries().isEmpty());
}

TEST(DetailLayout, CpuBrandCleanup) {
    // A leading vendor word, Intel(R) or AMD, is dropped, and so is the "with Radeon Graphics"
    // ending. The fourth case shows that a later Intel(R) stays, and the last that a name without
    // these parts is left alone.
    const std::pair<const char*, const char*> cases[] = {
        {"Intel(R) Xeon(R) Gold 6338 CPU @ 2.00GHz", "Xeon(R) Gold 6338 CPU @ 2.00GHz"},
        {"AMD Ryzen 7 5800U with Radeon Graphics", "Ryzen 7 5800U"},
        {"AMD EPYC 7763 64-Core Processor", "EPYC 7763 64-Core Processor"},
        {"Intel(R) Core(TM) i7 Intel(R)", "Core(TM) i7 Intel(R)"},
        {"Apple M2", "Apple M2"},
    };
    for (const auto& [in, want] : cases)
        EXPECT_EQ(detail::cleanCpuBrand(in), want) << in;
}

TEST_F(ServerDetailModelTest, PartitionsFollowTheirDiskIndented) {
    auto model = open(*busy_);
    const auto& rows = model->disks()->rows();
    int at = -1;
    // Partition titles begin with the disk's name too, so the first match has to be the disk
    // itself; its depth of 0 is checked below.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].value("title").toString().startsWith("/dev/nvme0n1")) {
            at = i;
            break;
        }
    ASSERT_GE(at, 0);
    // Both partition rows must exist before they are indexed.
    ASSERT_LT(at + 2, rows.size());
    EXPECT_EQ(rows[at].value("depth").toInt(), 0);
    EXPECT_EQ(rows[at + 1].value("depth").toInt(), 1);
    EXPECT_TRUE(rows[at + 1].value("title").toString().startsWith("/dev/nvme0n1p1"));
    EXPECT_EQ(rows[at + 2].value("depth").toInt(), 1);
    EXPECT_TRUE(rows[at + 2].value("title").toString().startsWith("/dev/nvme0n1p2"));
    // Whatever follows the second partition must be a new top-level row, so the disk has no third
    // one. If the list ends there, nothing is left to check.
    if (at + 3 < rows.size()) {
        EXPECT_EQ(rows[at + 3].value("depth").toInt(), 0);
    }
    // The mounted root partition carries its mount and rates of both refreshes.
    EXPECT_TRUE(rows[at + 2].value("title").toString().endsWith(" (/)"))
        << rows[at + 2].value("title").toString().toStdString();
    EXPECT_TRUE(rows[at].value("io").toString().startsWith("Read "))
        << rows[at].value("io").toString().toStdString();
    EXPECT_TRUE(rows[at + 2].value("used").toString().startsWith("Used "));
}

TEST_F(ServerDetailModelTest, NetSortCyclesDeviceTransRecv) {
    auto model = open(*busy_);
    const NetSpeed& net = busy_->status.netSpeed;
    // Reads the rows anew at each call, so the result reflects the sorting in force at that
    // moment.
    auto devices = [&] {
        QStringList out;
        for (const auto& row : model->nets()->rows())
            out << row.value("device").toString();
        return out;
    };
    ASSERT_GE(model->nets()->count(), 3);
    EXPECT_EQ(model->netSort(), QStringLiteral("device"));
    QStringList byName = devices();
    QStringList sorted = byName;
    // Sorting by device runs from the highest name to the lowest, so eth1 would stand before eth0.
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(byName, sorted);

    QSignalSpy spy(model.get(), &ServerDetailModel::netSortChanged);
    // The flag picks the rate to compare: outgoing for trans, incoming for recv.
    const std::pair<const char*, bool> steps[] = {{"trans", true}, {"recv", false}};
    for (const auto& [name, out] : steps) {
        model->cycleNetSort();
        EXPECT_EQ(model->netSort(), QString::fromLatin1(name));
        const QStringList order = devices();
        ASSERT_EQ(order.size(), byName.size());
        for (int i = 1; i < order.size(); ++i) {
            const auto rate = [&](const QString& d) {
                // A device without a rate counts as -1 and so belongs behind one whose rate is 0.
                return (out ? net.rateOut(d.toStdString()) : net.rateIn(d.toStdString())).value_or(-1);
            };
            // Equal rates may stand in either order, hence "greater or equal".
            EXPECT_GE(rate(order[i - 1]), rate(order[i])) << name << " " << i;
        }
        // The sample's rates must order the devices differently from their names, or the test
        // couldn't tell whether sorting took place.
        EXPECT_NE(order, byName) << name;
    }
    model->cycleNetSort();
    EXPECT_EQ(model->netSort(), QStringLiteral("device"));
    EXPECT_EQ(devices(), byName);
    // One signal for each of the three steps, including the one back to device.
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(ServerDetailModelTest, LogoAddressFollowsTheTheme) {
    Server s = *busy_;
    s.spi.custom = ServerCustom{};
    // {DIST} is filled with the distribution and {BRIGHT} with dark or light. Changing the theme
    // on an open model must change the address.
    s.spi.custom->logoUrl = "https://logos.example/{DIST}_{BRIGHT}.png";
    auto model = open(s);
    model->setDark(true);
    EXPECT_EQ(model->logoUrl(), QStringLiteral("https://logos.example/debian_dark.png"));
    model->setDark(false);
    EXPECT_EQ(model->logoUrl(), QStringLiteral("https://logos.example/debian_light.png"));

    // The address from the settings is used for the plain server, with the same placeholders; an
    // address of the server's own was used above.
    source.mutableSettings().serverLogoUrl = "https://all.example/{BRIGHT}.svg";
    auto fromSetting = open(*plain_);
    fromSetting->setDark(true);
    EXPECT_EQ(fromSetting->logoUrl(), QStringLiteral("https://all.example/dark.svg"));
}

TEST(DetailLayout, ColumnsAndTheirRuns) {
    // The second column appears at 694, which is 347 for each. At that rate 1400 holds four
    // columns and 9000 would hold 25, but the answer of 10 shows an upper bound. Even a width of 0
    // gives one column.
    const std::pair<double, int> widths[] = {{0, 1}, {390, 1}, {693, 1}, {694, 2}, {1400, 4}, {9000, 10}};
    for (const auto& [width, columns] : widths)
        EXPECT_EQ(detail::columnCount(width), columns) << width;
    // 13 cards over 4 columns are 3 each with one left over, which goes to the first column. With
    // fewer cards than columns the last runs are 0, so the result still has an entry for each
    // column.
    EXPECT_EQ(detail::columnRuns(13, 4), (std::vector<int>{4, 3, 3, 3}));
    EXPECT_EQ(detail::columnRuns(2, 4), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(detail::columnRuns(12, 4), (std::vector<int>{3, 3, 3, 3}));
}

TEST_F(ServerDetailModelTest, CardsAreDealtInContiguousRuns) {
    auto model = open(*busy_);
    model->setWidth(1400);
    ASSERT_EQ(model->columns(), 4);
    const QVariantList columns = model->columnCards();
    ASSERT_EQ(columns.size(), 4);
    // 12 cards (no PVE): 3 each; in order.
    EXPECT_EQ(column(columns, 0), (QStringList{"about", "cpu", "mem"}));
    EXPECT_EQ(column(columns, 3), (QStringList{"temp", "battery", "custom"}));
    // A new width deals the cards again: at 390 there is a single column, holding the full list in
    // order.
    model->setWidth(390);
    EXPECT_EQ(column(model->columnCards(), 0), model->cards());
}

TEST_F(ServerDetailModelTest, FollowsTheNodeAndShowsEmptyWhenTheServerGoes) {
    auto model = open(*plain_);
    QSignalSpy changed(model.get(), &ServerDetailModel::changed);
    Server renamed = *plain_;
    renamed.spi.name = "vm-renamed";
    source.put(renamed);
    // The number of signals for one update is left open; at least one is needed for the page to
    // redraw.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(model->name(), QStringLiteral("vm-renamed"));
    // After removal the getters must return empty values, not the last ones known.
    source.remove(plain_->spi.id);
    EXPECT_FALSE(model->exists());
    EXPECT_TRUE(model->cards().isEmpty());
    EXPECT_EQ(model->disks()->count(), 0);
    EXPECT_TRUE(model->name().isEmpty());
}

TEST_F(ServerDetailModelTest, SmartRowsAndTheirDialogText) {
    auto model = open(*busy_);
    ASSERT_EQ(model->smart()->count(), 8) << "four NVMe and four ATA disks";
    bool sawAta = false;
    for (const auto& row : model->smart()->rows()) {
        EXPECT_TRUE(row.value("verdict") == "PASS" || row.value("verdict") == "FAIL");
        const QString text = row.value("dialogText").toString();
        EXPECT_TRUE(text.startsWith("- Model: ")) << text.toStdString();
        EXPECT_TRUE(text.contains("\n\n- ")) << text.toStdString();
        EXPECT_FALSE(text.contains("\n- ") && !text.contains("\n\n- "));
        // This reading comes from an ATA attribute that NVMe disks don't have, so it is enough
        // that one row contains it.
        if (text.contains("Reallocated Sector Ct: ")) sawAta = true;
    }
    EXPECT_TRUE(sawAta);
    // A disk without readings gives an empty text, not a list of labels without values.
    EXPECT_TRUE(detail::smartDialogText(DiskSmart{}).isEmpty());
}

TEST_F(ServerDetailModelTest, GpuSensorTemperatureBatteryAndCustomRows) {
    auto model = open(*busy_);
    ASSERT_EQ(model->gpus()->count(), 4);
    const QVariantMap gpu = model->gpus()->get(0);
    EXPECT_EQ(gpu.value("vendor").toString(), QStringLiteral("nvidia"));
    EXPECT_TRUE(gpu.value("temp").toString().endsWith(" °C"));
    EXPECT_TRUE(gpu.value("lines").toStringList().at(0).contains(" - FAN "));
    // The loops below check nothing if no GPU has a process; the flag makes that a failure.
    bool processes = false;
    for (const auto& row : model->gpus()->rows())
        for (const QVariant& p : row.value("processes").toList()) {
            processes = true;
            EXPECT_TRUE(p.toMap().value("text").toString().startsWith("PID: "));
            EXPECT_TRUE(p.toMap().value("detail").toString().startsWith("Memory: "));
        }
    EXPECT_TRUE(processes);

    ASSERT_EQ(model->sensors()->count(), 2);
    EXPECT_TRUE(model->sensors()->get(0).value("markdown").toString().contains("| Name | Content |"));
    // The two packages report under one name and share a row, so three readings make two rows.
    ASSERT_EQ(model->temps()->count(), 2) << "x86_pkg_temp twice (two packages) and acpitz";
    EXPECT_TRUE(model->temps()->get(0).value("value").toString().endsWith("°C"));
    ASSERT_EQ(model->batteries()->count(), 1);
    EXPECT_TRUE(model->batteries()->get(0).value("percent").toString().endsWith("%"));

    const auto& custom = model->customs()->rows();
    ASSERT_EQ(custom.size(), 3);
    EXPECT_EQ(custom[0].value("name").toString(), QStringLiteral("load"));
    EXPECT_FALSE(custom[0].value("multiline").toBool());
    EXPECT_EQ(custom[1].value("output").toString(), QStringLiteral("Linux"));
    EXPECT_TRUE(custom[2].value("multiline").toBool());
}

TEST_F(ServerDetailModelTest, ShareJsonCarriesNoSecret) {
    Server s = *plain_;
    // Both values are set on the copy first, so their absence from the JSON shows that they were
    // left out. The name must still be there, which rules out an empty record.
    s.spi.pwd = "Kx7-login-secret";
    s.spi.wolCfg = WakeOnLanCfg{"00:11:22:33:44:55", "127.0.0.255", "aa-bb-cc-dd-ee-ff"};
    auto model = open(s);
    const QString json = model->shareJson();
    EXPECT_FALSE(json.contains("Kx7-login-secret"));
    EXPECT_FALSE(json.contains("aa-bb-cc-dd-ee-ff"));
    EXPECT_EQ(nlohmann::json::parse(json.toStdString())["name"], "vm");
}

// An SSD with every reading the SMART texts show.
DiskSmart wornSsd() {
    DiskSmart d;
    d.device = "/dev/sda";
    // Leads to the verdict FAIL in the language test.
    d.healthy = false;
    d.model = "Samsung SSD 870 EVO 1TB";
    d.serial = "S6PUNX0R";
    d.temperature = 38;
    d.powerOnHours = 5000;
    d.powerCycleCount = 12;
    // Files the attribute under its name, which also goes into the entry itself. Raw values are
    // JSON, so they may be numbers or other kinds of data.
    auto attr = [&](const char* name, nlohmann::json raw) {
        SmartAttribute a;
        a.name = name;
        a.rawValue = std::move(raw);
        d.smartAttributes[name] = a;
    };
    attr("SSD_Life_Left", 97);
    attr("Lifetime_Writes_GiB", 1200);
    attr("Lifetime_Reads_GiB", 900);
    attr("Average_Erase_Count", 31);
    attr("Unsafe_Shutdown_Count", 4);
    // A raw value of 0 is still a reading: the dialog text must show it and not drop it as
    // missing.
    attr("Reallocated_Sector_Ct", 0);
    return d;
}

// One language with its expected texts. The fields ending in Start, processText and battery are
// compared as beginnings, because live figures may follow; the others must match in full.
struct LanguageCase {
    const char* table;
    QStringList cpuLabels;
    const char* memTotalStart;
    const char* smartSummary;
    const char* smartDialog;
    const char* verdict;
    const char* processText;
    const char* processDetailStart;
    const char* battery;
    const char* netSort;
};

// The fixed labels of the cards read in the chosen language; the English
// texts stay as they always were.
TEST_F(ServerDetailModelTest, CardTextsFollowTheLanguage) {
    // The German texts differ in more than words: the percent sign has a space before it, and the
    // dialog writes "38.0 °C" where the summary writes "38.0°C". Reallocated Sector Ct is the same
    // in both, as it follows the attribute's name with spaces for underscores.
    const LanguageCase cases[] = {
        {"en",
         {"user", "idle", "sys", "io"},
         "of ",
         "Samsung SSD 870 EVO 1TB | 38.0°C | 5000 Hours | Life left: 97%",
         "- Model: Samsung SSD 870 EVO 1TB\n\n- Serial: S6PUNX0R\n\n- Temperature: 38.0°C\n\n"
         "- Power On: 5000 Hours\n\n- Power Cycle: 12\n\n- Life Left: 97%\n\n- Lifetime Write: 1200 GiB\n\n"
         "- Lifetime Read: 900 GiB\n\n- Avg. Erase: 31\n\n- Unsafe Shutdown: 4\n\n- Reallocated Sector Ct: 0",
         "FAIL",
         "PID: ",
         "Memory: ",
         "discharging",
         "trans"},
        {"de",
         {"Benutzer", "Leerlauf", "System", "E/A"},
         "von ",
         "Samsung SSD 870 EVO 1TB | 38.0°C | 5000 Stunden | Restlebensdauer: 97 %",
         "- Modell: Samsung SSD 870 EVO 1TB\n\n- Seriennummer: S6PUNX0R\n\n- Temperatur: 38.0 °C\n\n"
         "- Betriebszeit: 5000 Stunden\n\n- Einschaltvorgänge: 12\n\n- Restlebensdauer: 97 %\n\n"
         "- Geschrieben gesamt: 1200 GiB\n\n- Gelesen gesamt: 900 GiB\n\n- Ø Löschvorgänge: 31\n\n"
         "- Unsichere Abschaltungen: 4\n\n- Reallocated Sector Ct: 0",
         "FEHLER",
         "PID: ",
         "Speicher: ",
         "entlädt",
         "Senden"},
    };
    Server busy = *busy_;
    // A single known disk takes the place of the sample's eight, so row 0 has fixed readings for
    // the full comparison.
    busy.status.diskSmart = {wornSsd()};
    for (const LanguageCase& c : cases) {
        // Switched before open(), because rows carry finished texts in the language current when
        // they are built.
        ASSERT_TRUE(texts_->use(QString::fromLatin1(c.table)));
        auto model = open(busy);
        QStringList labels;
        for (const QVariant& f : model->cpuFigures())
            labels << f.toMap().value("label").toString();
        EXPECT_EQ(labels, c.cpuLabels) << c.table;
        EXPECT_TRUE(model->mem().value("total").toString().startsWith(QString::fromUtf8(c.memTotalStart)))
            << c.table;
        const QVariantMap smart = model->smart()->get(0);
        EXPECT_EQ(smart.value("summary").toString(), QString::fromUtf8(c.smartSummary)) << c.table;
        EXPECT_EQ(smart.value("dialogText").toString(), QString::fromUtf8(c.smartDialog)) << c.table;
        EXPECT_EQ(smart.value("verdict").toString(), QString::fromUtf8(c.verdict)) << c.table;
        QVariantMap process;
        // Takes the first process of the first GPU that has one. value(0) of an empty list gives
        // an empty map, so the search goes on with the next GPU.
        for (const auto& gpu : model->gpus()->rows())
            if (process.isEmpty()) process = gpu.value("processes").toList().value(0).toMap();
        EXPECT_TRUE(process.value("text").toString().startsWith(QString::fromUtf8(c.processText))) << c.table;
        EXPECT_TRUE(process.value("detail").toString().startsWith(QString::fromUtf8(c.processDetailStart)))
            << c.table;
        EXPECT_TRUE(
            model->batteries()->get(0).value("detail").toString().startsWith(QString::fromUtf8(c.battery)))
            << c.table;
        model->cycleNetSort();
        // The sort key stays trans in both languages; the label from netSortText() is the part
        // that gets translated.
        EXPECT_EQ(model->netSort(), QStringLiteral("trans")) << c.table;
        EXPECT_EQ(model->netSortText(), QString::fromUtf8(c.netSort)) << c.table;
    }
    // The Translations object is shared, and other tests in the suite compare English texts.
    texts_->use(QStringLiteral("en"));
}

// t is how far the move has come, from 0 for the old line to 1 for the new one.
struct BlendCase {
    const char* what;
    std::vector<CpuHistoryChart::Line> from;
    std::vector<CpuHistoryChart::Line> to;
    double t;
    std::vector<CpuHistoryChart::Line> want;
};

// A refresh that adds a sample (and drops the oldest once the history is
// full) moves every point from where it was drawn; an unrelated history
// replaces the old one at once.
TEST(DetailWidgets, ChartLinesMoveFromTheOldHistoryToTheNew) {
    using L = CpuHistoryChart::Line;
    // Points are paired by their x. A new sample starts at the height of the last old one, so 10
    // rising to 50 is at 10 + 40 * 0.5 = 30 halfway. In the dropped-sample case, 60 falling to 0
    // is at 60 - 60 * 0.25 = 45, and the sample at x 5 is kept until it has left the view. With no
    // x in common the new line appears at once, whatever t is.
    const BlendCase cases[] = {
        {"a second sample rises from the first",
         {L{{0, 10}}},
         {L{{0, 10}, {1, 50}}},
         0.5,
         {L{{0, 10}, {1, 30}}}},
        {"the start is the old line", {L{{0, 10}}}, {L{{0, 10}, {1, 50}}}, 0, {L{{0, 10}, {1, 10}}}},
        {"the end is the new line", {L{{0, 10}}}, {L{{0, 10}, {1, 50}}}, 1, {L{{0, 10}, {1, 50}}}},
        {"a dropped sample stays to slide out",
         {L{{5, 20}, {6, 40}, {7, 60}}},
         {L{{6, 40}, {7, 60}, {8, 0}}},
         0.25,
         {L{{5, 20}, {6, 40}, {7, 60}, {8, 45}}}},
        {"a changed value moves", {L{{0, 10}, {1, 20}}}, {L{{0, 30}, {1, 20}}}, 0.5, {L{{0, 20}, {1, 20}}}},
        {"a history that started over", {L{{40, 10}, {41, 20}}}, {L{{0, 70}}}, 0.5, {L{{0, 70}}}},
        {"a new line", {}, {L{{0, 5}, {1, 6}}}, 0, {L{{0, 5}, {1, 6}}}},
    };
    for (const BlendCase& c : cases)
        EXPECT_EQ(CpuHistoryChart::blend(c.from, c.to, c.t), c.want) << c.what;

    const auto span = CpuHistoryChart::spanOf({L{{5, 20}, {6, 40}, {7, 60}}});
    EXPECT_EQ(span, (CpuHistoryChart::Span{5, 7}));
    // A single sample gets a span one unit wide, as a width of zero would leave nothing to scale
    // by.
    EXPECT_EQ(CpuHistoryChart::spanOf({L{{3, 1}}}), (CpuHistoryChart::Span{3, 4}));
    // Both ends move by the same share, 5 to 5.5 and 7 to 7.5, so the window slides without
    // changing its width.
    EXPECT_EQ(CpuHistoryChart::blend(span, CpuHistoryChart::Span{6, 8}, 0.5),
              (CpuHistoryChart::Span{5.5, 7.5}));
}

// The move takes 150 ms and starts only for a history that continues the one
// on the screen; the same history again changes nothing.
TEST(DetailWidgets, ChartAnimatesEachNewSampleFor150Ms) {
    // The chart takes a list of lines. Wrapping the points in a QVariant keeps them together as
    // one line inside that list.
    auto series = [](std::initializer_list<QPointF> points) {
        QVariantList line;
        for (QPointF p : points)
            line << p;
        return QVariantList{QVariant(line)};
    };
    CpuHistoryChart chart;
    chart.setWidth(300);
    chart.setHeight(137);
    chart.setSeries(series({{0, 10}}));
    EXPECT_EQ(chart.progress(), 1) << "nothing to move from";
    QElapsedTimer clock;
    // Started before the new series is set, so the elapsed time covers the whole move.
    clock.start();
    chart.setSeries(series({{0, 10}, {1, 50}}));
    // No events have been processed since the series was set, so the move still stands at its
    // start.
    EXPECT_EQ(chart.progress(), 0);
    chart.setSeries(series({{0, 10}, {1, 50}}));
    EXPECT_EQ(chart.progress(), 0) << "the same history does not start over";
    // Running the event loop lets the animation advance. The limit of 2000 ms ends the wait if
    // progress never reaches 1.
    while (chart.progress() < 1 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(chart.progress(), 1);
    // Ten milliseconds of slack allow for coarse timers.
    EXPECT_GE(clock.elapsed(), CpuHistoryChart::animationMs - 10);
    EXPECT_EQ(chart.valuesAt(300), QStringLiteral("CPU0: 50.00"));
    // x 0 is part of the history shown, so this counts as a continuation although the sample at x
    // 1 is gone. The 9 in the next series is not, so there is nothing to move from.
    chart.setSeries(series({{0, 80}}));
    EXPECT_EQ(chart.progress(), 0) << "a changed sample moves";
    chart.setSeries(series({{9, 80}}));
    EXPECT_EQ(chart.progress(), 1) << "a history that started over is shown at once";
}

TEST(DetailWidgets, ChartLabelsAndTouchText) {
    // The unit stands on the zero line and is left off at 40.
    EXPECT_EQ(CpuHistoryChart::gridLabel(0), QStringLiteral("0 %"));
    EXPECT_EQ(CpuHistoryChart::gridLabel(40), QStringLiteral("40"));
    CpuHistoryChart chart;
    chart.setWidth(300);
    chart.setHeight(137);
    chart.setSeries({QVariant(QVariantList{QPointF(0, 10.5), QPointF(1, 55.125), QPointF(2, 99)})});
    EXPECT_EQ(chart.valuesAt(0), QStringLiteral("CPU0: 10.50"));
    EXPECT_EQ(chart.valuesAt(300), QStringLiteral("CPU0: 99.00"));
    // The position is measured from the item's left edge, labels included, and this one falls on
    // the middle sample. Its 55.125 is rounded to two places as 55.13.
    EXPECT_EQ(chart.valuesAt(CpuHistoryChart::labelWidth + 148), QStringLiteral("CPU0: 55.13"));
    // With the series cleared there is no sample to report, so the text is empty.
    chart.setSeries({});
    EXPECT_TRUE(chart.valuesAt(10).isEmpty());
}

TEST(DetailWidgets, QrCodeOfARecord) {
    int size = 0;
    const auto small = QrCodeItem::encode("corvane", &size);
    // The smallest QR code has 21 modules a side, and 21 * 21 = 441 entries come back.
    EXPECT_EQ(size, 21);
    EXPECT_EQ(small.size(), 441u);
    // The three finder patterns have dark corners.
    QrCodeItem item;
    item.setText(QString::fromStdString(busyDetailServer().spi.toShareJsonString()));
    ASSERT_GT(item.modules(), 21);
    const int n = item.modules();
    EXPECT_TRUE(item.dark(0, 0) && item.dark(n - 1, 0) && item.dark(0, n - 1));
    // A finder pattern covers modules 0 to 6, and the border around it at 7 is light.
    EXPECT_FALSE(item.dark(7, 7));
    // 8000 bytes are more than the largest QR code holds. The result is empty and the size is set
    // to 0, not left at the earlier 21.
    EXPECT_TRUE(QrCodeItem::encode(QByteArray(8000, 'x'), &size).empty());
    EXPECT_EQ(size, 0);
}

} // namespace
} // namespace corvane::ui
