// A terminal as a user opens it: the SSH tab of the home page, the server
// picked from its grid, a real login shell on the loopback sshd, typing on
// the keyboard, a full-screen program, and the tab closed again. The window
// is grabbed on the way for a look at the page with a live shell.

#include <QDir>
#include <QImage>
#include <QPointer>

#include <string>

#include "app_e2e_fixture.h"
#include "core/terminal/terminal_session.h"
#include "ui/terminal/ssh_page_model.h"

namespace corvane::test {
namespace {

class TerminalE2eTest : public AppE2eTest {
protected:
    // The page's session once the shell is open.
    TerminalSession* session() {
        QQuickItem* page = driver->item(QStringLiteral("sshPage"));
        auto* model = page ? qobject_cast<ui::SshPageModel*>(qvariant_cast<QObject*>(page->property("model")))
                           : nullptr;
        return model ? model->session() : nullptr;
    }

    std::string screen() {
        TerminalSession* s = session();
        if (!s) {
            QQuickItem* page = driver->item(QStringLiteral("sshPage"));
            return "(no session; page " + QuickDriver::describe(page).toStdString() + ", route \"" +
                   router().top().toStdString() + "\", tab slot " +
                   QuickDriver::describe(driver->item(QStringLiteral("sshTabSlot_1"))).toStdString() + ")";
        }
        std::string out;
        for (const std::string& line : s->terminal().logicalLines())
            out += line + "\n";
        return out;
    }

    bool screenHas(const std::string& needle, int limitMs = 20000) {
        return QuickDriver::waitFor([&] { return screen().find(needle) != std::string::npos; }, limitMs);
    }

    // One key press per character, as a keyboard (or an input method for
    // what no key has) sends them, then Enter.
    void type(const QString& keys) {
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(window, static_cast<char>(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        driver->key(Qt::Key_Return);
    }

    void grab(const char* name) {
        const QString dir = QStringLiteral(CORVANE_E2E_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        window->grabWindow().save(dir + QLatin1Char('/') + QLatin1String(name));
    }
};

TEST_F(TerminalE2eTest, TypeIntoARealShellRunAFullScreenProgramAndCloseTheTab) {
    ASSERT_TRUE(settledOn(QString()));
    Spi spi;
    spi.id = "term-e2e";
    spi.name = "shellbox";
    spi.ip = sshd.host();
    spi.port = sshd.port();
    spi.user = user.name;
    spi.pwd = user.password;
    servers->addServer(spi);

    QQuickItem* tab = driver->item(QStringLiteral("railTab1"));
    ASSERT_TRUE(tab && driver->click(*tab)) << driver->why();
    QQuickItem* pick = nullptr;
    ASSERT_TRUE(QuickDriver::waitFor([&] {
        pick = driver->item(QStringLiteral("pickServer_term-e2e"));
        return pick && pick->isVisible();
    }));
    ASSERT_TRUE(driver->click(*pick)) << driver->why();

    // The first terminal explains itself once, then the shell starts.
    QObject* help = nullptr;
    ASSERT_TRUE(QuickDriver::waitFor(
        [&] {
            help = driver->find(QStringLiteral("termHelpDialog"));
            return help && help->property("opened").toBool();
        },
        10000))
        << screen();
    QQuickItem* ok = driver->item(QStringLiteral("notPromptAgainButton"));
    ASSERT_TRUE(ok && driver->click(*ok)) << driver->why();
    ASSERT_TRUE(QuickDriver::waitFor([&] { return !help->property("visible").toBool(); }, 5000));
    ASSERT_TRUE(QuickDriver::waitFor(
        [&] { return session() && session()->state() == TerminalSession::State::open; }, 30000))
        << screen();
    const auto& term = session()->terminal();
    EXPECT_GT(term.cols(), 80) << "the pty follows the page's size";

    // Keys typed on the keyboard reach the shell; its output comes back.
    type(QStringLiteral("echo $((6*7)) $TERM"));
    ASSERT_TRUE(screenHas("42 xterm-256color")) << screen();
    type(QStringLiteral("stty size"));
    ASSERT_TRUE(screenHas(std::to_string(term.rows()) + " " + std::to_string(term.cols()))) << screen();

    // Colours and a wide character, then a full-screen program on the
    // alternate screen, left with :q!.
    type(QStringLiteral("printf '\\033[1;32mgreen\\033[0m \\033[7minverse\\033[0m 漢字 %s\\n' done"));
    ASSERT_TRUE(screenHas("green inverse 漢字 done")) << screen();
    grab("terminal_e2e_shell.png");
    type(QStringLiteral("busybox vi /etc/passwd"));
    ASSERT_TRUE(QuickDriver::waitFor(
        [&] {
            return term.altScreen() && term.text({0, 0}, {1, 0}).rfind("root:", 0) == 0;
        },
        10000))
        << screen();
    type(QStringLiteral(":q!"));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return !term.altScreen(); }, 10000)) << screen();

    // Ctrl+C from the keyboard stops a running command.
    type(QStringLiteral("sleep 30; echo not-$((0+1))-interrupted"));
    QTest::qWait(300);
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    type(QStringLiteral("echo after-$((1+1))"));
    ASSERT_TRUE(screenHas("after-2")) << screen();
    EXPECT_EQ(screen().find("not-1-interrupted"), std::string::npos) << screen();

    // Closing the tab asks first, then ends the session.
    QPointer<TerminalSession> open = session();
    QQuickItem* close = driver->item(QStringLiteral("closeTab_1"));
    ASSERT_TRUE(close && driver->click(*close)) << driver->why();
    QQuickItem* yes = nullptr;
    ASSERT_TRUE(QuickDriver::waitFor([&] {
        yes = driver->item(QStringLiteral("closeTabOk"));
        return yes && yes->isVisible();
    }));
    ASSERT_TRUE(driver->click(*yes)) << driver->why();
    EXPECT_TRUE(QuickDriver::waitFor([&] { return open.isNull(); }, 10000)) << "the session outlived its tab";
    EXPECT_FALSE(log.contains(user.password)) << "the password reached the log";
}

} // namespace
} // namespace corvane::test
