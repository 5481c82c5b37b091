// The units of a server read over a real SSH connection to the loopback
// sshd, whose sessions run a systemctl that prints captured output (no
// systemd runs as init here): a root login and an ordinary one, and a
// connection that is gone.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../store/stores_fixture.h"
#include "core/server/gen_client.h"
#include "core/systemd/systemd_provider.h"
#include "fixtures/fake_systemctl.h"
#include "fixtures/future_wait.h"
#include "fixtures/remove_tree.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/logger/logger.h"

namespace corvane::test {
namespace {

std::vector<std::string> idsOf(const std::vector<SystemdUnit>& units, SystemdUnitScope scope) {
    std::vector<std::string> ids;
    for (const auto& u : units)
        if (u.scope == scope) ids.push_back(u.id);
    return ids;
}

class SystemdProviderTest : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        qtApp();
        ASSERT_TRUE(systemDir_.isValid());
        writeUnitFiles(systemDir_.path().toStdString(),
                       {"nginx.service", "backup.timer", "broken.service", "reloader.service",
                        "worker@.service", "srv-data.mount"});
        SshdFixture::Options o;
        o.fakeCommands = {fakeSystemctl()};
        o.dirMounts = {{systemDir_.path().toStdString(), "/etc/systemd/system"}};
        o.rootLogin = true;
        sshd_ = std::make_unique<SshdFixture>(o);
        writeUnitFiles(userHome() + "/.config/systemd/user",
                       {"foo.bar.service", "backup.service", "app.socket"});
        writeUnitFiles(sshd_->rootHome() + "/.config/systemd/user", {"slow-start.service"});
    }

    void TearDown() override {
        for (const std::string& home : {userHome(), sshd_->rootHome()}) {
            removeTree(home + "/.config");
            std::filesystem::remove(home + "/systemctl-calls");
        }
        sshd_.reset();
        StoresTest::TearDown();
    }

    static std::string userHome() { return SshdFixture::users().password.home; }

    std::shared_ptr<ssh::SSHClient> connect(const std::string& user) {
        Spi spi = record(user);
        GenClientOptions options;
        options.knownHostsPath = khDir_.filePath("known_hosts").toStdString();
        if (spi.pubKeyId) options.privateKey = SshdFixture::keyPem("ed25519");
        auto client = genClient(spi, options);
        awaitFuture(client->ready());
        return client;
    }

    Spi record(const std::string& user) const {
        Spi spi;
        spi.id = spi.name = "srv";
        spi.ip = sshd_->host();
        spi.port = sshd_->port();
        spi.user = user;
        if (user == "root")
            spi.pubKeyId = "k";
        else
            spi.pwd = SshdFixture::users().password.password;
        return spi;
    }

    QTemporaryDir systemDir_;
    QTemporaryDir khDir_;
    std::unique_ptr<SshdFixture> sshd_;
};

TEST_F(SystemdProviderTest, AnOrdinaryLoginListsItsOwnUnitsOnly) {
    const std::string user = SshdFixture::users().password.name;
    SystemdProvider provider(record(user), connect(user));
    std::vector<bool> busy;
    provider.isBusy.addListener([&] { busy.push_back(provider.isBusy.value()); });
    awaitFuture(provider.getUnits());

    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(idsOf(provider.units.value(), SystemdUnitScope::system), std::vector<std::string>{});
    EXPECT_EQ(idsOf(provider.units.value(), SystemdUnitScope::user),
              (std::vector<std::string>{"app.socket", "foo.bar.service", "backup.service"}));
    // Asked of the user's own manager, by the full unit names.
    auto calls = systemctlCalls(userHome());
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"--user show --no-pager app.socket",
                                               "--user show --no-pager backup.service",
                                               "--user show --no-pager foo.bar.service"}));
}

TEST_F(SystemdProviderTest, RootListsUserUnitsThenSystemUnits) {
    SystemdProvider provider(record("root"), connect("root"));
    EXPECT_TRUE(provider.isRoot());
    awaitFuture(provider.getUnits());

    std::vector<std::string> all;
    for (const auto& u : provider.units.value())
        all.push_back(std::string(systemdUnitScopeName(u.scope)) + " " + u.id);
    // The reloading service and the template are left out; the timer is the
    // timer, not backup.service.
    EXPECT_EQ(all, (std::vector<std::string>{"user slow-start.service", "system backup.timer",
                                             "system nginx.service", "system broken.service",
                                             "system srv-data.mount"}));
    const auto calls = systemctlCalls(sshd_->rootHome());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "--user show --no-pager slow-start.service"),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "show --no-pager backup.timer"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "show --no-pager slow-start.service"), calls.end());
}

TEST_F(SystemdProviderTest, AFailedReadKeepsTheLastList) {
    const std::string user = SshdFixture::users().password.name;
    SystemdProvider provider(record(user), connect(user));
    awaitFuture(provider.getUnits());
    const auto before = provider.units.value();
    ASSERT_EQ(before.size(), 3u);

    std::vector<std::string> warnings;
    const auto sub = log::subscribe([&](const log::Record& r) {
        if (r.level == log::Level::Warning) warnings.push_back(r.message);
    });
    sshd_->stop();
    EXPECT_ANY_THROW(awaitFuture(provider.getUnits()));
    log::unsubscribe(sub);
    EXPECT_EQ(provider.units.value(), before);
    EXPECT_FALSE(provider.isBusy.value());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Parse systemd"), warnings.end());
}

} // namespace
} // namespace corvane::test
