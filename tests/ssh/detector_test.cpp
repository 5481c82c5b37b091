/*
 * Checks how a server's system type is found, first over real logins and then on bare output
 * strings. The parameterised suite starts an sshd fixture for one family, logs in with a key and
 * compares what SystemDetector::detect gives. The remaining tests need no server: they cover a
 * type passed in beforehand, a connection that fails, and the parsers fromVer and fromUname.
 */
#include <gtest/gtest.h>

#include "ssh/system_detector.h"
#include "ssh_test_support.h"

namespace corvane::ssh::test {
namespace {

struct FamilyCase {
    const char* family;
    SystemType expected;
};

class DetectorTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(DetectorTest, DetectsTheFamilyOfARealLogin) {
    SshdFixture sshd({.family = GetParam().family});
    KnownHosts kh;
    auto client = SSHClient::connect(params(keyHop(sshd), kh));
    EXPECT_EQ(awaitFuture(SystemDetector::detect(client, std::nullopt, "u@h:22")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Families, DetectorTest,
                         ::testing::Values(FamilyCase{"linux", SystemType::linux},
                                           FamilyCase{"windows", SystemType::windows},
                                           FamilyCase{"freebsd", SystemType::bsd},
                                           FamilyCase{"darwin", SystemType::bsd}),
                         [](const auto& info) { return std::string(info.param.family); });

TEST(DetectorRulesTest, CustomTypeRunsNothingAndFailuresGiveLinux) {
    KnownHosts kh;
    HopParams nowhere;
    nowhere.host = "127.0.0.1";
    nowhere.port = 1; // nothing listens: any command would fail
    nowhere.user = "x";
    // The failed connection is not awaited here, so detect meets it itself: the first result can
    // only be the type passed in, and the second must arrive as a value, not as an exception.
    auto client = SSHClient::connect(params(nowhere, kh));
    EXPECT_EQ(awaitFuture(SystemDetector::detect(client, SystemType::windows, "x@h:1")), SystemType::windows);
    EXPECT_EQ(awaitFuture(SystemDetector::detect(client, std::nullopt, "x@h:1")), SystemType::linux);
}

TEST(DetectorRulesTest, Outputs) {
    EXPECT_EQ(SystemDetector::fromVer("\r\nMicrosoft Windows [Version 10.0.19045.3803]\r\n"),
              SystemType::windows);
    EXPECT_EQ(SystemDetector::fromVer(""), std::nullopt);
    // BSD occurs in this text too; Linux has to win.
    EXPECT_EQ(SystemDetector::fromUname("Linux h 6.1.0 x86_64 GNU/Linux BSD"), SystemType::linux);
    EXPECT_EQ(SystemDetector::fromUname("FreeBSD h 14.0-RELEASE"), SystemType::bsd);
    EXPECT_EQ(SystemDetector::fromUname("Darwin mbp 23.1.0"), SystemType::bsd);
    EXPECT_EQ(SystemDetector::fromUname("SunOS h 5.11"), std::nullopt);
    // Matching is case-sensitive, so this gives no type.
    EXPECT_EQ(SystemDetector::fromUname("linux lower case"), std::nullopt);
}

} // namespace
} // namespace corvane::ssh::test
