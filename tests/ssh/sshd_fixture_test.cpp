#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "fixtures/sshd_fixture.h"
#include "fixtures/test_paths.h"

namespace corvane::test {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The machine's account files and sudo rules, each as a digest of its text:
// a failure names the file, never its content (it holds password hashes).
std::map<std::string, std::size_t> accountsAndSudoRules() {
    std::map<std::string, std::size_t> out;
    std::vector<std::string> files{"/etc/passwd", "/etc/group", "/etc/shadow", "/etc/sudoers"};
    if (DIR* d = ::opendir("/etc/sudoers.d")) {
        while (dirent* e = ::readdir(d))
            files.push_back(std::string("/etc/sudoers.d/") + e->d_name);
        ::closedir(d);
    }
    for (const auto& f : files)
        out[f] = std::hash<std::string>{}(readFile(f));
    return out;
}

std::vector<std::string> changedSince(const std::map<std::string, std::size_t>& before) {
    std::vector<std::string> changed;
    auto now = accountsAndSudoRules();
    for (const auto& [file, digest] : now)
        if (!before.count(file) || before.at(file) != digest) changed.push_back(file);
    for (const auto& [file, digest] : before)
        if (!now.count(file)) changed.push_back(file);
    return changed;
}

TEST(SshdFixtureTest, TestUsersExistOnlyWhereTheDaemonRuns) {
    const auto before = accountsAndSudoRules();
    {
        SshdFixture sshd;
        const auto& u = SshdFixture::users();
        for (const auto* user : {&u.password, &u.kbd, &u.sudo, &u.bench}) {
            EXPECT_EQ(sshd.runAs(*user, "id -un"), user->name + "\n");
            // Not an account of the machine's, even one of the same name.
            const std::string uid = sshd.runAs(*user, "id -u");
            EXPECT_EQ(uid, std::to_string(user->uid) + "\n");
            if (const passwd* pw = ::getpwnam(user->name.c_str())) {
                EXPECT_NE(std::to_string(pw->pw_uid) + "\n", uid) << user->name;
            }
            EXPECT_GE(user->password.size(), 16u);
        }
        EXPECT_NE(u.password.password, u.sudo.password);
        EXPECT_EQ(changedSince(before), std::vector<std::string>{});
        // What the test users need lies next to the daemon, never in the checkout.
        EXPECT_THROW(sshd.runAs(u.password, std::string("ls ") + sourceDir), std::runtime_error);
    }
    EXPECT_EQ(changedSince(before), std::vector<std::string>{});
}

} // namespace
} // namespace corvane::test
