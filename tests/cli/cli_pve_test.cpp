// corvane-cli pve against the loopback sshd and a stand-in Proxmox VE API
// reached through it: listing, guest actions, certificate pinning.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cli_test_fixture.h"
#include "fixtures/pve_stand_in.h"

namespace corvane::test {
namespace {

class CliPveTest : public CliTest {
protected:
    void SetUp() override {
        nlohmann::json records = nlohmann::json::array();
        records.push_back(sshdRecord(sshd, "one", SshdFixture::users().password.password));
        // The name differs from the id "one", so the tests can address the server either way.
        records.back()["name"] = "pve host";
        // The stand-in's certificate is not one the system trusts: the
        // user's choice to accept it, pinned on first use.
        records.back()["custom"]["pveAddr"] = pve.addr();
        records.back()["custom"]["pveIgnoreCert"] = true;
        importRecords(records);
        pve.useCert(PveStandIn::Cert::selfSignedA);
    }
    SshdFixture sshd;
    PveStandIn pve{
        {.user = SshdFixture::users().password.name, .password = SshdFixture::users().password.password}};
};

TEST_F(CliPveTest, ListsTheCluster) {
    CliRun r = cli({"pve", "pve host", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["release"], "8.2");
    ASSERT_EQ(j["nodes"].size(), 2u);
    EXPECT_EQ(j["nodes"][0]["maxcpu"], 8);
    EXPECT_TRUE(j["nodes"][1]["mem"].is_null()) << "an offline node has no figures";
    ASSERT_EQ(j["qemu"].size(), 3u);
    EXPECT_EQ(j["qemu"][0]["id"], "qemu/100");
    EXPECT_EQ(j["qemu"][0]["netin"], 987654321);
    EXPECT_EQ(j["lxc"].size(), 2u);
    EXPECT_EQ(j["storage"].size(), 3u);
    EXPECT_EQ(j["sdn"][0]["sdn"], "localnetwork");

    r = cli({"pve", "one"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("node\tpve1\tonline\tup 10 d\tcpu 2.3 %\tmem 5.6 GB / 31.2 GB"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("qemu\tpve1\tqemu/101\tbuild\tstopped\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("storage\tpve2\tstorage/pve2/local\tunknown\tdir"), std::string::npos) << r.out;
}

TEST_F(CliPveTest, ActsOnGuests) {
    CliRun r = cli({"pve", "one", "start", "pve1", "qemu/101"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "ok\n");
    // HTTP counts 204 as success, yet the action is reported as not done with exit status 1. The
    // 500 below goes to stderr instead, with the server's reason.
    pve.setControlAnswer(204, "No Content");
    r = cli({"pve", "one", "reboot", "pve1", "lxc/200"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "not done\n");
    pve.setControlAnswer(500, "VM 101 not running");
    r = cli({"pve", "one", "shutdown", "pve1", "qemu/101"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("HTTP 500 VM 101 not running"), std::string::npos) << r.err;
    bool sawStart = false;
    // The path is built from the arguments: node pve1, guest qemu/101 and action start give
    // nodes/pve1/qemu/101/status/start.
    for (const auto& req : pve.requests())
        sawStart = sawStart || req.path == "/api2/json/nodes/pve1/qemu/101/status/start";
    EXPECT_TRUE(sawStart);
}

TEST_F(CliPveTest, RefusesAChangedCertificate) {
    // This first call has to succeed, as it pins certificate A for the comparison below.
    ASSERT_EQ(cli({"pve", "one"}).code, 0);
    pve.useCert(PveStandIn::Cert::selfSignedB);
    // Counted after the switch and before the call, so even a login attempt sent to the changed
    // host would raise the number.
    const std::size_t before = pve.requests().size();
    CliRun r = cli({"pve", "one"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("has changed"), std::string::npos) << r.err;
    EXPECT_EQ(pve.requests().size(), before) << "nothing sent to the changed host";
}

TEST_F(CliPveTest, Usage) {
    for (const QStringList& args :
         {QStringList{"pve"}, QStringList{"pve", "one", "destroy", "pve1", "qemu/1"},
          QStringList{"pve", "one", "start", "pve1"},
          QStringList{"pve", "one", "start", "pve1", "qemu/1", "--json"}})
        EXPECT_EQ(cli(args).code, 2) << args.join(' ').toStdString();
    // A well-formed command with an unknown server fails with 1, not with the usage status 2.
    EXPECT_EQ(cli({"pve", "nobody"}).code, 1);
}

} // namespace
} // namespace corvane::test
