// The checked kill as servers run it: the built command line given to a
// login shell here, on this machine's procps and on BusyBox alone (its ps
// has no -p, so /proc is read), against processes this test starts.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <signal.h>

#include <stdexcept>

#include "core/process/proc_kill.h"

namespace corvane {
namespace {

struct Shell {
    const char* name;
    bool busyboxOnly;
};

class ProcKillTest : public ::testing::TestWithParam<Shell> {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        if (GetParam().busyboxOnly) {
            // A PATH of BusyBox applets only, as on Alpine or OpenWrt.
            for (const char* applet : {"sh", "ps", "tr", "cat", "kill"})
                ASSERT_TRUE(QFile::link("/usr/bin/busybox", bin.filePath(applet))) << applet;
            path = bin.path();
        } else {
            path = qEnvironmentVariable("PATH");
        }
    }

    // Starts `program args` and returns its PID.
    qint64 spawn(const QStringList& command) {
        auto p = std::make_unique<QProcess>();
        p->start(command.front(), command.mid(1));
        EXPECT_TRUE(p->waitForStarted());
        const qint64 pid = p->processId();
        children.push_back(std::move(p));
        return pid;
    }

    bool alive(qint64 pid) {
        for (auto& p : children)
            if (p->processId() == pid) return !p->waitForFinished(1000);
        return false;
    }

    // The command as a login shell gets it: its exit code and output.
    std::pair<int, std::string> run(const std::string& command) {
        QProcess sh;
        QProcessEnvironment env;
        env.insert("PATH", path);
        sh.setProcessEnvironment(env);
        sh.setProcessChannelMode(QProcess::MergedChannels);
        sh.start(GetParam().busyboxOnly ? bin.filePath("sh") : "/bin/sh",
                 {"-c", QString::fromStdString(command)});
        EXPECT_TRUE(sh.waitForFinished(10000));
        return {sh.exitCode(), sh.readAll().toStdString()};
    }

    void TearDown() override {
        for (auto& p : children) {
            p->kill();
            p->waitForFinished(2000);
        }
    }

    QTemporaryDir bin;
    QString path;
    // The program's path is its first word on the command line.
    const QString sleep = QStandardPaths::findExecutable("sleep");
    std::vector<std::unique_ptr<QProcess>> children;
};

TEST_P(ProcKillTest, StopsOnlyWhatStillRunsTheListedCommand) {
    const qint64 sleeper = spawn({sleep, "3601"});
    const qint64 other = spawn({sleep, "3602"});

    // The listing said another command for this PID: refused, alive.
    auto [code, out] = run(ProcKill::command(other, sleep.toStdString() + "   3699"));
    EXPECT_EQ(code, ProcKill::changedExitCode) << out;
    const ProcKill::Outcome changed = ProcKill::outcomeOf(code, out);
    EXPECT_EQ(changed.kind, ProcKill::Outcome::Kind::changed);
    EXPECT_EQ(changed.detail, sleep.toStdString() + " 3602");
    EXPECT_TRUE(alive(other));

    // The command as listed (blanks as the table had them): stopped.
    std::tie(code, out) = run(ProcKill::command(sleeper, " " + sleep.toStdString() + "\t3601 "));
    EXPECT_EQ(ProcKill::outcomeOf(code, out).kind, ProcKill::Outcome::Kind::stopped) << code << out;
    EXPECT_FALSE(alive(sleeper));
    EXPECT_TRUE(alive(other));

    // Gone by the time the user said OK.
    std::tie(code, out) = run(ProcKill::command(sleeper, sleep.toStdString() + " 3601"));
    EXPECT_EQ(ProcKill::outcomeOf(code, out).kind, ProcKill::Outcome::Kind::gone) << code << out;
}

TEST_P(ProcKillTest, ALongListedCommandMayBeTheStartOfTheCommandLine) {
    // sleep adds its arguments up: "sleep 3603 0 0 ..." is a long command line.
    QStringList command = {sleep, "3603"};
    std::string full = sleep.toStdString() + " 3603";
    for (int i = 0; i < 30; ++i) {
        command << "0";
        full += " 0";
    }
    const qint64 pid = spawn(command);
    // Cut short (a table at 79 columns): too short to tell programs apart.
    auto [code, out] = run(ProcKill::command(pid, sleep.toStdString() + " 3603 0 0"));
    EXPECT_EQ(code, ProcKill::changedExitCode) << out;
    EXPECT_TRUE(alive(pid));
    std::tie(code, out) = run(ProcKill::command(pid, full.substr(0, 50)));
    EXPECT_EQ(code, 0) << out;
    EXPECT_FALSE(alive(pid));
}

INSTANTIATE_TEST_SUITE_P(Shells, ProcKillTest,
                         ::testing::Values(Shell{"system", false}, Shell{"busybox", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProcKillCommandTest, OnlyAProcessIdAndACommandReachTheServer) {
    for (std::int64_t pid : {0LL, -1LL, -4242LL, 2147483648LL})
        EXPECT_THROW(ProcKill::command(pid, "sleep 1"), std::invalid_argument) << pid;
    EXPECT_THROW(ProcKill::command(12, " \n"), std::invalid_argument);
    EXPECT_TRUE(ProcKill::validPid(1));
    EXPECT_TRUE(ProcKill::validPid(2147483647));
    // Quotes and shell words in the command stay text.
    const std::string cmd = ProcKill::command(42, "-bash it's $(reboot)");
    EXPECT_TRUE(cmd.ends_with(" sh 42 '-bash it'\\''s $(reboot)'")) << cmd;
    EXPECT_EQ(ProcKill::normalized("  a \t b\n c  "), "a b c");
}

TEST(ProcKillCommandTest, OutcomeOfTheExitCode) {
    EXPECT_EQ(ProcKill::outcomeOf(0, "").kind, ProcKill::Outcome::Kind::stopped);
    EXPECT_EQ(ProcKill::outcomeOf(3, "").kind, ProcKill::Outcome::Kind::gone);
    const auto failed = ProcKill::outcomeOf(1, "sh: 1: kill: Operation not permitted\n");
    EXPECT_EQ(failed.kind, ProcKill::Outcome::Kind::failed);
    EXPECT_EQ(failed.detail, "sh: 1: kill: Operation not permitted");
    EXPECT_EQ(ProcKill::outcomeOf(std::nullopt, "").kind, ProcKill::Outcome::Kind::failed);
}

} // namespace
} // namespace corvane
