/*
 * Checks how a connection falls back to a hop's alternative address when the main one refuses. The
 * tests point the main port at a closed one and put the sshd's real port, or another closed one,
 * into alterUrl. Success is judged by the user name the remote shell reports, failure by the kind
 * and text of the error from ready(). A table at the end covers the parsing of the alternative
 * address by itself.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "foundation/logger/logger.h"
#include "ssh/ssh_client_x.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {


class TransportTest : public SshdSuite {
protected:
    KnownHosts kh;
    // Connects, runs "id -un" and returns the login name the server sees, without its newline. The
    // client stays in a local variable so that it lives until the output has arrived.
    std::string whoami(HopParams h) {
        auto client = SSHClient::connect(params(std::move(h), kh));
        return awaitFuture(SSHClientX::run(*client, "id -un")).trimmed().toStdString();
    }
};

// With a password login the user comes from alterUrl too: "nobody-here" has to give way to the
// name before the "@".
TEST_F(TransportTest, PasswordLoginUsesTheAlternativeUser) {
    const auto& u = SshdFixture::users().password;
    HopParams h = hop(*sshd, u);
    h.user = "nobody-here";
    h.port = corvane::test::freePort();
    h.alterUrl = u.name + "@127.0.0.1:" + std::to_string(sshd->port());
    std::vector<std::string> warnings;
    auto sub = log::subscribe([&](const log::Record& r) {
        if (r.level == log::Level::Warning) warnings.push_back(r.message);
    });
    EXPECT_EQ(whoami(h), u.name);
    // The callback holds a reference to warnings, so it has to be removed before the vector is
    // destroyed.
    log::unsubscribe(sub);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "genClient"), warnings.end());
}

// With a key login only the host and port come from alterUrl; "someone-else" is ignored and the
// hop's own user logs in.
TEST_F(TransportTest, KeyLoginKeepsTheRecordUser) {
    HopParams h = keyHop(*sshd);
    h.port = corvane::test::freePort();
    h.alterUrl = "someone-else@127.0.0.1:" + std::to_string(sshd->port());
    EXPECT_EQ(whoami(h), SshdFixture::users().password.name);
}

struct TransportFailCase {
    const char* name;
    std::optional<std::string> alterUrl; // "PORT" is replaced by a closed port
    const char* messagePart;
};

class TransportFailTest : public TransportTest, public ::testing::WithParamInterface<TransportFailCase> {};

TEST_P(TransportFailTest, FailsWithConnectKind) {
    HopParams h = hop(*sshd, SshdFixture::users().password);
    h.port = corvane::test::freePort();
    h.alterUrl = GetParam().alterUrl;
    if (h.alterUrl) {
        auto at = h.alterUrl->find("PORT");
        if (at != std::string::npos) h.alterUrl->replace(at, 4, std::to_string(corvane::test::freePort()));
    }
    auto client = SSHClient::connect(params(h, kh));
    SSHErr e = failureOf(client->ready());
    EXPECT_EQ(e.type(), SSHErrType::connect);
    EXPECT_NE(std::string(e.message()).find(GetParam().messagePart), std::string::npos) << e.what();
}

// When the alternative itself can't be parsed, its parse error is what the caller sees, not the
// refusal of the main address.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransportFailTest,
    ::testing::Values(TransportFailCase{"Refused", std::nullopt, "Connection refused"},
                      TransportFailCase{"AlternativeRefusedToo", "u@127.0.0.1:PORT", "Connection refused"},
                      TransportFailCase{"MalformedAlternative", "no-at-sign:22", "alterUrl no @"}),
    [](const auto& info) { return info.param.name; });

TEST(AlterUrlTest, Parses) {
    struct Case {
        std::optional<std::string> url;
        std::string host, user, error;
        int port = 0;
    };
    // Brackets around an IPv6 host are kept. Two "@" give the same error as none, and a port has
    // to be a whole number in range: 0, 70000 and "22x" all fail.
    const std::vector<Case> cases = {
        {"bob@10.0.0.2:2222", "10.0.0.2", "bob", "", 2222},
        {"bob@[::1]:22", "[::1]", "bob", "", 22},
        {std::nullopt, "", "", "alterUrl is null"},
        {"a@b@c:22", "", "", "alterUrl no @"},
        {"bob@host", "", "", "alterUrl no :"},
        {"bob@host:0", "", "", "alterUrl port error"},
        {"bob@host:70000", "", "", "alterUrl port error"},
        {"bob@host:22x", "", "", "alterUrl port error"},
    };
    for (const auto& c : cases) {
        // An empty error marks a case that must parse; the others must throw with exactly the
        // given message.
        if (c.error.empty()) {
            AlterAddress a = parseAlterUrl(c.url);
            EXPECT_EQ(a.host, c.host);
            EXPECT_EQ(a.user, c.user);
            EXPECT_EQ(a.port, c.port);
        } else {
            try {
                parseAlterUrl(c.url);
                ADD_FAILURE() << c.url.value_or("null");
            } catch (const SSHErr& e) {
                EXPECT_EQ(e.type(), SSHErrType::connect);
                EXPECT_EQ(e.message(), c.error);
            }
        }
    }
}

} // namespace
} // namespace corvane::ssh::test
