// The process page's model over the loopback sshd (listing, re-sorting,
// the selection across refreshes, a stop), its texts, and the throughput
// test page's fields.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <random>

#include "core/server/gen_client.h"
#include "core/store/stores_fixture.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/ssh_client_x.h"
#include "ui/iperf/iperf_form.h"
#include "ui/l10n/translations.h"
#include "ui/process/process_page_model.h"

namespace corvane::test {
namespace {

using ui::IperfForm;
using ui::ProcessPageModel;

TEST(ProcessPageTextsTest, StopQuestionAndOutcomes) {
    ui::Translations translations;
    EXPECT_EQ(ProcessPageModel::stopQuestion(1234), "Stop Process(1234). Continue?");
    using K = ProcKill::Outcome::Kind;
    EXPECT_EQ(ProcessPageModel::stopMessage(7, {K::stopped, ""}), "");
    EXPECT_EQ(ProcessPageModel::stopMessage(7, {K::gone, ""}), "Process 7 has already ended.");
    // The %1 inside the detail must come out unchanged: text that is filled in may not be taken
    // for a placeholder of the message.
    EXPECT_EQ(ProcessPageModel::stopMessage(7, {K::changed, "nginx: worker %1"}),
              "Process 7 now runs another command, so it was not stopped: nginx: worker %1");
    EXPECT_EQ(ProcessPageModel::stopMessage(7, {K::failed, "kill: (7) - Operation not permitted"}),
              "Process 7 was not stopped: kill: (7) - Operation not permitted");
    ASSERT_TRUE(translations.use("de"));
    EXPECT_EQ(ProcessPageModel::stopQuestion(1234), "Stoppen Prozess(1234). Fortfahren?");
    translations.use("en");
}

TEST(IperfFormTest, FieldsToCommandOrMessage) {
    ui::Translations translations;
    // problem() gives a message, or an empty string when the fields are fine; command() gives an
    // empty string while a field is missing.
    EXPECT_EQ(IperfForm::problem("10.0.0.2", ""), "Empty");
    EXPECT_EQ(IperfForm::command("10.0.0.2", ""), "");
    EXPECT_EQ(IperfForm::problem("", "5201"), "Empty");
    // The host becomes part of a shell command line, so one with a space and a semicolon is
    // refused and repeated in the message.
    EXPECT_EQ(IperfForm::problem("10.0.0.2 ; reboot", "5201"),
              "Not a host name or address: 10.0.0.2 ; reboot");
    EXPECT_EQ(IperfForm::problem("10.0.0.2", "70000"), "The port must be a number from 1 to 65535.");
    EXPECT_EQ(IperfForm::problem("10.0.0.2", "5201"), "");
    EXPECT_TRUE(IperfForm::command("10.0.0.2", "5201").endsWith(" sh -c '10.0.0.2' -p 5201"));
}

// Runs the page model over a real SSH connection to the fixture's sshd. SetUp fills spi, opens the
// client and points the model's server lookup at both.
class ProcessPageModelTest : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        qtApp();
        spi.id = "pp";
        spi.name = "proc-page";
        spi.ip = sshd.host();
        spi.port = sshd.port();
        spi.user = SshdFixture::users().password.name;
        spi.pwd = SshdFixture::users().password.password;
        GenClientOptions options;
        options.knownHostsPath = kh.filePath("known_hosts").toStdString();
        client = genClient(spi, options);
        // The hook is static and captures this, so it has to be cleared before the fixture object
        // goes away.
        ProcessPageModel::setTargetLookupForTests(
            [this](const std::string& id) -> std::optional<ProcessOps::Target> {
                if (id != spi.id) return std::nullopt;
                // The process function's command on Linux, without the script.
                return ProcessOps::Target{spi, client, SystemType::linux, "ps -aux"};
            });
    }
    void TearDown() override {
        // Cleared before the client is closed, so that no lookup can hand out a closed connection.
        ProcessPageModel::setTargetLookupForTests({});
        client->close();
        StoresTest::TearDown();
    }

    // With its streams redirected, the sleep doesn't hold the command's channel open. The one
    // thing printed is $!, the pid of the background job, which stoi turns into a number.
    int startSleep(int seconds) {
        return std::stoi(
            awaitFuture(ssh::SSHClientX::run(*client, "nohup sleep " + std::to_string(seconds) +
                                                          " >/dev/null 2>&1 </dev/null & echo $!"))
                .trimmed()
                .toStdString());
    }

    // Waits for the listing that follows a refresh.
    static void listOnce(ProcessPageModel& m) {
        // The spy is in place before refresh(), so a quick signal isn't missed.
        QSignalSpy listed(&m, &ProcessPageModel::listed);
        m.refresh();
        // A failed ASSERT leaves this helper but not the test that called it, which is why the
        // test checks loaded() after the first listing.
        ASSERT_TRUE(listed.wait(20000));
    }

    // Members are destroyed in reverse order, so the client reference here goes before the server
    // it talks to.
    SshdFixture sshd;
    QTemporaryDir kh;
    Spi spi;
    std::shared_ptr<ssh::SSHClient> client;
};

TEST_F(ProcessPageModelTest, SelectionSurvivesRefreshesUntilTheProcessIsStopped) {
    std::random_device rd;
    // Between 30000 and 59999 seconds: long enough to outlast the test, and varied so that the
    // command text tells this process from another sleep.
    const int seconds = 30000 + int(rd() % 30000);
    const int pid = startSleep(seconds);
    ProcessPageModel m;
    m.setArgs(QVariantMap{{"id", "pp"}});
    ASSERT_TRUE(m.ready());
    EXPECT_EQ(m.serverName(), "proc-page");
    listOnce(m);
    ASSERT_TRUE(m.loaded());
    EXPECT_EQ(m.sortModes(), (QStringList{"cpu", "mem", "pid", "user", "name"}));
    EXPECT_TRUE(m.errorText().isEmpty());

    m.select(pid);
    ASSERT_EQ(m.selectedPid(), pid);
    m.chooseSort("pid");
    EXPECT_EQ(m.procs()->rows().front().pid, 1) << "re-sorted at once";
    // The row is read after sorting, because the selection is tied to the pid and its row may have
    // moved.
    const int row = m.selectedRow();
    EXPECT_EQ(m.procs()->data(m.procs()->index(row), ui::ProcListModel::CommandRole).toString(),
              QString("sleep %1").arg(seconds));
    listOnce(m);
    EXPECT_EQ(m.selectedPid(), pid) << "still listed";
    // Selecting a pid that isn't listed clears the selection, so the real one is selected again
    // before the stop.
    m.select(999999999);
    EXPECT_EQ(m.selectedPid(), -1) << "not listed: nothing selected";
    m.select(pid);

    const ProcKill::Outcome o = awaitFuture(m.stop(pid));
    EXPECT_EQ(o.kind, ProcKill::Outcome::Kind::stopped) << o.detail;
    // A listing follows at once; once the system has reaped the process it
    // leaves the list and the selection.
    ASSERT_TRUE(waitUntil(
        [&] {
            m.refresh();
            return m.procs()->rowOf(pid) < 0;
        },
        20000));
    EXPECT_EQ(m.selectedPid(), -1);
    // The pid has left the list by now, so stop() refuses it. The check accepts the exception from
    // the call itself or through the future.
    EXPECT_THROW(awaitFuture(m.stop(pid)), std::invalid_argument) << "only listed processes";
}

} // namespace
} // namespace corvane::test
