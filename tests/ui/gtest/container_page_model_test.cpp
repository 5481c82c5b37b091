#include "ui/container/container_page_model.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include "../container_stand_in.h"
#include "core/setting/setting_store.h"
#include "fixtures/registry_stores.h"
#include "ui/container/container_view.h"
#include "ui/l10n/translations.h"

namespace corvane::ui {
namespace {

using test::ContainerStandIn;
using test::dockerImg;
using test::dockerPs;

Translations& english() {
    static Translations* texts = [] {
        auto* t = new Translations;
        t->use(QStringLiteral("en"));
        return t;
    }();
    return *texts;
}

// A page model on a stand-in source; `stand` stays usable while the model
// lives.
struct Page {
    test::RegistryStores stores;
    ContainerStandIn* stand = nullptr;
    std::unique_ptr<ContainerPageModel> model;

    explicit Page(std::function<void(ContainerStandIn&)> fill = {}, int interval = 3,
                  bool autoRefresh = true) {
        english();
        Stores::setting().serverStatusUpdateInterval.put(interval);
        Stores::setting().containerAutoRefresh.put(autoRefresh);
        ContainerPageModel::setSourceFactoryForTests(
            [this, fill](const std::string& id, QString* name) -> std::unique_ptr<ContainerSource> {
                auto s = std::make_unique<ContainerStandIn>();
                if (fill) fill(*s);
                stand = s.get();
                *name = QString::fromStdString("web-" + id);
                return s;
            });
        model = std::make_unique<ContainerPageModel>();
        model->setArgs(QStringLiteral("1"));
    }
    ~Page() { ContainerPageModel::setSourceFactoryForTests({}); }
};

std::vector<ContainerPs> containers(int running, int stopped) {
    std::vector<ContainerPs> out;
    for (int i = 0; i < running + stopped; ++i) {
        const std::string n = std::to_string(i);
        out.push_back(dockerPs("c0ffee" + n, "app" + n, "nginx:1.25",
                               i < running ? "Up 2 hours" : "Exited (0) 3 hours ago"));
    }
    return out;
}

std::vector<ContainerImg> images(int n) {
    std::vector<ContainerImg> out;
    for (int i = 0; i < n; ++i)
        out.push_back(dockerImg("nginx", "1.2" + std::to_string(i), "sha256:" + std::to_string(i), "187MB"));
    return out;
}

struct BodyCase {
    const char* name;
    bool error;
    std::optional<int> items;
    std::optional<int> images;
    bool commandRunning;
    QString body;
    QStringList cards;
};

class ContainerBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ContainerBodyTest, BodyAndCardsFollowTheProviderState) {
    const BodyCase& c = GetParam();
    Page page([&](ContainerStandIn& s) {
        if (c.error) s.err = ContainerErr(ContainerErrType::notInstalled);
        if (c.items) s.ps = containers(*c.items, 0);
        if (c.images) s.imgs = images(*c.images);
        if (c.commandRunning) s.log = "Pulling from library/nginx\n";
    });
    EXPECT_EQ(page.model->body(), c.body);
    if (c.body == "cards") {
        EXPECT_EQ(page.model->cards(), c.cards);
    }
}

const QStringList tail = {"prune", "settings"};
INSTANTIATE_TEST_SUITE_P(
    States, ContainerBodyTest,
    ::testing::Values(BodyCase{"errorWithoutList", true, std::nullopt, std::nullopt, false, "error", {}},
                      BodyCase{"nothingYet", false, std::nullopt, std::nullopt, false, "loading", {}},
                      BodyCase{"imagesMissing", false, 2, std::nullopt, false, "loading", {}},
                      BodyCase{"errorWithList", true, 2, 1, false, "cards",
                               QStringList{"engine", "containers", "images"} + tail},
                      BodyCase{"bothEmpty", false, 0, 0, false, "cards",
                               QStringList{"engine", "containers", "images", "empty"} + tail},
                      BodyCase{"commandRunning", false, 0, 0, true, "cards",
                               QStringList{"runLog", "engine", "containers", "images"} + tail}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerViewTest, SubtitlesCountRunningStoppedAndImages) {
    english();
    EXPECT_EQ(container::containersSubtitle(3, 0), "3 container running.");
    EXPECT_EQ(container::containersSubtitle(0, 0), "0 container running.");
    EXPECT_EQ(container::containersSubtitle(2, 1), "2 running, 1 container stopped.");
    EXPECT_EQ(container::imagesSubtitle(5), "5 images");

    Page page([](ContainerStandIn& s) {
        s.ps = containers(4, 2);
        s.imgs = images(2);
    });
    EXPECT_EQ(page.model->containersSubtitle(), "4 running, 2 container stopped.");
    EXPECT_EQ(page.model->imagesSubtitle(), "2 images");
}

TEST(ContainerViewTest, CardsStartOpenBelowTheirLimits) {
    EXPECT_TRUE(container::containersStartOpen(6));
    EXPECT_FALSE(container::containersStartOpen(7));
    EXPECT_TRUE(container::imagesStartOpen(3));
    EXPECT_FALSE(container::imagesStartOpen(4));
}

TEST(ContainerViewTest, MenuOffersWhatTheStateAllows) {
    english();
    auto keys = [](bool running) {
        QStringList out;
        for (const QVariant& e : ContainerPageModel::menu(running))
            out << e.toMap().value("key").toString();
        return out;
    };
    EXPECT_EQ(keys(true), (QStringList{"stop", "restart", "rm", "logs", "terminal"}));
    EXPECT_EQ(keys(false), (QStringList{"start", "rm", "logs"}));
    EXPECT_EQ(ContainerPageModel::menu(false).front().toMap().value("text").toString(), "Start");
}

TEST(ContainerViewTest, RowTexts) {
    english();
    struct ImgCase {
        std::optional<std::string> repo;
        std::optional<std::string> tag;
        std::optional<std::string> size;
        QString title;
        QString subtitle;
    };
    const ImgCase cases[] = {
        {"nginx", "latest", "187MB", "nginx", "latest - 187MB"},
        {"ghcr.io/home-assistant/home-assistant", "stable", "1.9GB", "home-assistant",
         "ghcr.io/home-assistant - stable - 1.9GB"},
        {"localhost/corvane-test", "latest", "1.5 KB", "corvane-test", "localhost - latest - 1.5 KB"},
        {std::nullopt, std::nullopt, std::nullopt, "Unknown", "Unknown - Unknown"},
    };
    for (const ImgCase& c : cases) {
        ContainerImg img;
        img.repository = c.repo;
        img.tag = c.tag;
        img.size = c.size;
        EXPECT_EQ(container::imageTitle(img), c.title);
        EXPECT_EQ(container::imageSubtitle(img), c.subtitle);
    }

    ContainerPs podman;
    podman.kind = ContainerType::podman;
    podman.image = "docker.io/library/alpine:3.19";
    podman.running = true;
    EXPECT_EQ(container::containerDetail(podman), "docker.io/library/alpine:3.19 - Running");
    podman.running = false;
    EXPECT_EQ(container::containerDetail(podman), "docker.io/library/alpine:3.19 - Stopped");
    EXPECT_EQ(container::containerDetail(dockerPs("ab12", "db", "postgres:16", "Exited (0) 3 hours ago")),
              "postgres:16 - Exited (0) 3 hours ago");
    EXPECT_EQ(container::errorText(ContainerErr(ContainerErrType::notInstalled)),
              "ContainerErr<NotInstalled>: null");
}

TEST(ContainerPageModelTest, ActionsReachTheProviderWithTheContainerId) {
    Page page([](ContainerStandIn& s) {
        s.ps = containers(1, 1);
        s.imgs = images(1);
    });
    ContainerPageModel& m = *page.model;
    EXPECT_EQ(m.serverName(), "web-1");
    m.act("start", "c0ffee1");
    m.act("stop", "c0ffee0");
    m.act("restart", "c0ffee0");
    m.act("start", ""); // no id: a note, no command
    m.remove("c0ffee1", false);
    m.remove("c0ffee0", true);
    m.removeImage("sha256:0");
    for (const char* key : {"images", "containers", "volumes", "system"})
        m.prune(key);
    m.runContainer(" alpine:3.19 ", " box ", " -p 2222:22 ");
    m.setHost("  unix:///run/user/1000/docker.sock \n");
    QCoreApplication::processEvents();
    EXPECT_EQ(page.stand->calls,
              (QStringList{"start c0ffee1", "stop c0ffee0", "restart c0ffee0", "rm c0ffee1", "rm -f c0ffee0",
                           "rmi sha256:0", "prune images", "prune containers", "prune volumes",
                           "prune system", "run -itd --name box -p 2222:22 alpine:3.19",
                           "host unix:///run/user/1000/docker.sock"}));
}

TEST(ContainerPageModelTest, RunPreviewIsTheExactCommandWithExtraArgumentsAsTyped) {
    Page page;
    EXPECT_EQ(
        page.model->runCommand(" alpine:3.19", "my box", "-p 2222:22 -v ~/.x/:/x"),
        "export LANG=en_US.UTF-8 && docker run -itd --name 'my box' -p 2222:22 -v ~/.x/:/x alpine:3.19");
    EXPECT_EQ(page.model->runCommand("alpine", "", ""), "export LANG=en_US.UTF-8 && docker run -itd alpine");
    EXPECT_EQ(page.model->runCommand("  ", "x", ""), "");
}

TEST(ContainerPageModelTest, TerminalCommandsAndPruneQuestions) {
    Page page([](ContainerStandIn& s) { s.kind = ContainerType::podman; });
    EXPECT_EQ(page.model->terminalCommand("logs", "ab12"), "podman logs -f --tail 100 ab12");
    EXPECT_EQ(page.model->terminalCommand("terminal", "ab12"), "podman exec -it ab12 sh");
    EXPECT_EQ(page.model->terminalCommand("logs", ""), "");
    EXPECT_EQ(page.model->pruneQuestion("volumes"), "Prune Volumes. Continue?");
    EXPECT_EQ(page.model->pruneQuestion("system"),
              "This will remove all unused data, including images, containers, volumes, and networks.");
    EXPECT_EQ(page.model->pruneLabel("images"), "Images");
}

TEST(ContainerPageModelTest, SwitchingTheEngineClearsTheListsAndShowsProgress) {
    Page page([](ContainerStandIn& s) {
        s.ps = containers(1, 0);
        s.imgs = images(1);
        s.ver = "24.0.7";
    });
    EXPECT_EQ(page.model->body(), "cards");
    EXPECT_EQ(page.model->engineLabel(), "Docker");
    EXPECT_EQ(page.model->otherEngineLabel(), "Podman");
    EXPECT_EQ(page.model->version(), "24.0.7");
    page.model->switchEngine();
    EXPECT_EQ(page.stand->calls, QStringList{"type podman"});
    EXPECT_EQ(page.model->body(), "loading");
    EXPECT_EQ(page.model->engine(), "podman");
    EXPECT_EQ(page.model->version(), "Unknown");
    EXPECT_EQ(page.model->containers()->count(), 0);
}

TEST(ContainerPageModelTest, ARefreshWithTheSameContainersChangesRowsInPlace) {
    Page page([](ContainerStandIn& s) {
        s.ps = containers(2, 0);
        s.imgs = images(1);
    });
    ContainerListModel* list = page.model->containers();
    int layouts = 0;
    QObject::connect(page.model.get(), &ContainerPageModel::layoutChanged, [&] { ++layouts; });
    int resets = 0;
    QList<int> changedRows;
    QObject::connect(list, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(list, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& a, const QModelIndex&) { changedRows << a.row(); });
    (*page.stand->ps)[1].cpu = "12.50%";
    page.stand->notify();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changedRows, QList<int>{1});
    EXPECT_EQ(list->data(list->index(1), ContainerListModel::CpuRole).toString(), "12.50%");
    EXPECT_EQ(layouts, 0); // the same cards: none is made anew
    page.stand->log = "";
    page.stand->notify();
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(page.model->cards().front(), "runLog");
    page.stand->ps->pop_back();
    page.stand->notify();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(list->count(), 1);
}

TEST(ContainerPageModelTest, AutomaticRefreshFollowsTheSettingsAndNeverSpinsAtZero) {
    struct Case {
        int interval;
        bool autoOn;
        bool active;
    };
    for (const Case& c : {Case{3, true, true}, Case{0, true, false}, Case{5, false, false}}) {
        Page page({}, c.interval, c.autoOn);
        EXPECT_EQ(page.model->autoRefreshing(), c.active) << c.interval << " " << c.autoOn;
    }
    Page page({}, 1, true);
    QCoreApplication::processEvents();
    const QDeadlineTimer deadline(3000);
    while (!page.stand->calls.contains("refresh auto") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(page.stand->calls.contains("refresh auto"));
    EXPECT_FALSE(page.stand->calls.contains("refresh"));
}

} // namespace
} // namespace corvane::ui
