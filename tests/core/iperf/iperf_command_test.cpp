// The throughput test's command: what the two fields may hold, and the
// built command typed into a shell on the loopback sshd against a real
// `iperf3 -s` on 127.0.0.1, which must report a throughput.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/iperf/iperf_command.h"
#include "core/server/gen_client.h"
#include "fixtures/future_wait.h"
#include "fixtures/sshd_fixture.h"
#include "ssh/ssh_client_x.h"

namespace corvane {
namespace {

using IperfCommand::Problem;
using IperfCommand::Target;

struct FieldCase {
    const char* host;
    const char* port;
    std::variant<Target, Problem> want;
};

class IperfFieldsTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(IperfFieldsTest, Check) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(IperfCommand::check(c.host, c.port), c.want)
        << "host [" << c.host << "] port [" << c.port << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, IperfFieldsTest,
    ::testing::Values(
        FieldCase{"10.0.0.2", "5201", Target{"10.0.0.2", 5201}},
        FieldCase{" iperf.example.net ", "5001 ", Target{"iperf.example.net", 5001}},
        FieldCase{"my_host-1", "1", Target{"my_host-1", 1}},
        FieldCase{"fe80::1%eth0", "65535", Target{"fe80::1%eth0", 65535}},
        FieldCase{"::ffff:192.0.2.1", "80", Target{"::ffff:192.0.2.1", 80}},
        FieldCase{"", "5201", Problem::emptyHost}, FieldCase{"10.0.0.2", "", Problem::emptyPort},
        FieldCase{"  ", "5201", Problem::emptyHost}, FieldCase{"10.0.0.2", "0", Problem::badPort},
        FieldCase{"10.0.0.2", "65536", Problem::badPort}, FieldCase{"10.0.0.2", "-5201", Problem::badPort},
        FieldCase{"10.0.0.2", "52 01", Problem::badPort}, FieldCase{"10.0.0.2", "0005201", Problem::badPort},
        FieldCase{"10.0.0.2", "5201;reboot", Problem::badPort},
        FieldCase{"10.0.0.2; reboot", "5201", Problem::badHost},
        FieldCase{"$(reboot)", "5201", Problem::badHost}, FieldCase{"host name", "5201", Problem::badHost},
        FieldCase{"-s", "5201", Problem::badHost}, FieldCase{"a..b", "5201", Problem::badHost},
        FieldCase{"host.-x", "5201", Problem::badHost}, FieldCase{"a'b", "5201", Problem::badHost},
        FieldCase{"fe80::1%", "5201", Problem::badHost}, FieldCase{"fe80::1%e;x", "5201", Problem::badHost},
        FieldCase{"`id`", "5201", Problem::badHost}));

TEST(IperfCommandTest, IperfThreeWhenThereElseIperf) {
    EXPECT_EQ(
        IperfCommand::command({"10.0.0.2", 5201}),
        "sh -c 'if command -v iperf3 >/dev/null 2>&1; then exec iperf3 \"$@\"; else exec iperf \"$@\"; fi' "
        "sh -c '10.0.0.2' -p 5201");
}

// Whether a TCP socket listens on 127.0.0.1:port (/proc/net/tcp: local
// address as hex, state 0A).
bool listening(int port) {
    std::ifstream in("/proc/net/tcp");
    char want[32];
    std::snprintf(want, sizeof want, "0100007F:%04X", port);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        if (fields >> slot >> local >> remote >> state && local == want && state == "0A") return true;
    }
    return false;
}

TEST(IperfCommandTest, RunsAgainstARealServerAndReportsAThroughput) {
    test::SshdFixture sshd;
    const int port = test::freePort();
    QProcess server;
    server.start("iperf3", {"-s", "-1", "-B", "127.0.0.1", "-p", QString::number(port)});
    ASSERT_TRUE(server.waitForStarted()) << "iperf3 is missing (scripts/debian-packages.txt)";
    // iperf3 holds its banner in its buffer when writing to a pipe: the
    // listening socket tells when it is ready.
    ASSERT_TRUE(test::waitUntil([&] { return listening(port); }, 10000));

    Spi spi;
    spi.id = "iperf";
    spi.name = "iperf";
    spi.ip = sshd.host();
    spi.port = sshd.port();
    spi.user = test::SshdFixture::users().password.name;
    spi.pwd = test::SshdFixture::users().password.password;
    QTemporaryDir kh;
    GenClientOptions options;
    options.knownHostsPath = kh.filePath("known_hosts").toStdString();
    auto client = genClient(spi, options);
    const auto target = IperfCommand::check("127.0.0.1", std::to_string(port));
    ASSERT_TRUE(std::holds_alternative<Target>(target));
    const std::string out =
        test::awaitFuture(ssh::SSHClientX::run(*client, IperfCommand::command(std::get<Target>(target))),
                          60000)
            .toStdString();
    client->close();
    // The client's summary: a rate for the sender and the receiver.
    EXPECT_NE(out.find("Connecting to host 127.0.0.1, port " + std::to_string(port)), std::string::npos)
        << out;
    EXPECT_NE(out.find("bits/sec"), std::string::npos) << out;
    EXPECT_NE(out.find("receiver"), std::string::npos) << out;
    // The one-off server ends by itself after the run; on a loaded machine
    // that can take a while, and only the client's report matters here.
    if (!server.waitForFinished(30000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}

} // namespace
} // namespace corvane
