// Power actions from a server card end to end: the questions through the
// dialog service, the power command run over SSH on the loopback sshd, sudo's
// password prompt answered, failures said in the snack bar. The machine's own
// commands are never reached: fake sudo, systemctl, shutdown and reboot come
// first on the test daemon's PATH and only write down how they were called.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>
#include <vector>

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
    QFuture<std::optional<std::string>> askPassword(const ssh::PasswordRequest& r) override {
        asked.push_back(r.title + " / " + r.key);
        QPromise<std::optional<std::string>> p;
        p.start();
        p.addResult(answer);
        p.finish();
        return p.future();
    }
    std::optional<std::string> answer; // none: the dialog was dismissed
    std::vector<std::string> asked;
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
        installSudo(false);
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
        QObject::connect(&dialogs, &ui::DialogService::snackRequested, &dialogs,
                         [this](const QString& text) { snacks << text; });
        asker = std::make_shared<FixedAsker>();
        asker->answer = pwd;
        actions.setDeps({provider.get(), &Stores::setting(), &dialogs, asker, quietLimit});
    }

    // sudo as sudo -S behaves: the prompt (-p, with %p for the user) on
    // standard error, the password read from standard input, three tries
    // with "Sorry, try again." between them; then it writes down the call and
    // runs the command found on the same PATH, so one of the fakes.
    void installSudo(bool asksPassword) {
        std::string ask;
        if (asksPassword)
            ask = "n=0\n"
                  "while :; do\n"
                  "  printf '%s' \"$prompt\" | sed \"s/%p/$(id -un)/g\" >&2\n"
                  "  IFS= read -r p || { echo 'sudo: no password was provided' >&2; exit 1; }\n"
                  "  [ \"$p\" = '" +
                  SshdFixture::users().password.password +
                  "' ] && break\n"
                  "  n=$((n+1)); [ $n = 3 ] && { echo 'sudo: 3 incorrect password attempts' >&2; exit 1; }\n"
                  "  echo 'Sorry, try again.' >&2\n"
                  "done\n";
        writeExecutable(
            sshd.dir() + "/bin/sudo",
            "#!/bin/sh\nprompt='[sudo] password for %p: '\n"
            "while :; do case $1 in -S) shift;; -p) prompt=$2; shift 2;; *) break;; esac; done\n" +
                ask + "echo \"sudo $*\" >> '" + calls + "'\nexec \"$@\"\n");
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
    std::chrono::milliseconds quietLimit{3000};
    QStringList asked;
    QStringList snacks;
    QVariant answer = true;
};

TEST_F(ServerPowerActionsTest, SuspendAsksShowsTheTipOnceThenRuns) {
    ASSERT_TRUE(Stores::setting().showSuspendTip.fetch());
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::suspend)).exitCode, 0);
    EXPECT_EQ(asked, (QStringList{"confirm: Attention: Suspend Server(box). Continue?",
                                  "confirm: Attention: The suspend function requires root permission and "
                                  "systemd support."}));
    EXPECT_FALSE(Stores::setting().showSuspendTip.fetch());
    EXPECT_EQ(callsText(), "sudo systemctl suspend\nsystemctl suspend\n"); // not root: through sudo

    asked.clear();
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::suspend)).exitCode, 0);
    EXPECT_EQ(asked, (QStringList{"confirm: Attention: Suspend Server(box). Continue?"}));
    EXPECT_EQ(callsText(),
              "sudo systemctl suspend\nsystemctl suspend\nsudo systemctl suspend\nsystemctl suspend\n");
}

TEST_F(ServerPowerActionsTest, ShutdownAndRebootRunTheirCommandsAndNoRunsNothing) {
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::shutdown)).exitCode, 0);
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::reboot)).exitCode, 0);
    EXPECT_EQ(callsText(), "sudo shutdown -h now\nshutdown -h now\nsudo reboot\nreboot \n");
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked[1].startsWith("confirm: Attention: Reboot Server(box)"));

    answer = false;
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::reboot)).exitCode, std::nullopt);
    // Without a connection nothing happens either.
    answer = true;
    provider->closeServer("p1");
    EXPECT_EQ(awaitFuture(actions.power("p1", ShellFunc::shutdown)).exitCode, std::nullopt);
    EXPECT_EQ(callsText(), "sudo shutdown -h now\nshutdown -h now\nsudo reboot\nreboot \n");
    EXPECT_TRUE(snacks.isEmpty()) << snacks.join('|').toStdString();
}

enum class Sudo { root, noPassword, password };

struct PowerCase {
    const char* name;
    Sudo sudo;
    ShellFunc func;
    // Given to the password dialog: "right", "wrong", or "" (dismissed).
    std::string answer;
    // A fake replaced: its name, then its body.
    const char* fake;
    const char* fakeBody;
    std::string calls;
    std::size_t dialogs; // password dialogs shown
    QString snack;       // empty: nothing is said
};

TEST_F(ServerPowerActionsTest, RootNoPasswordPasswordAndSilentServers) {
    Stores::setting().showSuspendTip.put(false);
    const std::string user = SshdFixture::users().password.name;
    // "id -u" says 0: the command runs as root would, without sudo.
    const char* rootId = "#!/bin/sh\n[ \"$*\" = -u ] && { echo 0; exit 0; }\nexec /usr/bin/id \"$@\"\n";
    const PowerCase cases[] = {
        {"root", Sudo::root, ShellFunc::reboot, "right", "id", rootId, "reboot \n", 0, ""},
        {"no password", Sudo::noPassword, ShellFunc::shutdown, "right", nullptr, nullptr,
         "sudo shutdown -h now\nshutdown -h now\n", 0, ""},
        {"right password", Sudo::password, ShellFunc::suspend, "right", nullptr, nullptr,
         "sudo systemctl suspend\nsystemctl suspend\n", 1, ""},
        {"wrong password", Sudo::password, ShellFunc::reboot, "wrong", nullptr, nullptr, "", 1,
         "Reboot failed: The sudo password was not accepted"},
        {"dialog dismissed", Sudo::password, ShellFunc::shutdown, "", nullptr, nullptr, "", 1, ""},
        {"command fails after the password", Sudo::password, ShellFunc::shutdown, "right", "shutdown",
         "#!/bin/sh\necho 'Failed to talk to init daemon.' >&2\nexit 1\n", "sudo shutdown -h now\n", 1,
         "Shutdown failed: Exit code 1: Failed to talk to init daemon."},
        {"server never answers", Sudo::noPassword, ShellFunc::suspend, "right", "systemctl",
         "#!/bin/sh\nexec sleep 20\n", "sudo systemctl suspend\n", 0, "Suspend failed: Timed out after 3 s"},
    };
    const std::string bin = sshd.dir() + "/bin";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(calls.c_str()); // the test user makes it anew
        ::unlink((bin + "/id").c_str());
        for (const char* cmd : {"systemctl", "shutdown", "reboot"})
            writeExecutable(bin + "/" + cmd,
                            "#!/bin/sh\necho \"" + std::string(cmd) + " $*\" >> '" + calls + "'\n");
        if (c.fake) writeExecutable(bin + "/" + c.fake, c.fakeBody);
        installSudo(c.sudo == Sudo::password);
        const std::string pwd = SshdFixture::users().password.password;
        asker->answer = c.answer == "right"   ? std::optional(pwd)
                        : c.answer == "wrong" ? std::optional("wrong" + pwd)
                                              : std::nullopt;
        asker->asked.clear();
        snacks.clear();

        const ui::PowerOutcome out = awaitFuture(actions.power("p1", c.func), 20000);
        EXPECT_EQ(callsText(), c.calls);
        EXPECT_EQ(asker->asked, std::vector<std::string>(c.dialogs, user + " / p1"));
        EXPECT_EQ(out.failure.toStdString(), c.snack.toStdString());
        // A dismissed dialog ends the action at once: were it left waiting,
        // the quiet limit would have said so here.
        EXPECT_EQ(snacks, c.snack.isEmpty() ? QStringList() : QStringList{c.snack});
    }
}

} // namespace
} // namespace corvane::test
