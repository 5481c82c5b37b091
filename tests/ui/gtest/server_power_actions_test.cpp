// Power actions from a server card end to end: the questions through the
// dialog service, the status script's function run over SSH on the loopback
// sshd, sudo's password prompt answered. The machine's own commands are never
// reached: fake sudo, systemctl, shutdown and reboot come first on the test
// daemon's PATH and only write down how they were called.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <random>
#include <sstream>

#include "core/server/server_provider.h"
#include "core/server/server_store.h"
#include "core/setting/setting_store.h"
#include "core/store/stores_fixture.h"
#include "fixtures/future_wait.h"
#include "fixtures/remove_tree.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/password_prompt.h"
#include "ssh/try_limiter.h"
#include "ui/dialog/dialog_service.h"
#include "ui/l10n/translations.h"
#include "ui/server_list/server_power_actions.h"

namespace corvane::test {
namespace {

class FixedAsker : public ssh::PasswordAsker {
public:
    explicit FixedAsker(std::string answer) : answer_(std::move(answer)) {}
    QFuture<std::optional<std::string>> askPassword(const ssh::PasswordRequest&) override {
        ++asked;
        QPromise<std::optional<std::string>> p;
        p.start();
        p.addResult(answer_);
        p.finish();
        return p.future();
    }
    int asked = 0;

private:
    std::string answer_;
};

void writeExecutable(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc) << text;
    ::chmod(path.c_str(), 0755);
}

class ServerPowerActionsTest : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        qtApp();
        ASSERT_TRUE(callsDir.isValid());
        // The test user writes the record of calls.
        ::chmod(callsDir.path().toLocal8Bit().constData(), 0777);
        calls = callsDir.filePath("calls").toStdString();
        const std::string bin = sshd.dir() + "/bin";
        for (const char* cmd : {"systemctl", "shutdown", "reboot"})
            writeExecutable(bin + "/" + cmd,
                            "#!/bin/sh\necho \"" + std::string(cmd) + " $*\" >> '" + calls + "'\n");
        // sudo as a rule without a password has it (the status script sends
        // its standard error to /dev/null, so a password prompt could not
        // reach the app): write down the call, then run the command found on
        // the same PATH, so one of the fakes above.
        writeExecutable(bin + "/sudo", "#!/bin/sh\n[ \"$1\" = -S ] && shift\necho \"sudo $*\" >> '" + calls +
                                           "'\nexec \"$@\"\n");
        const std::string pwd = SshdFixture::users().password.password;

        std::random_device rd;
        scriptDir = "/tmp/corvane-power-test-" + std::to_string(rd() % 1000000);
        Spi s;
        s.id = "p1";
        s.name = "box";
        s.ip = sshd.host();
        s.port = sshd.port();
        s.user = SshdFixture::users().password.name;
        s.pwd = pwd;
        ssh::TryLimiter::reset(s.id);
        Stores::server().put(s);
        ServerProvider::Deps deps;
        deps.knownHostsPath = khDir.filePath("known_hosts").toStdString();
        provider = std::make_unique<ServerProvider>(std::move(deps));
        provider->scriptPaths() = ScriptPaths(scriptDir, "~/.cache/corvane-power-test");
        provider->load();
        awaitFuture(provider->refresh());
        ASSERT_EQ(provider->pick("p1")->value().conn, ServerConn::finished);

        dialogs.attachHost(true);
        QObject::connect(&dialogs, &ui::DialogService::requested, &dialogs,
                         [this](int id, const QString& kind, const QVariantMap& args) {
                             asked << kind + ": " + args.value("title").toString() + ": " +
                                          args.value("text").toString();
                             dialogs.answer(id, answer);
                         });
        asker = std::make_shared<FixedAsker>(pwd);
        actions.setDeps({provider.get(), &Stores::setting(), &dialogs, asker});
    }

    void TearDown() override {
        provider.reset();
        removeTree(scriptDir);
        StoresTest::TearDown();
    }

    std::string callsText() const {
        std::ifstream in(calls);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    ui::Translations translations; // the English texts
    SshdFixture sshd;
    QTemporaryDir callsDir;
    QTemporaryDir khDir;
    std::string calls;
    std::string scriptDir;
    std::unique_ptr<ServerProvider> provider;
    ui::DialogService dialogs;
    std::shared_ptr<FixedAsker> asker;
    ui::ServerPowerActions actions;
    QStringList asked;
    QVariant answer = true;
};

TEST_F(ServerPowerActionsTest, SuspendAsksShowsTheTipOnceThenRuns) {
    ASSERT_TRUE(Stores::setting().showSuspendTip.fetch());
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::suspend)), 0);
    EXPECT_EQ(asked, (QStringList{"confirm: Attention: Suspend Server(box). Continue?",
                                  "confirm: Attention: The suspend function requires root permission and "
                                  "systemd support."}));
    EXPECT_FALSE(Stores::setting().showSuspendTip.fetch());
    EXPECT_EQ(callsText(), "sudo systemctl suspend\nsystemctl suspend\n"); // not root: through sudo

    asked.clear();
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::suspend)), 0);
    EXPECT_EQ(asked, (QStringList{"confirm: Attention: Suspend Server(box). Continue?"}));
    EXPECT_EQ(callsText(),
              "sudo systemctl suspend\nsystemctl suspend\nsudo systemctl suspend\nsystemctl suspend\n");
}

TEST_F(ServerPowerActionsTest, ShutdownAndRebootRunTheirCommandsAndNoRunsNothing) {
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::shutdown)), 0);
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::reboot)), 0);
    EXPECT_EQ(callsText(), "sudo shutdown -h now\nshutdown -h now\nsudo reboot\nreboot \n");
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].startsWith("confirm: Attention: Reboot Server(box)"));

    answer = false;
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::reboot)), std::nullopt);
    // Without a connection nothing happens either.
    answer = true;
    provider->closeServer("p1");
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::shutdown)), std::nullopt);
    EXPECT_EQ(callsText(), "sudo shutdown -h now\nshutdown -h now\nsudo reboot\nreboot \n");
}

} // namespace
} // namespace corvane::test
