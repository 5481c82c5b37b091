#include "core/container/container_provider.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "../store/stores_fixture.h"
#include "core/container/container_store.h"
#include "core/setting/setting_store.h"
#include "fixtures/fake_docker_engine.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/ssh_test_support.h"
#include "status/script/shell_quote.h"

// The provider against the real `docker` command line client on a loopback
// sshd, the client talking to FakeDockerEngine on a unix socket.
namespace corvane {
namespace {

using test::awaitFuture;
using test::FakeDockerEngine;
using test::SshdFixture;
using test::SshdTestUser;
using test::waitUntil;

const std::string webId = "3f4e5d6c7b8a" + std::string(52, '1');
const std::string dbId = "9a8b7c6d5e4f" + std::string(52, '2');

std::vector<FakeDockerEngine::Container> twoContainers() {
    return {{webId, "web", "nginx:1.27", "nginx -g 'daemon off;'", 1797560000, true},
            {dbId, "db", "postgres:16", "docker-entrypoint.sh postgres", 1797550000, false}};
}

std::vector<FakeDockerEngine::Image> twoImages() {
    return {{"b1c2d3e4f5a6" + std::string(52, '3'), {"nginx:1.27"}, 191670000, 1797000000},
            {"c1d2e3f4a5b6" + std::string(52, '4'), {"postgres:16"}, 438000000, 1796000000}};
}

class ContainerProviderTest : public test::StoresTest {
public:
    static void SetUpTestSuite() {
        sshd = new SshdFixture();
        if (const std::string docker = test::dockerClient(); !docker.empty())
            sshd->addCommand("docker", docker);
    }
    static void TearDownTestSuite() {
        delete sshd;
        sshd = nullptr;
    }
    static inline SshdFixture* sshd = nullptr;

protected:
    ssh::test::KnownHosts kh;
    QTemporaryDir dir; // reachable by the test users: the socket and markers
    std::unique_ptr<FakeDockerEngine> engine;
    std::shared_ptr<ssh::SSHClient> client;
    std::shared_ptr<ssh::test::ScriptedAsker> asker =
        std::make_shared<ssh::test::ScriptedAsker>(std::deque<std::optional<std::string>>{});

    void SetUp() override {
        test::StoresTest::SetUp();
        if (test::dockerClient().empty()) GTEST_SKIP() << test::noDockerClient;
        ASSERT_TRUE(dir.isValid());
        ::chmod(dir.path().toLocal8Bit().constData(), 0777);
    }
    void TearDown() override {
        if (client) {
            client->close();
            awaitFuture(client->closed());
        }
        engine.reset();
        test::StoresTest::TearDown();
    }

    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    void startEngine(mode_t mode, const std::string& socketDir = "") {
        std::string where = path(socketDir);
        QDir().mkpath(QString::fromStdString(where));
        ::chmod(where.c_str(), 0755);
        engine = std::make_unique<FakeDockerEngine>(where + "/d.sock", mode, twoContainers(), twoImages());
        Stores::container().put("srv", engine->host());
    }

    void connectAs(const SshdTestUser& user) {
        ssh::HopParams h = ssh::test::hop(*sshd, user);
        client = ssh::SSHClient::connect(ssh::test::params(h, kh));
        awaitFuture(client->ready());
    }

    std::unique_ptr<ContainerProvider> provider() {
        ContainerProvider::Deps deps;
        deps.asker = asker;
        deps.refreshAtStart = false;
        return std::make_unique<ContainerProvider>(client, "srv", deps);
    }

    // Whether a file exists in the user's home, where a command's `touch p` lands.
    bool inHome(const SshdTestUser& user, const std::string& name) const {
        return sshd->runAs(user, "if test -e ~/" + name + "; then echo yes; else echo no; fi") == "yes\n";
    }
};

TEST_F(ContainerProviderTest, RefreshReadsEverythingInOneRun) {
    startEngine(0666);
    connectAs(SshdFixture::users().password);
    auto p = provider();
    int changes = 0;
    QObject::connect(p.get(), &ContainerProvider::changed, [&] { ++changes; });
    awaitFuture(p->refresh());

    EXPECT_FALSE(p->isBusy());
    EXPECT_EQ(p->error(), std::nullopt) << p->error()->what();
    EXPECT_EQ(p->sudoNeeded(), false);
    ASSERT_TRUE(p->version().has_value());
    EXPECT_FALSE(p->version()->empty());
    ASSERT_TRUE(p->items().has_value());
    const auto& items = *p->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, "3f4e5d6c7b8a");
    EXPECT_EQ(items[0].name, "web");
    EXPECT_TRUE(items[0].running);
    EXPECT_EQ(items[0].cpu, "25.00%");
    EXPECT_EQ(items[0].mem, "20MiB / 2GiB");
    EXPECT_EQ(items[1].name, "db");
    EXPECT_FALSE(items[1].running);
    EXPECT_EQ(items[1].cpu, std::nullopt); // stopped: no stats line
    ASSERT_TRUE(p->images().has_value());
    EXPECT_EQ(p->images()->size(), 2u);
    EXPECT_GE(changes, 2); // busy, then done
}

TEST_F(ContainerProviderTest, StatsOffLeavesFiguresOut) {
    startEngine(0666);
    connectAs(SshdFixture::users().password);
    Stores::setting().containerParseStat.put(false);
    auto p = provider();
    awaitFuture(p->refresh());
    ASSERT_TRUE(p->items().has_value());
    ASSERT_EQ(p->items()->size(), 2u);
    for (const auto& c : *p->items())
        EXPECT_EQ(c.cpu, std::nullopt);
    for (const auto& r : engine->requests())
        EXPECT_EQ(r.find("/stats"), std::string::npos) << r;
}

TEST_F(ContainerProviderTest, StopStartAndRemove) {
    startEngine(0666);
    connectAs(SshdFixture::users().password);
    auto p = provider();
    awaitFuture(p->refresh());

    bool sawRunLog = false;
    QObject::connect(p.get(), &ContainerProvider::changed, [&] { sawRunLog |= p->runLog().has_value(); });
    EXPECT_EQ(awaitFuture(p->stop("3f4e5d6c7b8a")), std::nullopt);
    EXPECT_TRUE(sawRunLog);
    EXPECT_EQ(p->runLog(), std::nullopt);
    EXPECT_FALSE(engine->containers()[0].running);
    // The command's own refresh follows.
    ASSERT_TRUE(waitUntil([&] { return !p->isBusy() && p->items() && !(*p->items())[0].running; }));

    ASSERT_TRUE(waitUntil([&] { return !p->isBusy(); }));
    EXPECT_EQ(awaitFuture(p->start("web")), std::nullopt);
    EXPECT_TRUE(engine->containers()[0].running);
    // A command's refresh is dropped while another runs; wait for the one that read the start.
    ASSERT_TRUE(waitUntil([&] { return !p->isBusy() && (*p->items())[0].running; }));

    // Docker refuses to remove a running container without force; its words
    // come back.
    auto refused = awaitFuture(p->deleteContainer("web", false));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->type(), ContainerErrType::unknown);
    EXPECT_EQ(refused->detail(),
              "Error response from daemon: cannot remove container \"/web\": container is running: "
              "stop the container before removing or force remove");
    EXPECT_EQ(awaitFuture(p->deleteContainer("web", true)), std::nullopt);
    ASSERT_EQ(engine->containers().size(), 1u);
    ASSERT_TRUE(waitUntil([&] { return !p->isBusy() && p->items()->size() == 1; }));
}

// Names, ids and the host reach the engine as one word each; nothing in
// them runs.
TEST_F(ContainerProviderTest, HostileHostAndIdsStayWords) {
    const SshdTestUser& user = SshdFixture::users().password;
    const std::string marker = "pwned-container";
    sshd->runAs(user, "rm -f ~/" + marker);
    startEngine(0666, "w $(touch " + marker + ") 'q\" `touch " + marker + "`");
    connectAs(user);
    auto p = provider();
    awaitFuture(p->refresh());
    EXPECT_EQ(p->error(), std::nullopt) << p->error()->what();
    ASSERT_TRUE(p->items().has_value());
    EXPECT_EQ(p->items()->size(), 2u);

    auto err = awaitFuture(p->start("web; touch " + marker));
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->message().find("failed to start containers: web; touch " + marker), std::string::npos)
        << err->message();
    // rmi -f is quiet about a missing image; the engine got the name as it was.
    awaitFuture(p->removeImage("$(touch " + marker + ")"));
    const auto requests = engine->requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const std::string& r) {
        return r.starts_with("DELETE /images/") && r.find("touch") != std::string::npos;
    }));
    waitUntil([&] { return !p->isBusy(); });
    EXPECT_FALSE(inHome(user, marker));
}

TEST_F(ContainerProviderTest, NotInstalled) {
    // A login shell that finds no programs at all: the engine is missing.
    const std::string shell = path("nopath-sh");
    {
        QFile f(QString::fromStdString(shell));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nPATH=/nonexistent exec /bin/sh \"$@\"\n");
    }
    ::chmod(shell.c_str(), 0755);
    const SshdTestUser& user = SshdFixture::users().bench;
    SshdFixture::setLoginShell(user, shell);
    struct Restore {
        const SshdTestUser& user;
        ~Restore() { SshdFixture::setLoginShell(user, "/bin/sh"); }
    } restore{user};
    connectAs(user);

    auto p = provider();
    awaitFuture(p->refresh());
    ASSERT_TRUE(p->error().has_value());
    EXPECT_EQ(p->error()->type(), ContainerErrType::notInstalled);
    EXPECT_EQ(p->error()->toString(), "ContainerErr<NotInstalled>: null");
    EXPECT_EQ(p->items(), std::nullopt);

    // Switching the engine clears everything and tries again with Podman.
    p->setType(ContainerType::podman);
    EXPECT_EQ(Stores::container().getType("srv"), ContainerType::podman);
    EXPECT_TRUE(p->isBusy());
    EXPECT_EQ(p->error(), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return !p->isBusy(); }));
    ASSERT_TRUE(p->error().has_value());
    EXPECT_EQ(p->error()->type(), ContainerErrType::notInstalled);
    // Back to the default engine: no override stays stored.
    p->setType(ContainerType::docker);
    EXPECT_FALSE(Stores::container().getRaw("providerConfigsrv").has_value());
    ASSERT_TRUE(waitUntil([&] { return !p->isBusy(); }));
}

// A user outside the socket's group: the engine runs under sudo -S with the
// password from the dialog, the host given as -H because sudo drops the
// environment; automatic refreshes never ask.
TEST_F(ContainerProviderTest, SudoWhenTheSocketRefusesTheUser) {
    startEngine(0600);
    const SshdTestUser& user = SshdFixture::users().sudo;
    connectAs(user);
    asker = std::make_shared<ssh::test::ScriptedAsker>(
        std::deque<std::optional<std::string>>{user.password, user.password, user.password});
    auto p = provider();

    awaitFuture(p->refresh(true));
    EXPECT_EQ(p->sudoNeeded(), true);
    EXPECT_EQ(p->items(), std::nullopt);
    EXPECT_EQ(p->error(), std::nullopt);
    EXPECT_TRUE(asker->asked().empty());

    awaitFuture(p->refresh());
    EXPECT_EQ(p->error(), std::nullopt) << p->error()->what();
    ASSERT_EQ(asker->asked().size(), 1u);
    EXPECT_EQ(asker->asked()[0].title, user.name);
    EXPECT_EQ(asker->asked()[0].key, "srv");
    ASSERT_TRUE(p->items().has_value());
    EXPECT_EQ(p->items()->size(), 2u);
    EXPECT_EQ((*p->items())[0].cpu, "25.00%");

    EXPECT_EQ(p->commandText("stop x"), "export DOCKER_HOST=" + ShellQuote::shellWord(engine->host()) +
                                            " && export LANG=en_US.UTF-8 && sudo -S docker -H " +
                                            ShellQuote::shellWord(engine->host()) + " stop x");
    EXPECT_EQ(awaitFuture(p->stop("web")), std::nullopt);
    EXPECT_FALSE(engine->containers()[0].running);
    // sudo asks every time here: for the command and for its refresh.
    ASSERT_TRUE(waitUntil([&] { return !p->isBusy(); }));
    EXPECT_EQ(asker->asked().size(), 3u);
    EXPECT_FALSE((*p->items())[0].running);
}

TEST_F(ContainerProviderTest, NoClient) {
    auto p = provider();
    awaitFuture(p->refresh());
    ASSERT_TRUE(p->error().has_value());
    EXPECT_EQ(p->error()->type(), ContainerErrType::unknown);
    auto err = awaitFuture(p->start("web"));
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(p->runLog(), std::nullopt);
}

TEST(ContainerProviderArgs, QuotedAsTyped) {
    EXPECT_EQ(ContainerProvider::startArgs("web"), "start web");
    EXPECT_EQ(ContainerProvider::deleteArgs("a b", true), "rm -f 'a b'");
    EXPECT_EQ(ContainerProvider::deleteArgs("web", false), "rm web");
    EXPECT_EQ(ContainerProvider::removeImageArgs("sha256:abc"), "rmi sha256:abc -f");
    EXPECT_EQ(ContainerProvider::runContainerArgs(" nginx:1.27 ", " web ",
                                                  " -p 8080:80 -v ~/site:/usr/share/nginx "),
              "run -itd --name web -p 8080:80 -v ~/site:/usr/share/nginx nginx:1.27");
    EXPECT_EQ(ContainerProvider::runContainerArgs("nginx", "", ""), "run -itd nginx");
    EXPECT_EQ(ContainerProvider::runContainerArgs("x;id", "$(id)", ""), "run -itd --name '$(id)' 'x;id'");
}

} // namespace
} // namespace corvane
