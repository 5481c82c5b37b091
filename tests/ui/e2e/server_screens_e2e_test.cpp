// The server screens as a user goes through them, on the real start-up over
// an empty data directory and the app's own window: a server added by typing
// into the edit page, its card and detail page with this machine's figures
// (read over SSH from the loopback sshd), then the daemon's host key
// replaced, the refusal opened from the card, both keys compared with what
// ssh-keygen says, and the new key trusted.

#include <QElapsedTimer>
#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app_e2e_fixture.h"
#include "foundation/utils/paths.h"
#include "status/metrics/size_format.h"

Q_IMPORT_QML_PLUGIN(CorvanePlugin)

namespace corvane::test {
namespace {

constexpr int waitLimitMs = 60000;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        ::pclose(p);
    }
    return out;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// What this machine says about itself, to hold the screens against.
struct ThisMachine {
    std::string hostname;
    // PRETTY_NAME of os-release, unquoted; empty when there is none.
    std::string osName;
    // "model name" lines of /proc/cpuinfo (none on some architectures).
    int cpuModelLines = 0;
    long long memTotalKb = 0;

    static ThisMachine read() {
        ThisMachine m;
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        m.hostname = host;
        for (const auto& line : linesOf(readFile("/etc/os-release")))
            if (line.rfind("PRETTY_NAME=", 0) == 0) {
                m.osName = line.substr(12);
                if (m.osName.size() >= 2 && m.osName.front() == '"')
                    m.osName = m.osName.substr(1, m.osName.size() - 2);
            }
        for (const auto& line : linesOf(readFile("/proc/cpuinfo")))
            if (line.rfind("model name", 0) == 0) ++m.cpuModelLines;
        std::istringstream meminfo(readFile("/proc/meminfo"));
        for (std::string key; meminfo >> key;)
            if (key == "MemTotal:" && (meminfo >> m.memTotalKb)) break;
        return m;
    }
};

class ServerScreensE2eTest : public AppE2eTest {
protected:
    QQuickItem* card() { return driver->item(QStringLiteral("serverCard")); }

    // The card as the user sees it, and the daemon's side, for failures.
    std::string report() {
        std::ostringstream out;
        if (QQuickItem* c = card())
            out << "card: conn " << c->property("conn").toInt() << ", status \""
                << text(c, "statusText").toStdString() << "\", description \""
                << text(c, "description").toStdString() << "\", error \""
                << text(c, "errorBody").toStdString() << "\"";
        else
            out << "no server card";
        out << "\nroute: \"" << router().top().toStdString() << "\"\nsshd log:\n" << sshd.logText();
        return out.str();
    }

    bool cardFinished() {
        QQuickItem* c = card();
        return c && c->property("finished").toBool();
    }

    // Fingerprints of the keys the app's known-hosts file holds for the
    // fixture's endpoint, as ssh-keygen reads the file.
    std::vector<std::string> knownHostFingerprints() {
        const std::string file = Paths::doc().toStdString() + "/" + std::string(knownHostsFileName);
        const std::string endpoint = "[" + sshd.host() + "]:" + std::to_string(sshd.port());
        std::vector<std::string> out;
        for (const auto& line : linesOf(run("ssh-keygen -l -F '" + endpoint + "' -f '" + file + "'"))) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            for (std::string field; fields >> field;)
                if (field.rfind("SHA256:", 0) == 0) out.push_back(field);
        }
        return out;
    }
};

TEST_F(ServerScreensE2eTest, AddWatchOpenAndTrustAChangedHostKey) {
    const ThisMachine machine = ThisMachine::read();
    const QString name = QStringLiteral("loopback");

    // An empty list; the add button opens the edit page.
    ASSERT_TRUE(settledOn(QString()));
    ASSERT_NE(driver->item(QStringLiteral("emptyText")), nullptr);
    ASSERT_EQ(card(), nullptr);
    QQuickItem* add = driver->item(QStringLiteral("addServer"));
    ASSERT_TRUE(add && driver->click(*add)) << driver->why();
    ASSERT_TRUE(settledOn(QStringLiteral("/servers/edit"))) << report();
    QQuickItem* edit = driver->item(QStringLiteral("serverEditPage"));
    ASSERT_NE(edit, nullptr);
    // The form fills itself once laid out.
    QTest::qWait(100);

    const std::pair<const char*, QString> typed[] = {
        {"nameField", name},
        {"hostField", QString::fromStdString(sshd.host())},
        {"portField", QString::number(sshd.port())},
        {"userField", QString::fromStdString(user.name)},
        {"pwdField", QString::fromStdString(user.password)},
    };
    for (const auto& [fieldName, value] : typed) {
        QQuickItem* fieldBox = driver->item(QString::fromLatin1(fieldName), edit);
        auto* field = fieldBox ? qvariant_cast<QQuickItem*>(fieldBox->property("field")) : nullptr;
        ASSERT_NE(field, nullptr) << fieldName;
        ASSERT_TRUE(driver->typeInto(*field, value)) << driver->why();
        // The password is compared, never printed.
        ASSERT_TRUE(field->property("text").toString() == value)
            << fieldName << " does not hold what was typed";
    }
    QQuickItem* save = driver->item(QStringLiteral("saveButton"), edit);
    ASSERT_TRUE(save && driver->click(*save)) << driver->why();
    ASSERT_TRUE(settledOn(QString())) << "the edit page stayed open\n" << report();

    // The card reaches finished with this machine's figures.
    ASSERT_TRUE(QuickDriver::waitFor([&] { return cardFinished(); }, waitLimitMs)) << report();
    QQuickItem* c = card();
    EXPECT_EQ(text(driver->item(QStringLiteral("cardName"), c)), name);
    EXPECT_FALSE(c->property("hasError").toBool()) << report();
    const QString cpuLabel = text(driver->find(QStringLiteral("cpuRing"), c), "label");
    bool isNumber = false;
    cpuLabel.chopped(1).toDouble(&isNumber);
    EXPECT_TRUE(isNumber && cpuLabel.endsWith(QLatin1Char('%'))) << cpuLabel.toStdString();
    const QString description = text(c, "description");
    EXPECT_TRUE(description.startsWith(QStringLiteral("finished, ")) &&
                description.contains(QStringLiteral("CPU ")))
        << report();

    // The detail page, opened from the card, shows the same machine.
    ASSERT_TRUE(driver->click(*c)) << driver->why();
    ASSERT_TRUE(settledOn(QStringLiteral("/servers/detail"))) << report();
    QQuickItem* detail = driver->item(QStringLiteral("serverDetailPage"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(text(driver->item(QStringLiteral("serverName"), detail)), name);
    const QString about = text(driver->item(QStringLiteral("card_about"), detail), "description");
    EXPECT_TRUE(about.contains(QString::fromStdString(": " + machine.hostname))) << about.toStdString();
    if (!machine.osName.empty()) {
        EXPECT_TRUE(about.contains(QString::fromStdString(machine.osName))) << about.toStdString();
    }
    const QString mem = text(driver->item(QStringLiteral("card_mem"), detail), "description");
    EXPECT_TRUE(mem.contains(QString::fromStdString(bytes2Str(double(machine.memTotalKb) * 1024))))
        << mem.toStdString();
    QQuickItem* cpuCard = driver->item(QStringLiteral("card_cpu"), detail);
    ASSERT_NE(cpuCard, nullptr);
    int cpus = 0;
    for (QObject* row : driver->findAll(QStringLiteral("cpuBrandRow"), cpuCard))
        cpus += text(row, "count").mid(2).toInt(); // "x 8"
    EXPECT_EQ(cpus, machine.cpuModelLines) << "logical CPUs under the CPU model";
    driver->key(Qt::Key_Escape);
    ASSERT_TRUE(settledOn(QString())) << report();

    // The daemon comes back with another host key.
    const std::string oldKey = sshd.hostKeyFingerprint();
    ASSERT_EQ(knownHostFingerprints(), std::vector<std::string>{oldKey});
    sshd.stop();
    sshd.start(/*newHostKey=*/true);
    const std::string newKey = sshd.hostKeyFingerprint();
    ASSERT_NE(newKey, oldKey);

    // The dropped connection may fail one update before a new connect is
    // refused; a failed card is retried from its state button.
    QElapsedTimer sinceRetry;
    sinceRetry.start();
    ASSERT_TRUE(QuickDriver::waitFor(
        [&] {
            QQuickItem* now = card();
            if (!now) return false;
            const QString body = text(now, "errorBody");
            if (body.contains(QString::fromStdString(newKey))) return true;
            QQuickItem* state = driver->item(QStringLiteral("stateButton"), now);
            // Failed: the button shows the refresh glyph (finished would disconnect).
            if (state && text(state, "glyph") == QStringLiteral("refresh") && sinceRetry.elapsed() > 2000) {
                driver->click(*state);
                sinceRetry.restart();
            }
            return false;
        },
        waitLimitMs))
        << report();

    // The error opens from the card's status text with the host-key panel.
    c = card();
    QQuickItem* status = driver->item(QStringLiteral("statusText"), c);
    ASSERT_TRUE(status && driver->click(*status)) << driver->why();
    // The dialog destroys itself a moment after it closes.
    QPointer<QObject> dialog;
    ASSERT_TRUE(QuickDriver::waitFor([&] {
        dialog = qvariant_cast<QObject*>(c->property("lastErrorDialog"));
        return dialog && dialog->property("opened").toBool();
    }));
    QQuickItem* dialogContent = qvariant_cast<QQuickItem*>(dialog->property("contentItem"));
    ASSERT_NE(dialogContent, nullptr);
    // The advice names the changed key, not "Unknown"; the message wraps.
    EXPECT_FALSE(
        text(driver->item(QStringLiteral("errorBody"), dialogContent)).startsWith(QStringLiteral("Unknown")));
    EXPECT_TRUE(text(driver->item(QStringLiteral("errorMessage"), dialogContent))
                    .contains(QString::fromStdString(newKey)));
    QQuickItem* panel = driver->item(QStringLiteral("hostKeyChangedPanel"), dialogContent);
    ASSERT_TRUE(panel && QuickDriver::waitFor([&] { return panel->isVisible(); }, 5000)) << report();
    EXPECT_EQ(text(driver->item(QStringLiteral("hostKeyEndpointText"), panel)).toStdString(),
              "[" + sshd.host() + "]:" + std::to_string(sshd.port()));
    EXPECT_TRUE(text(driver->item(QStringLiteral("hostKeyRecordedText"), panel))
                    .startsWith(QString::fromStdString(oldKey + " ")));
    EXPECT_TRUE(text(driver->item(QStringLiteral("hostKeyOfferedText"), panel))
                    .startsWith(QString::fromStdString(newKey + " ")));

    // Trusting asks once more; yes records the key and reconnects.
    QQuickItem* trust = driver->item(QStringLiteral("trustNewKeyButton"), panel);
    ASSERT_TRUE(trust && driver->click(*trust)) << driver->why();
    QObject* confirm = driver->find(QStringLiteral("hostKeyConfirmDialog"), panel);
    ASSERT_TRUE(confirm && QuickDriver::waitFor([&] { return confirm->property("opened").toBool(); }, 5000));
    QQuickItem* yes =
        driver->item(QStringLiteral("okButton"), qvariant_cast<QObject*>(confirm->property("footer")));
    ASSERT_TRUE(yes && driver->click(*yes)) << driver->why();
    ASSERT_TRUE(
        QuickDriver::waitFor([&] { return !dialog || !dialog->property("visible").toBool(); }, 10000));
    ASSERT_TRUE(QuickDriver::waitFor([&] { return cardFinished(); }, waitLimitMs)) << report();
    EXPECT_FALSE(card()->property("hasError").toBool()) << report();
    EXPECT_EQ(knownHostFingerprints(), std::vector<std::string>{newKey});
    EXPECT_TRUE(log.contains("Trusted the new host key " + newKey));

    // Nothing the app logged along the way holds the password.
    EXPECT_FALSE(log.contains(user.password)) << "the password reached the log";
}

} // namespace
} // namespace corvane::test
