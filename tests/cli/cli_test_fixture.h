#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "fixtures/cli_run.h"
#include "fixtures/sshd_fixture.h"

// The command-line tests' own data directory (HOME points at a temporary
// one) and records of the loopback sshd's test users.
namespace corvane::test {

// The objects of a JSON-lines output by their "id".
inline std::map<std::string, nlohmann::json> linesById(const std::string& out) {
    std::istringstream lines(out);
    std::map<std::string, nlohmann::json> byId;
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line);
        byId[j["id"]] = j;
    }
    return byId;
}

class CliTest : public ::testing::Test {
protected:
    CliRun cli(const QStringList& args, int limitMs = 60000) {
        CliOptions options;
        options.home = home.path().toStdString();
        options.limitMs = limitMs;
        return runCli(args, options);
    }

    CliOptions options() const {
        CliOptions o;
        o.home = home.path().toStdString();
        return o;
    }

    std::string writeFile(const std::string& name, const std::string& text) {
        const std::string path = home.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path) << text;
        return path;
    }

    // A record of the sshd fixture's password user. Its status script goes
    // into this test's own directory, one per record (the scripts of two
    // records differ by their custom commands), not into the shared default.
    nlohmann::json sshdRecord(const SshdFixture& sshd, const std::string& id, const std::string& pwd) {
        const SshdTestUser& user = SshdFixture::users().password;
        return {{"name", id},
                {"ip", sshd.host()},
                {"port", sshd.port()},
                {"user", user.name},
                {"pwd", pwd},
                {"id", id},
                {"custom", {{"scriptDir", userDir() + "/script-" + id}}}};
    }

    // A directory in this test's temporary one that the test user owns (the
    // temporary directory itself is private to root).
    const std::string& userDir() {
        if (userDir_.empty()) {
            EXPECT_TRUE(shared.isValid());
            ::chmod(shared.path().toLocal8Bit().constData(), 0711);
            userDir_ = shared.filePath("user").toStdString();
            std::filesystem::create_directory(userDir_);
            const SshdTestUser& user = SshdFixture::users().password;
            EXPECT_EQ(::chown(userDir_.c_str(), user.uid, user.uid), 0);
        }
        return userDir_;
    }

    void importRecords(const nlohmann::json& records) {
        CliRun r = cli({"servers", "import", QString::fromStdString(writeFile("s.json", records.dump()))});
        ASSERT_EQ(r.code, 0) << r.err;
    }

    QTemporaryDir home;
    QTemporaryDir shared;
    std::string userDir_;
};

} // namespace corvane::test
