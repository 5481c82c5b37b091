/*
 * Checks which Wake-on-LAN settings are accepted and what bytes wake puts on the network. The
 * validation table needs no socket, while the sending tests bind a UDP listener on loopback, pass
 * its port to wake and compare the received datagram byte for byte. The last test shows that wake
 * refuses an invalid configuration by throwing.
 */
#include <QHostAddress>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include "core/server/spi.h"

namespace corvane {
namespace {

struct ValidateCase {
    const char* name;
    WakeOnLanCfg cfg;
    const char* error; // nullptr: valid
};

class WakeOnLanValidate : public ::testing::TestWithParam<ValidateCase> {};

// Checks run in the order MAC, address, password, and only the first failure is reported. With all
// three set to "bad" the result is the MAC error.
TEST_P(WakeOnLanValidate, ReportsFirstFailure) {
    auto v = GetParam().cfg.validate();
    if (GetParam().error) {
        EXPECT_FALSE(v.valid);
        EXPECT_EQ(v.error, GetParam().error);
    } else {
        EXPECT_TRUE(v.valid);
        EXPECT_EQ(v.error, std::nullopt);
    }
}

// A MAC may use colons, hyphens, dotted groups or no separator, but not a mixture. In these cases
// a bad address containing colons is reported as IPv6 and one without them as IPv4, which is why a
// host name gives the IPv4 error.
INSTANTIATE_TEST_SUITE_P(
    Table, WakeOnLanValidate,
    ::testing::Values(
        ValidateCase{"colonMac", {"00:11:22:aa:BB:ff", "192.168.1.255", std::nullopt}, nullptr},
        ValidateCase{"hyphenMac", {"00-11-22-AA-BB-FF", "10.0.0.1", std::nullopt}, nullptr},
        ValidateCase{"dottedMac", {"0011.22aa.bbff", "10.0.0.1", std::nullopt}, nullptr},
        ValidateCase{"bareMac", {"001122aabbff", "10.0.0.1", std::nullopt}, nullptr},
        ValidateCase{"ipv6", {"00:11:22:33:44:55", "fe80::1", std::nullopt}, nullptr},
        ValidateCase{"withPassword", {"00:11:22:33:44:55", "10.0.0.1", "01:02:03:04:05:06"}, nullptr},
        ValidateCase{
            "mixedSeparators", {"00:11-22:33:44:55", "10.0.0.1", std::nullopt}, "Invalid MAC address"},
        ValidateCase{"shortMac", {"00:11:22:33:44", "10.0.0.1", std::nullopt}, "Invalid MAC address"},
        ValidateCase{"nonHexMac", {"00:11:22:33:44:GG", "10.0.0.1", std::nullopt}, "Invalid MAC address"},
        ValidateCase{"macFirst", {"bad", "bad", "bad"}, "Invalid MAC address"},
        ValidateCase{"ipv4Range", {"00:11:22:33:44:55", "10.0.0.256", std::nullopt}, "Invalid IPv4 address"},
        ValidateCase{"ipv4Parts", {"00:11:22:33:44:55", "10.0.1", std::nullopt}, "Invalid IPv4 address"},
        ValidateCase{"hostName", {"00:11:22:33:44:55", "nas.local", std::nullopt}, "Invalid IPv4 address"},
        ValidateCase{"ipv6Bad", {"00:11:22:33:44:55", "fe80:::1::2", std::nullopt}, "Invalid IPv6 address"},
        ValidateCase{"addressBeforePassword", {"00:11:22:33:44:55", "x", "bad"}, "Invalid IPv4 address"},
        ValidateCase{
            "badPassword", {"00:11:22:33:44:55", "10.0.0.1", "secret"}, "Invalid SecureOn password"}),
    [](const auto& info) { return std::string(info.param.name); });

struct PacketCase {
    const char* name;
    std::optional<std::string> pwd;
    std::string trailer;
};

class WakeOnLanSend : public ::testing::TestWithParam<PacketCase> {};

TEST_P(WakeOnLanSend, MagicPacketReachesListener) {
    QUdpSocket listener;
    // Port 0 lets the system pick a free one. Binding has to come before wake, or the datagram
    // would have no receiver.
    ASSERT_TRUE(listener.bind(QHostAddress::LocalHost, 0));

    WakeOnLanCfg cfg{"00:11:22:aa:bb:cc", "127.0.0.1", GetParam().pwd};
    cfg.wake(listener.localPort());

    // The datagram may already be queued, so that is checked before waiting up to five seconds.
    ASSERT_TRUE(listener.hasPendingDatagrams() || listener.waitForReadyRead(5000));
    QByteArray got(static_cast<int>(listener.pendingDatagramSize()), '\0');
    listener.readDatagram(got.data(), got.size());

    std::string expected(6, '\xFF');
    // Six 0xFF bytes and sixteen copies of the six-byte MAC make 102 bytes, or 108 with a
    // password. The explicit length is needed because the MAC starts with a zero byte, which would
    // otherwise end the string at once.
    for (int i = 0; i < 16; ++i)
        expected += std::string("\x00\x11\x22\xaa\xbb\xcc", 6);
    expected += GetParam().trailer;
    EXPECT_EQ(got.toStdString(), expected);
}

// The password text is sent as the six bytes its hex pairs stand for, not as characters.
INSTANTIATE_TEST_SUITE_P(Table, WakeOnLanSend,
                         ::testing::Values(PacketCase{"plain", std::nullopt, ""},
                                           PacketCase{"secureOn", "01-02-03-0a-0b-ff",
                                                      std::string("\x01\x02\x03\x0a\x0b\xff", 6)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WakeOnLan, InvalidConfigIsRefused) {
    WakeOnLanCfg cfg{"nope", "127.0.0.1", std::nullopt};
    try {
        cfg.wake(9);
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The exception carries this general text, not the specific error that validate reports.
        EXPECT_STREQ(e.what(), "Invalid WakeOnLanCfg");
    }
}

} // namespace
} // namespace corvane
