/*
 * Drives DialogService with a QSignalSpy on requested in the role of the view: a test takes the
 * question's id from the signal and replies through answer. Each question comes back as a QFuture,
 * checked directly where the reply finishes it at once, or after running the event loop where
 * another thread or a watched task is involved. Tests that expect a request call attachHost(true)
 * first. Typed passwords are remembered for the whole process and shared with the SSH layer, so a
 * server key used in one test may be prefilled in a later one.
 */
#include "ui/dialog/dialog_service.h"

#include "ssh/password_prompt.h"
#include "ui/dialog/dialog_password_asker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace corvane::ui {
namespace {

// Runs the event loop until the future is done (bounded, so a broken
// service fails instead of hanging).
template <class T> void waitFor(const QFuture<T>& future) {
    // Expiry after five seconds is not reported, so the future's state has to be checked
    // afterwards; result() on a future that is still running would block.
    QDeadlineTimer deadline(5000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// With no view attached there is nobody to answer, so both futures must be finished on return.
// Otherwise a caller waiting on one would hang.
TEST(DialogServiceTest, WithoutAViewEveryQuestionGetsNothing) {
    DialogService dialogs;
    auto pwd = dialogs.askPassword("srv", "Password");
    ASSERT_TRUE(pwd.isFinished());
    EXPECT_EQ(pwd.result(), std::nullopt);
    auto ok = dialogs.confirm("t", "x");
    ASSERT_TRUE(ok.isFinished());
    EXPECT_FALSE(ok.result());
}

TEST(DialogServiceTest, PasswordsArePrefilledPerKeyFromThisRun) {
    DialogService dialogs;
    dialogs.attachHost(true);
    QSignalSpy requested(&dialogs, &DialogService::requested);

    auto first = dialogs.askPassword("srv-a", "Password");
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(1).toString(), QStringLiteral("password"));
    EXPECT_EQ(requested.at(0).at(2).toMap().value("initial").toString(), QString());
    // The id pairs the reply with its question. The future finishes inside this call, so no event
    // loop is needed before the check.
    dialogs.answer(requested.at(0).at(0).toInt(), QStringLiteral("s3cret"));
    ASSERT_TRUE(first.isFinished());
    EXPECT_EQ(first.result(), std::optional<QString>(QStringLiteral("s3cret")));

    auto second = dialogs.askPassword("srv-a", "Password");
    EXPECT_EQ(requested.at(1).at(2).toMap().value("initial").toString(), QStringLiteral("s3cret"));
    // An invalid QVariant becomes nullopt even though s3cret was prefilled: a remembered password
    // is an offer, not an answer.
    dialogs.answer(requested.at(1).at(0).toInt(), QVariant()); // dismissed
    EXPECT_EQ(second.result(), std::nullopt);

    dialogs.askPassword("srv-b", "Password");
    EXPECT_EQ(requested.at(2).at(2).toMap().value("initial").toString(), QString());
    // The view going away answers whoever still waits.
    auto pending = dialogs.askPassword("srv-c", "Password");
    dialogs.attachHost(false);
    EXPECT_TRUE(pending.isFinished());
}

TEST(DialogServiceTest, SshQuestionsFromAnotherThreadUseTheDialogAndItsMemory) {
    DialogService dialogs;
    dialogs.attachHost(true);
    QSignalSpy requested(&dialogs, &DialogService::requested);
    auto asker = std::make_shared<DialogPasswordAsker>(&dialogs);

    // The SSH layer asks from its connection thread.
    QFuture<ssh::KbdIntAnswers> answers;
    // The join returns before any answer exists, so asking must hand back a future and not block
    // the connection thread. It also orders the write to answers before the reads below.
    std::thread owner([&] { answers = ssh::KeybordInteractive::defaultHandle("srv-kbd", asker)({}); });
    owner.join();
    // This waits for the question, not for the future, which cannot finish until the test has
    // answered.
    QDeadlineTimer deadline(5000);
    while (requested.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(requested.count(), 1);
    const auto args = requested.at(0).at(2).toMap();
    EXPECT_EQ(args.value("label").toString(), QStringLiteral("srv-kbd"));
    EXPECT_FALSE(args.value("title").toString().isEmpty());
    dialogs.answer(requested.at(0).at(0).toInt(), QStringLiteral("typed"));
    waitFor(answers);
    ASSERT_TRUE(answers.isFinished());
    EXPECT_EQ(answers.result(), std::optional<std::vector<std::string>>({"typed"}));
    // One memory for the whole program: the SSH layer sees what the dialog kept.
    EXPECT_EQ(ssh::PasswordMemory::get("srv-kbd"), std::optional<std::string>("typed"));
    EXPECT_EQ(dialogs.rememberedPassword("srv-kbd"), QStringLiteral("typed"));
}

TEST(DialogServiceTest, LoadingGivesTheResultOrTheErrorAndShowsTheErrorDialog) {
    DialogService dialogs;
    dialogs.attachHost(true);
    QSignalSpy requested(&dialogs, &DialogService::requested);
    QSignalSpy closed(&dialogs, &DialogService::closeRequested);

    QPromise<QVariant> okPromise;
    okPromise.start();
    // The outcome carries a failure as text in error, so reading result() does not throw for a
    // failed task.
    auto ok = dialogs.loading(okPromise.future());
    okPromise.addResult(QVariant(7));
    okPromise.finish();
    waitFor(ok);
    ASSERT_TRUE(ok.isFinished());
    EXPECT_EQ(ok.result().result, QVariant(7));
    EXPECT_TRUE(ok.result().error.isEmpty());
    EXPECT_EQ(closed.count(), 1);

    QPromise<QVariant> badPromise;
    badPromise.start();
    auto bad = dialogs.loading(badPromise.future(), QStringLiteral("Import"));
    badPromise.setException(std::make_exception_ptr(std::runtime_error("disk full")));
    badPromise.finish();
    waitFor(bad);
    EXPECT_EQ(bad.result().error, QStringLiteral("disk full"));
    // The newest request is read, since earlier ones may belong to the loading dialogs.
    const QVariantList last = requested.back();
    EXPECT_EQ(last.at(1).toString(), QStringLiteral("error"));
    EXPECT_EQ(last.at(2).toMap().value("title").toString(), QStringLiteral("Import"));
    EXPECT_EQ(last.at(2).toMap().value("text").toString(), QStringLiteral("disk full"));
}

TEST(DialogServiceTest, LoadingGivesUpAtItsLimit) {
    DialogService dialogs;
    QPromise<QVariant> never;
    never.start();
    // The promise is started but not finished, so the 20 ms limit is what ends the wait.
    auto outcome = dialogs.loading(never.future(), {}, std::chrono::milliseconds(20));
    waitFor(outcome);
    ASSERT_TRUE(outcome.isFinished());
    EXPECT_FALSE(outcome.result().error.isEmpty());
    // The run above passes its own limit and would not notice a change of this constant.
    EXPECT_EQ(DialogService::loadingLimit, std::chrono::milliseconds(17000));
    never.finish();
}

} // namespace
} // namespace corvane::ui
