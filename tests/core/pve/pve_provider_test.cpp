#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/pve/pve_http.h"
#include "core/pve/pve_provider.h"
#include "fixtures/future_wait.h"
#include "fixtures/pve_stand_in.h"
#include "fixtures/sshd_fixture.h"
#include "foundation/logger/logger.h"
#include "ssh/ssh_client.h"
#include "ssh/ssh_test_support.h"

// The provider against a stand-in API on loopback, reached the way the app
// reaches a real host: through a real sshd's direct-tcpip channels.
namespace corvane {
namespace {

using test::awaitFuture;
using test::PveStandIn;
using test::SshdFixture;
using test::waitUntil;

class MemoryPins : public PveCertPins {
public:
    std::optional<std::string> fetch(const std::string& id, const std::string& hostPort) const override {
        auto it = pins.find(id + " " + hostPort);
        if (it == pins.end()) return std::nullopt;
        return it->second;
    }
    void put(const std::string& id, const std::string& hostPort, const std::string& fp) override {
        pins[id + " " + hostPort] = fp;
    }
    std::map<std::string, std::string> pins;
};

class PveProviderTest : public ssh::test::SshdSuite {
public:
    static void SetUpTestSuite() {
        SshdSuite::SetUpTestSuite();
        const auto& user = SshdFixture::users().password;
        pve = new PveStandIn({.user = user.name, .password = user.password});
    }
    static void TearDownTestSuite() {
        delete pve;
        pve = nullptr;
        SshdSuite::TearDownTestSuite();
    }
    static inline PveStandIn* pve = nullptr;

protected:
    ssh::test::KnownHosts kh;
    std::shared_ptr<ssh::SSHClient> client;
    MemoryPins pins;
    std::size_t requestsBefore = 0;
    std::mutex logMutex;
    std::vector<std::string> logLines; // under logMutex (workers log too)
    log::Subscription logSub = 0;

    std::vector<std::string> logged() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    void SetUp() override {
        client = ssh::SSHClient::connect(
            ssh::test::params(ssh::test::hop(*sshd, SshdFixture::users().password), kh));
        awaitFuture(client->ready());
        pve->useCert(PveStandIn::Cert::caSigned);
        pve->setResources(PveStandIn::corpus("synthetic_pve_resources_cluster.json"));
        pve->setRelease("8.2");
        pve->setControlAnswer(200, "OK");
        pve->setChunked(false);
        pve->setStalled(false);
        requestsBefore = pve->requests().size();
        log::setRootLevel(log::Level::All);
        logSub = log::subscribe([this](const log::Record& r) {
            std::lock_guard lock(logMutex);
            logLines.push_back(r.loggerName + " " + r.message + " " + r.error.value_or(""));
        });
    }
    void TearDown() override {
        log::unsubscribe(logSub);
        client->close();
        awaitFuture(client->closed());
    }

    Spi server(bool ignoreCert = false, std::optional<std::string> addr = std::nullopt) const {
        Spi s;
        s.id = "pvesrv";
        s.name = "pvesrv";
        s.ip = sshd->host();
        s.port = sshd->port();
        s.user = SshdFixture::users().password.name;
        s.pwd = SshdFixture::users().password.password;
        s.custom = ServerCustom{};
        s.custom->pveAddr = addr ? *addr : pve->addr();
        s.custom->pveIgnoreCert = ignoreCert;
        return s;
    }

    std::unique_ptr<PveProvider> make(const Spi& spi, bool trustCa = true, int deadlineMs = 15000) {
        PveProvider::Options o;
        o.pins = &pins;
        o.deadline = std::chrono::milliseconds(deadlineMs);
        if (trustCa) o.extraCaCertificates = {pve->ca()};
        auto p = std::make_unique<PveProvider>(spi, client, o);
        awaitFuture(p->initDone());
        return p;
    }

    std::vector<PveStandIn::Request> newRequests() const {
        auto all = pve->requests();
        return {all.begin() + static_cast<std::ptrdiff_t>(requestsBefore), all.end()};
    }
};

TEST_F(PveProviderTest, LogsInListsAndControlsThroughTheTunnel) {
    auto p = make(server());
    ASSERT_FALSE(p->error()) << *p->error();
    EXPECT_TRUE(p->initialized());
    EXPECT_EQ(p->release(), "8.2");
    EXPECT_FALSE(p->versionLow());

    awaitFuture(p->list());
    ASSERT_FALSE(p->error()) << *p->error();
    ASSERT_TRUE(p->resources());
    EXPECT_EQ(p->resources()->size(), 11u);
    EXPECT_FALSE(p->onlyOneNode());

    EXPECT_TRUE(awaitFuture(p->start("pve1", "qemu/101")));
    pve->setControlAnswer(204, "No Content");
    EXPECT_FALSE(awaitFuture(p->stop("pve1", "qemu/100")));
    pve->setControlAnswer(500, "VM 101 not running");
    try {
        awaitFuture(p->shutdown("pve1", "qemu/101"));
        ADD_FAILURE() << "a 500 answer must fail";
    } catch (const PveErr& e) {
        EXPECT_EQ(e.type(), PveErrType::http);
        EXPECT_EQ(e.status(), 500);
        EXPECT_NE(std::string(e.what()).find("VM 101 not running"), std::string::npos) << e.what();
    }

    const auto reqs = newRequests();
    ASSERT_EQ(reqs.size(), 6u);
    const auto& login = reqs[0];
    EXPECT_EQ(login.method, "POST");
    EXPECT_EQ(login.path, "/api2/extjs/access/ticket");
    EXPECT_EQ(login.headers.at("content-type"), "application/json");
    EXPECT_EQ(login.headers.at("host"), "localhost:" + std::to_string(pve->port()));
    EXPECT_EQ(reqs[1].path, "/api2/extjs/version");
    EXPECT_EQ(reqs[2].path, "/api2/json/cluster/resources");
    EXPECT_EQ(reqs[3].path, "/api2/json/nodes/pve1/qemu/101/status/start");
    EXPECT_EQ(reqs[4].path, "/api2/json/nodes/pve1/qemu/100/status/stop");
    EXPECT_EQ(reqs[5].path, "/api2/json/nodes/pve1/qemu/101/status/shutdown");
    for (std::size_t i = 1; i < reqs.size(); ++i) {
        EXPECT_EQ(reqs[i].headers.at("cookie"), std::string("PVEAuthCookie=") + PveStandIn::ticket);
        EXPECT_EQ(reqs[i].headers.at("csrfpreventiontoken"), PveStandIn::csrf);
    }
    // The password went to the API and nowhere near the log.
    const std::string& pwd = SshdFixture::users().password.password;
    EXPECT_NE(login.body.find(pwd), std::string::npos);
    for (const std::string& line : logged()) {
        EXPECT_EQ(line.find(pwd), std::string::npos) << line;
        EXPECT_EQ(line.find(PveStandIn::ticket), std::string::npos) << line;
    }
}

TEST_F(PveProviderTest, ChunkedListingsKeepTheirOrderAndFailuresKeepTheLastOne) {
    pve->setChunked(true);
    auto p = make(server());
    ASSERT_FALSE(p->error()) << *p->error();
    awaitFuture(p->list());
    ASSERT_TRUE(p->resources());
    const PveRes first = *p->resources();

    pve->setResources(PveStandIn::corpus("synthetic_pve_resources_reordered.json"));
    awaitFuture(p->list());
    ASSERT_FALSE(p->error()) << *p->error();
    std::vector<std::string> qemus;
    for (const auto& q : p->resources()->qemus)
        qemus.push_back(q.id);
    EXPECT_EQ(qemus, (std::vector<std::string>{"qemu/100", "qemu/101", "qemu/104"}));
    const PveRes second = *p->resources();

    int resourceSignals = 0;
    QObject::connect(p.get(), &PveProvider::resourcesChanged, [&] { ++resourceSignals; });
    pve->setResources(R"({"data":{"not":"a list"}})");
    awaitFuture(p->list());
    ASSERT_TRUE(p->error());
    EXPECT_EQ(*p->resources(), second);
    EXPECT_EQ(resourceSignals, 0);
    EXPECT_FALSE(p->listing());
    bool warned = false;
    for (const std::string& line : logged())
        warned = warned || line.starts_with("App PVE list failed");
    EXPECT_TRUE(warned);
    EXPECT_NE(first, second);
}

TEST_F(PveProviderTest, OverlappingListingsRunOnce) {
    auto p = make(server());
    auto a = p->list();
    auto b = p->list();
    awaitFuture(a);
    awaitFuture(b);
    std::size_t listings = 0;
    for (const auto& r : newRequests())
        listings += r.path == "/api2/json/cluster/resources";
    EXPECT_EQ(listings, 1u);
}

struct CertCase {
    const char* name;
    PveStandIn::Cert cert;
    bool ignoreCert;
    std::optional<PveStandIn::Cert> pinnedBefore;
    bool works;
    const char* errorPart; // in the error text when it fails
};

class PveCertTest : public PveProviderTest, public ::testing::WithParamInterface<CertCase> {};

TEST_P(PveCertTest, Certificates) {
    const CertCase& c = GetParam();
    const Spi spi = server(c.ignoreCert);
    const std::string hostPort = "localhost:" + std::to_string(pve->port());
    if (c.pinnedBefore) pins.put(spi.id, hostPort, pveCertFingerprint(pve->cert(*c.pinnedBefore)));
    pve->useCert(c.cert);
    auto p = make(spi, /*trustCa=*/true);
    if (c.works) {
        EXPECT_FALSE(p->error()) << *p->error();
    } else {
        ASSERT_TRUE(p->error());
        EXPECT_NE(p->error()->find(c.errorPart), std::string::npos) << *p->error();
        // Refused before the login: the password was never sent.
        EXPECT_TRUE(newRequests().empty());
    }
    const auto pinned = pins.fetch(spi.id, hostPort);
    if (c.ignoreCert && c.cert != PveStandIn::Cert::caSigned) {
        // First use pins; a change keeps the old pin until accepted.
        const PveStandIn::Cert expected = c.pinnedBefore ? *c.pinnedBefore : c.cert;
        EXPECT_EQ(pinned, pveCertFingerprint(pve->cert(expected)));
    } else {
        EXPECT_EQ(pinned.has_value(), c.pinnedBefore.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PveCertTest,
    ::testing::Values(
        CertCase{"trustedCa", PveStandIn::Cert::caSigned, false, std::nullopt, true, ""},
        CertCase{"selfSignedRefused", PveStandIn::Cert::selfSignedA, false, std::nullopt, false,
                 "could not be verified"},
        CertCase{"ignoreCertPinsFirstUse", PveStandIn::Cert::selfSignedA, true, std::nullopt, true, ""},
        CertCase{"ignoreCertSamePin", PveStandIn::Cert::selfSignedA, true, PveStandIn::Cert::selfSignedA,
                 true, ""},
        CertCase{"ignoreCertChangedPin", PveStandIn::Cert::selfSignedB, true, PveStandIn::Cert::selfSignedA,
                 false, "has changed"},
        CertCase{"verifiedNeedsNoPin", PveStandIn::Cert::caSigned, true, std::nullopt, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PveProviderTest, AcceptingAChangedCertificatePinsItAndLogsIn) {
    const Spi spi = server(true);
    const std::string hostPort = "localhost:" + std::to_string(pve->port());
    const std::string a = pveCertFingerprint(pve->cert(PveStandIn::Cert::selfSignedA));
    const std::string b = pveCertFingerprint(pve->cert(PveStandIn::Cert::selfSignedB));
    pins.put(spi.id, hostPort, a);
    pve->useCert(PveStandIn::Cert::selfSignedB);
    auto p = make(spi);
    ASSERT_TRUE(p->certChange());
    EXPECT_EQ(*p->certChange(), (PveCertChange{a, b}));
    EXPECT_NE(p->error()->find(a), std::string::npos);
    EXPECT_NE(p->error()->find(b), std::string::npos);

    awaitFuture(p->acceptNewCert());
    EXPECT_FALSE(p->error()) << *p->error();
    EXPECT_FALSE(p->certChange());
    EXPECT_EQ(pins.fetch(spi.id, hostPort), b);
    awaitFuture(p->list());
    EXPECT_TRUE(p->resources());
    EXPECT_THROW(awaitFuture(p->acceptNewCert()), PveErr);
}

TEST_F(PveProviderTest, WrongPasswordIsALoginFailure) {
    Spi spi = server();
    spi.pwd = "not the password";
    auto p = make(spi);
    ASSERT_TRUE(p->error());
    EXPECT_EQ(*p->error(), PveProvider::loginFailedText);
    awaitFuture(p->list()); // not logged in: nothing is asked
    EXPECT_EQ(newRequests().size(), 1u);
    EXPECT_THROW(awaitFuture(p->start("pve1", "qemu/100")), PveErr);
}

TEST_F(PveProviderTest, ReleaseWarning) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases{
        {"7.4", true}, {"8.1", false}, {"10.0", false}, {std::nullopt, false}};
    for (const auto& [release, low] : cases) {
        pve->setRelease(release);
        auto p = make(server());
        EXPECT_EQ(p->release(), release);
        EXPECT_EQ(p->versionLow(), low) << release.value_or("(none)");
    }
}

TEST_F(PveProviderTest, SilentPeerBecomesAnErrorByTheDeadline) {
    pve->setStalled(true);
    QElapsedTimer clock;
    clock.start();
    auto p = make(server(), true, 1500);
    ASSERT_TRUE(p->error());
    EXPECT_NE(p->error()->find("did not answer within 2 s"), std::string::npos) << *p->error();
    EXPECT_LT(clock.elapsed(), 10000);
    p->dispose();
    EXPECT_TRUE(waitUntil([&] { return client->openChannelCount() == 0 && pve->openConnections() == 0; }));
}

TEST_F(PveProviderTest, DisposeClosesEveryChannel) {
    auto p = make(server());
    awaitFuture(p->list());
    // A listing under way when the screen closes.
    pve->setStalled(true);
    auto pending = p->list();
    ASSERT_TRUE(waitUntil([&] { return p->openConnections() == 1 && client->openChannelCount() == 1; }));
    p->dispose();
    awaitFuture(pending);
    EXPECT_EQ(p->openConnections(), 0);
    EXPECT_TRUE(waitUntil([&] { return client->openChannelCount() == 0 && pve->openConnections() == 0; }));
    EXPECT_THROW(awaitFuture(p->start("pve1", "qemu/100")), PveErr);
}

TEST_F(PveProviderTest, MissingAddressAndClient) {
    Spi spi = server();
    spi.custom->pveAddr.reset();
    PveProvider p(spi, client);
    EXPECT_EQ(p.error(), PveProvider::noAddrText);
    EXPECT_TRUE(p.initialized());
    EXPECT_THROW(PveProvider(server(), nullptr), std::invalid_argument);
}

TEST_F(PveProviderTest, AddressesThatCannotCarryALogin) {
    for (const std::string addr :
         {"http://pve.example:8006", "ftp://localhost", "https://", "not an address"}) {
        auto p = make(server(false, addr));
        ASSERT_TRUE(p->error()) << addr;
        EXPECT_NE(*p->error(), PveProvider::loginFailedText);
    }
    EXPECT_TRUE(newRequests().empty());
}

TEST(PveEndpointTest, Parses) {
    const auto e = PveEndpoint::parse("https://[::1]:8006/pve/");
    EXPECT_EQ(e.host, "::1");
    EXPECT_EQ(e.port, 8006);
    EXPECT_EQ(e.basePath, "/pve");
    EXPECT_EQ(e.hostPort(), "[::1]:8006");
    EXPECT_TRUE(e.loopbackHost());
    const auto d = PveEndpoint::parse("HTTPS://Pve.Example");
    EXPECT_EQ(d.port, 443);
    EXPECT_TRUE(d.https);
    EXPECT_FALSE(d.loopbackHost());
    EXPECT_TRUE(PveEndpoint::parse("http://127.0.0.1:8080").loopbackHost());
    EXPECT_THROW(PveEndpoint::parse("https://user:pw@pve:8006"), std::invalid_argument);
}

} // namespace
} // namespace corvane
