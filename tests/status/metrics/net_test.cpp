#include "status/metrics/net.h"

#include "status/metrics/corpus_text.h"
#include "status/script/script_constants.h"
#include "status/text_utils.h"

#include <gtest/gtest.h>

#include <limits>

namespace corvane {
namespace {

using test::corpusText;

// The time and net segments of a capture made in the status script's format.
struct NetSample {
    std::string net;
    std::int64_t time = 0;
};

NetSample netSample(const std::string& relPath) {
    ParsedOutput out = ScriptConstants::parseScriptOutput(corpusText(relPath));
    return {out["net"], text::parseInt(out["time"]).value_or(-1)};
}

// The segment as the pipeline hands it over: trimmed, so no final line feed.
std::string procNetDev(std::string rows) {
    if (!rows.empty() && rows.back() == '\n') rows.pop_back();
    return "Inter-|   Receive                                                |  Transmit\n"
           " face |bytes    packets errs drop fifo frame compressed multicast"
           "|bytes    packets errs drop fifo colls carrier compressed\n" +
           rows;
}

std::string devRow(const std::string& name, const std::string& in, const std::string& out) {
    return "  " + name + ": " + in + " 10 0 0 0 0 0 0 " + out + " 20 0 0 0 0 0 0\n";
}

TEST(NetSpeedParseTest, RealCaptureGivesEveryInterface) {
    NetSample s = netSample("linux/linux_net_ns_1.txt");
    auto parts = NetSpeed::parse(s.net, s.time);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], (NetSpeedPart{"lo", 0, 0, s.time}));
    EXPECT_EQ(parts[1], (NetSpeedPart{"eth1", 3358, 1052320, s.time}));
    EXPECT_EQ(parts[2], (NetSpeedPart{"enp0s9", 0, 176, s.time}));

    NetSample host = netSample("linux/linux_net_host_1.txt");
    auto hostParts = NetSpeed::parse(host.net, host.time);
    ASSERT_EQ(hostParts.size(), 4u);
    EXPECT_EQ(hostParts[3].device, "eth0");
}

TEST(NetSpeedParseTest, BadLinesAreSkippedOneByOne) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> devices;
    };
    const std::string ok = devRow("eth0", "100", "200");
    const Case cases[] = {
        {"empty", "", {}},
        {"headers and lo only", procNetDev(devRow("lo", "1", "1")), {}},
        {"non-numeric counter", procNetDev(ok + devRow("bad", "x12", "3") + ok), {"eth0", "eth0"}},
        {"too few columns", procNetDev(ok + "  short: 1 2 3\n" + ok), {"eth0", "eth0"}},
        {"no colon", procNetDev(ok + "garbage line\n" + ok), {"eth0", "eth0"}},
        {"digits beyond 64 bits",
         procNetDev(ok + devRow("big", "184467440737095516160", "1") + ok),
         {"eth0", "eth0"}},
        {"negative counter", procNetDev(ok + devRow("neg", "-5", "1") + ok), {"eth0", "eth0"}},
        {"old kernel without space",
         procNetDev(ok + "eth1:5 0 0 0 0 0 0 0 6 0 0 0 0 0 0 0\n" + ok),
         {"eth0", "eth1", "eth0"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const NetSpeedPart& p : NetSpeed::parse(c.text, 1))
            names.push_back(p.device);
        EXPECT_EQ(names, c.devices) << c.what;
    }
}

// Five real samples about 3 s apart: interfaces appear (first push), one
// vanishes while another appears with the list length unchanged, then eth1 is
// re-created so its counters restart at zero and the order changes.
TEST(NetSpeedRatesTest, RealSequencePairsByNameAndNeverGoesNegative) {
    struct Step {
        const char* file;
        std::optional<double> eth1In, eth1Out, wlan0In, totalIn;
    };
    const std::optional<double> na;
    const Step steps[] = {
        // lengths differ against the initial sample: no rate yet
        {"linux/linux_net_ns_1.txt", na, na, na, na},
        // dt = 4: (9826 - 3358) / 4, (4205168 - 1052320) / 4; the total adds enp0s9's 2499 / 4
        {"linux/linux_net_ns_2.txt", 1617, 788212, 0, 1617 + 624.75},
        // dt = 5: enp0s9 gone, wlan0 new at the same position; wlan0 has no partner yet
        {"linux/linux_net_ns_3.txt", 650.4, 210411.4, 0, 650.4},
        // dt = 4: (5799 - 2147) / 4 for wlan0
        {"linux/linux_net_ns_4.txt", 1128, 526051.75, 913, 1128 + 913},
        // dt = 4: eth1 went backwards (re-created), wlan0 moved to index 1: (5869 - 5799) / 4
        {"linux/linux_net_ns_5.txt", 0, 0, 17.5, 17.5},
    };
    NetSpeed speed;
    for (const Step& step : steps) {
        NetSample s = netSample(step.file);
        speed.update(NetSpeed::parse(s.net, s.time));
        auto expectNear = [&](std::optional<double> got, std::optional<double> want, const char* what) {
            ASSERT_EQ(got.has_value(), want.has_value()) << step.file << " " << what;
            if (want) {
                EXPECT_NEAR(*got, *want, 1e-9) << step.file << " " << what;
            }
        };
        expectNear(speed.rateIn("eth1"), step.eth1In, "eth1 in");
        expectNear(speed.rateOut("eth1"), step.eth1Out, "eth1 out");
        if (step.wlan0In && speed.deviceIdx("wlan0") != 0)
            expectNear(speed.rateIn("wlan0"), step.wlan0In, "wlan0");
        expectNear(speed.rateIn(), step.totalIn, "total in");
    }
    EXPECT_EQ(speed.devices(), (std::vector<std::string>{"lo", "wlan0", "eth1"}));
    EXPECT_EQ(speed.realIfaces(), (std::vector<std::string>{"wlan0", "eth1"}));
    EXPECT_EQ(speed.cachedVals().speedIn, "17.5 B/s");
    EXPECT_EQ(speed.cachedVals().sizeIn, "7.5 KB"); // 5869 + 1833 bytes
}

NetSpeed speedOf(std::initializer_list<std::vector<NetSpeedPart>> samples) {
    NetSpeed speed;
    for (const auto& sample : samples)
        speed.update(sample);
    return speed;
}

TEST(NetSpeedRatesTest, MendedEdgeCases) {
    struct Case {
        const char* what;
        std::vector<NetSpeedPart> pre, now;
        std::string device;
        std::optional<double> rateIn;
    };
    const Case cases[] = {
        {"eth0 1000 -> 3048 in 2 s", {{"eth0", 1000, 0, 10}}, {{"eth0", 3048, 0, 12}}, "eth0", 1024},
        {"same server time twice", {{"eth0", 1000, 0, 10}}, {{"eth0", 3048, 0, 10}}, "eth0", 0},
        {"server clock went back", {{"eth0", 1000, 0, 10}}, {{"eth0", 3048, 0, 7}}, "eth0", 0},
        {"server times that overflow a difference",
         {{"eth0", 0, 0, std::numeric_limits<std::int64_t>::min()}},
         {{"eth0", 3048, 0, std::numeric_limits<std::int64_t>::max()}},
         "eth0",
         0},
        {"counter went backwards", {{"eth0", 5000, 0, 10}}, {{"eth0", 4900, 0, 12}}, "eth0", 0},
        {"unknown device reads the first",
         {{"lo", 0, 0, 10}, {"eth0", 0, 0, 10}},
         {{"lo", 300, 0, 13}, {"eth0", 900, 0, 13}},
         "wlan9",
         100},
        {"reordered list pairs by name",
         {{"eth0", 100, 0, 10}, {"wlan0", 1000, 0, 10}},
         {{"wlan0", 1600, 0, 12}, {"eth0", 300, 0, 12}},
         "eth0",
         100},
        {"renamed interface has no partner",
         {{"lo", 0, 0, 10}, {"eth0", 100, 0, 10}},
         {{"lo", 0, 0, 12}, {"eth1", 5000, 0, 12}},
         "eth1",
         0},
        {"totals: lo and docker0 do not count",
         {{"lo", 0, 0, 10}, {"eth0", 0, 0, 10}, {"docker0", 0, 0, 10}},
         {{"lo", 900, 0, 12}, {"eth0", 200, 0, 12}, {"docker0", 900, 0, 12}},
         "",
         100},
        {"totals: wlan0 counted once",
         {{"wlan0", 0, 0, 10}, {"ens3", 0, 0, 10}},
         {{"wlan0", 200, 0, 12}, {"ens3", 200, 0, 12}},
         "",
         200},
        {"a name printed twice counts once",
         {{"eth0", 0, 0, 10}, {"eth0", 0, 0, 10}},
         {{"eth0", 200, 0, 12}, {"eth0", 900, 0, 12}},
         "",
         100},
        {"an interface vanished: N/A", {{"lo", 0, 0, 10}, {"eth0", 0, 0, 10}}, {{"eth0", 10, 0, 12}}, "", {}},
        // pre is rebuilt to hold now's records, so this refresh reads zero
        {"a new interface: zero once",
         {{"eth0", 0, 0, 10}},
         {{"eth0", 10, 0, 12}, {"eth1", 10, 0, 12}},
         "eth0",
         0},
        {"empty now: N/A", {{"eth0", 0, 0, 10}}, {}, "", {}},
    };
    for (const Case& c : cases) {
        NetSpeed speed = speedOf({c.pre, c.pre, c.now});
        std::optional<double> got = speed.rateIn(c.device);
        ASSERT_EQ(got.has_value(), c.rateIn.has_value()) << c.what;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.rateIn) << c.what;
        }
        if (!got) {
            EXPECT_EQ(speed.speedIn(c.device), "N/A") << c.what;
        }
    }
}

TEST(NetSpeedRatesTest, TextsAndCachedValues) {
    NetSpeed speed;
    EXPECT_EQ(speed.cachedVals(), NetSpeedCachedVals{});
    EXPECT_EQ(speed.cachedVals().speedIn, "0kb/s");
    speed.update({{"lo", 0, 0, 100}, {"eth0", 1000, 5000, 100}});
    speed.update({{"lo", 7, 7, 102}, {"eth0", 3048, 4900, 102}});
    EXPECT_EQ(speed.speedIn("eth0"), "1024 B/s");
    EXPECT_EQ(speed.speedOut("eth0"), "0 B/s"); // counter went backwards
    EXPECT_EQ(speed.sizeIn("eth0"), "3 KB");
    EXPECT_EQ(speed.sizeOut(), "4.8 KB");
    EXPECT_EQ(speed.cachedVals(), (NetSpeedCachedVals{"3 KB", "4.8 KB", "1024 B/s", "0 B/s"}));

    // Three lines of /proc/net/dev give nothing to compare.
    speed.update(NetSpeed::parse(procNetDev(devRow("lo", "1", "1")), 104));
    EXPECT_EQ(speed.speedIn(), "N/A");
    EXPECT_EQ(speed.sizeOut(), "N/A");
    EXPECT_TRUE(speed.devices().empty());
}

TEST(NetSpeedJsonTest, HistoryRoundTrips) {
    NetSpeed speed = speedOf({{{"eth0", 1000, 10, 10}}, {{"eth0", 3048, 20, 12}}});
    NetSpeed back = NetSpeed::fromJson(speed.toJson());
    EXPECT_EQ(back.length(), speed.length());
    EXPECT_EQ(back.count(), speed.count());
    EXPECT_EQ(back.now(), speed.now());
    EXPECT_EQ(back.pre(), speed.pre());
    EXPECT_EQ(back.cachedVals(), speed.cachedVals());
    EXPECT_EQ(NetSpeed::fromJson(nlohmann::ordered_json::object()).now(), NetSpeed().now());
    // A damaged state file reads as defaults rather than throwing.
    auto damaged =
        nlohmann::ordered_json::parse(R"({"samples": [[{"device": 5, "bytesIn": "x"}], 7], "count": "n"})");
    NetSpeed fromDamaged = NetSpeed::fromJson(damaged);
    EXPECT_EQ(fromDamaged.pre(), (std::vector<NetSpeedPart>{NetSpeedPart{}}));
    EXPECT_TRUE(fromDamaged.now().empty());
    EXPECT_EQ(Conn::fromJson(nlohmann::ordered_json::array()), Conn{});
}

TEST(NetSpeedBsdTest, MacOsNetstatRows) {
    NetSample s1 = netSample("synthetic/synthetic_bsd_netstat_macos_1.txt");
    auto parts = NetSpeed::parseBsd(s1.net, s1.time);
    // lo0's link row has no address (10 columns), so its first 11-column row
    // counts; gif0* and stf0* are down; utun0 has no 11-column row.
    std::vector<NetSpeedPart> want = {{"lo0", 98765432, 98765432, s1.time},
                                      {"en0", 5678901234, 345678901, s1.time},
                                      {"en1", 0, 0, s1.time}};
    EXPECT_EQ(parts, want);

    NetSample s2 = netSample("synthetic/synthetic_bsd_netstat_macos_2.txt");
    NetSpeed speed;
    speed.update(parts);
    speed.update(NetSpeed::parseBsd(s2.net, s2.time));
    EXPECT_EQ(speed.realIfaces(), (std::vector<std::string>{"en0", "en1"}));
    EXPECT_EQ(speed.speedIn(), "4 KB/s");
    EXPECT_EQ(speed.speedOut("en0"), "1024 B/s");
}

TEST(NetSpeedBsdTest, ShapesThatGiveNothingOrFail) {
    // FreeBSD adds an Idrop column: no row has exactly 11 columns.
    EXPECT_TRUE(NetSpeed::parseBsd(corpusText("synthetic/synthetic_bsd_netstat_freebsd.txt"), 1).empty());
    EXPECT_TRUE(
        NetSpeed::parseBsd("Name Mtu Network Address Ipkts Ierrs Ibytes Opkts Oerrs Obytes Coll", 1).empty());
    EXPECT_TRUE(NetSpeed::parseBsd("", 1).empty());
    const std::string header = "Name Mtu Network Address Ipkts Ierrs Ibytes Opkts Oerrs Obytes Coll\n";
    EXPECT_THROW(NetSpeed::parseBsd(header + "en0 1500 <Link#4> aa 1 0 12x 2 0 3 0", 1),
                 std::invalid_argument);
    EXPECT_THROW(NetSpeed::parseBsd(header + "en0 1500 <Link#4> aa 1 0 99999999999999999999999 2 0 3 0", 1),
                 std::invalid_argument);
}

TEST(ConnTest, ParsesTheValuesLine) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<Conn> want;
    };
    const Case cases[] = {
        {"host capture", corpusText("linux/linux_conn_snmp.txt"), Conn{111, 4, 0, 0}},
        {"refused connections", corpusText("linux/linux_conn_snmp_ns.txt"), Conn{5, 2, 3, 0}},
        {"empty", "", std::nullopt},
        {"no Tcp line", "Ip: Forwarding\nIp: 1\nUdp: InDatagrams\nUdp: 5", std::nullopt},
        {"unparsable columns read 0", "Tcp: a b c d e f\nTcp: 1 200 120000 -1 x 7 99999999999999999999 3",
         Conn{0, 7, 0, 3}},
        {"short values line", "Tcp: 1 2 3 4 5", Conn{5, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Conn::parse(c.text), c.want) << c.what;
    Conn c{1, 2, 3, 4};
    EXPECT_EQ(Conn::fromJson(c.toJson()), c);
}

} // namespace
} // namespace corvane
