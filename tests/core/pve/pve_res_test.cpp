/*
 * Checks how Proxmox VE resource listings become typed records, how those records are ordered and
 * indexed, and how the HTTP answers that carry them are read from raw bytes. Listing tests go from
 * a JSON answer through PveRes::parseAnswer to one vector per kind, while single-entry tests call
 * PveRes::parse with an already decoded list. A broken entry is reported in skipped and the rest
 * of the listing survives, but data that is not a list throws. The later tests cover release
 * comparison, building status paths and feeding HttpAnswerReader whole or in single bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pve/http_answer_reader.h"
#include "core/pve/pve_res.h"
#include "fixtures/pve_stand_in.h"

namespace corvane {
namespace {

using test::PveStandIn;

// Works for each record kind with a string id, so one vector comparison checks content, count and
// order together.
template <class R> std::vector<std::string> ids(const std::vector<R>& list) {
    std::vector<std::string> out;
    for (const R& r : list)
        out.push_back(r.id);
    return out;
}

TEST(PveResTest, ClusterListingSortsByKindAndKeepsPartialEntries) {
    const PveRes res = PveRes::parseAnswer(PveStandIn::corpus("synthetic_pve_resources_cluster.json"));
    EXPECT_EQ(ids(res.nodes), (std::vector<std::string>{"node/pve1", "node/pve2"}));
    EXPECT_EQ(ids(res.qemus), (std::vector<std::string>{"qemu/100", "qemu/101", "qemu/102"}));
    EXPECT_EQ(ids(res.lxcs), (std::vector<std::string>{"lxc/200", "lxc/201"}));
    EXPECT_EQ(ids(res.storages), (std::vector<std::string>{"storage/pve1/local", "storage/pve1/local-lvm",
                                                           "storage/pve2/local"}));
    EXPECT_EQ(ids(res.sdns), (std::vector<std::string>{"sdn/pve1/localnetwork"}));
    // The total adds up the five vectors: 2 nodes + 3 qemus + 2 lxcs + 3 storages + 1 sdn = 11.
    // Skipped entries are not part of it.
    EXPECT_EQ(res.size(), 11u);
    // The pool is not a kind the screen shows; the entry without an id is
    // the only one reported.
    ASSERT_EQ(res.skipped.size(), 1u);
    EXPECT_NE(res.skipped[0].find("no \"id\""), std::string::npos) << res.skipped[0];

    const PveNode& online = res.nodes[0];
    EXPECT_TRUE(online.isRunning());
    EXPECT_EQ(online.maxcpu, 8);
    // This byte count is above 4294967296, so it would be cut short in a 32-bit field.
    EXPECT_EQ(online.mem, 6012334080);
    EXPECT_NEAR(*online.cpu, 0.0231646344, 1e-12);
    const PveNode& offline = res.nodes[1];
    EXPECT_FALSE(offline.isRunning());
    EXPECT_EQ(offline.status, "offline");
    // The offline node is still listed, and figures it lacks must test as empty instead of turning
    // the entry into a skipped one.
    EXPECT_FALSE(offline.cpu || offline.mem || offline.maxmem || offline.uptime);

    const PveQemu& web = res.qemus[0];
    EXPECT_TRUE(web.available());
    EXPECT_EQ(web.name, "web");
    EXPECT_EQ(web.node, "pve1");
    EXPECT_EQ(web.vmid, 100);
    EXPECT_EQ(web.diskwrite, 2488320000);
    EXPECT_EQ(web.netout, 123456789);
    EXPECT_FALSE(res.qemus[1].available());
    EXPECT_EQ(res.qemus[2].status, "unknown");
    EXPECT_FALSE(res.qemus[2].maxmem);

    EXPECT_TRUE(res.storages[0].available());
    EXPECT_EQ(res.storages[1].plugintype, "lvmthin");
    EXPECT_EQ(res.storages[1].content, "images,rootdir");
    EXPECT_FALSE(res.storages[2].available());
    EXPECT_FALSE(res.storages[2].disk);
    EXPECT_TRUE(res.sdns[0].available());
    EXPECT_EQ(res.sdns[0].sdn, "localnetwork");
}

TEST(PveResTest, IndexCountsThroughTheKindsInOrder) {
    const PveRes res = PveRes::parseAnswer(PveStandIn::corpus("synthetic_pve_resources_cluster.json"));
    std::vector<std::string> seen;
    // at() hands back a variant of pointers, one alternative per kind, and the generic lambda
    // reads id from whichever is held. It returns a copy, so seen does not depend on the records.
    for (std::size_t i = 0; i < res.size(); ++i)
        seen.push_back(std::visit([](auto* r) { return r->id; }, res.at(i)));
    // The positions follow from the vector sizes: nodes take 0 and 1, qemus 2 to 4, lxcs 5 and 6,
    // storages 7 to 9, and the sdn 10. With a size of 11, at(11) is the first index that must
    // throw.
    EXPECT_EQ(seen.front(), "node/pve1");
    EXPECT_EQ(seen[2], "qemu/100");
    EXPECT_EQ(seen[5], "lxc/200");
    EXPECT_EQ(seen[7], "storage/pve1/local");
    EXPECT_EQ(seen.back(), "sdn/pve1/localnetwork");
    EXPECT_THROW(res.at(res.size()), std::out_of_range);
}

// One array element with its expected outcome. Both counts can be 0: a well-formed entry of a kind
// that is not listed is dropped without a report.
struct EntryCase {
    const char* name;
    const char* json;
    std::size_t listed;  // records made
    std::size_t skipped; // entries reported
};

class PveEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PveEntryTest, OneEntry) {
    const EntryCase& c = GetParam();
    // The brackets make the single entry a list, which parse requires; without them each case
    // would fail as a whole listing.
    const PveRes res = PveRes::parse(nlohmann::json::parse(std::string("[") + c.json + "]"));
    EXPECT_EQ(res.size(), c.listed);
    EXPECT_EQ(res.skipped.size(), c.skipped);
}

// A null figure counts as absent and keeps the record, while a value of the wrong type drops the
// whole entry into skipped. The type matches in any letter case. 5.36870912e8 is accepted because
// it is the whole number 536870912 in float notation, whereas 1e300 fits no 64-bit integer and is
// reported. The lambda turns each name into part of the test's name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Entries, PveEntryTest,
    ::testing::Values(
        EntryCase{"qemuWithoutMaxcpu",
                  R"({"id":"qemu/1","type":"qemu","node":"a","status":"running","mem":1})", 1, 0},
        EntryCase{"typeInCapitals", R"({"id":"qemu/1","type":"QEMU"})", 1, 0},
        EntryCase{"pool", R"({"id":"/pool/x","type":"pool","pool":"x"})", 0, 0},
        EntryCase{"openvz", R"({"id":"openvz/1","type":"openvz"})", 0, 0},
        EntryCase{"noType", R"({"id":"qemu/1"})", 0, 1},
        EntryCase{"noId", R"({"type":"lxc","vmid":1})", 0, 1},
        EntryCase{"emptyId", R"({"id":"","type":"lxc"})", 0, 1},
        EntryCase{"textForNumber", R"({"id":"node/a","type":"node","mem":"lots"})", 0, 1},
        EntryCase{"numberForText", R"({"id":"node/a","type":"node","status":1})", 0, 1},
        EntryCase{"nullFigures", R"({"id":"node/a","type":"node","cpu":null,"mem":null})", 1, 0},
        EntryCase{"floatBytes", R"({"id":"lxc/1","type":"lxc","maxmem":5.36870912e8})", 1, 0},
        EntryCase{"hugeNumber", R"({"id":"lxc/1","type":"lxc","mem":1e300})", 0, 1},
        EntryCase{"notAnObject", R"("node/a")", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Only failures of single entries are tolerated; here there is no list to take entries from. The
// last two inputs are not valid JSON, so just std::exception is expected, and 100000 open brackets
// must end in an exception and not in an exhausted stack.
TEST(PveResTest, NonListDataFailsTheListing) {
    EXPECT_THROW(PveRes::parse(nlohmann::json::object()), std::invalid_argument);
    EXPECT_THROW(PveRes::parseAnswer(R"({"data":null})"), std::invalid_argument);
    EXPECT_THROW(PveRes::parseAnswer(R"({"errors":{}})"), std::invalid_argument);
    EXPECT_THROW(PveRes::parseAnswer("<html>"), std::exception);
    EXPECT_THROW(PveRes::parseAnswer(std::string(100000, '[')), std::exception);
}

TEST(PveResTest, LaterListingKeepsTheEarlierOrder) {
    const PveRes first = PveRes::parseAnswer(PveStandIn::corpus("synthetic_pve_resources_cluster.json"));
    // The earlier listing is passed by pointer and supplies only the order. The answer brings
    // qemu/104, 101, 100, and the result is 100, 101, 104.
    const PveRes second =
        PveRes::parseAnswer(PveStandIn::corpus("synthetic_pve_resources_reordered.json"), &first);
    EXPECT_EQ(ids(second.nodes), (std::vector<std::string>{"node/pve1", "node/pve2"}));
    // Known guests in the first order, the new one after them; vanished
    // ones are gone.
    EXPECT_EQ(ids(second.qemus), (std::vector<std::string>{"qemu/100", "qemu/101", "qemu/104"}));
    EXPECT_TRUE(second.lxcs.empty());
    // Order comes from the earlier listing but state from the new one: node/pve2 was offline and
    // qemu/101 unavailable in first, and both are up here.
    EXPECT_TRUE(second.nodes[1].isRunning());
    EXPECT_TRUE(second.qemus[1].available());
    // Without a previous listing the answer's order stands.
    const PveRes alone = PveRes::parseAnswer(PveStandIn::corpus("synthetic_pve_resources_reordered.json"));
    EXPECT_EQ(ids(alone.qemus), (std::vector<std::string>{"qemu/104", "qemu/101", "qemu/100"}));
}

struct OrderCase {
    std::vector<std::string> previous;
    std::vector<std::string> fresh;
    std::vector<std::string> expected;
};

TEST(PveResTest, KeepOrderTable) {
    // In the third row c and a keep their earlier order and b, unknown before, goes last. Ids that
    // occur only in previous are never brought back, as the rows with x, y and with an empty fresh
    // list show.
    const std::vector<OrderCase> cases{
        {{}, {"a", "b"}, {"a", "b"}},
        {{"b", "a"}, {"a", "b"}, {"b", "a"}},
        {{"c", "a"}, {"a", "b", "c"}, {"c", "a", "b"}},
        {{"x", "y"}, {"b", "a"}, {"b", "a"}},
        {{"a", "b"}, {}, {}},
        {{"a"}, {"a", "b", "a"}, {"a", "b", "a"}}, // a repeat stays, in answer order
    };
    for (const OrderCase& c : cases) {
        auto make = [](const std::vector<std::string>& list) {
            std::vector<PveSdn> out;
            for (const auto& id : list) {
                PveSdn s;
                s.id = id;
                out.push_back(s);
            }
            return out;
        };
        std::vector<PveSdn> fresh = make(c.fresh);
        // Reorders its first argument in place, so fresh is both input and result.
        pveKeepOrder(fresh, make(c.previous));
        EXPECT_EQ(ids(fresh), c.expected);
    }
}

TEST(PveResTest, OnlyOneNode) {
    EXPECT_TRUE(
        PveRes::parseAnswer(PveStandIn::corpus("synthetic_pve_resources_one_node.json")).onlyOneNode());
    // The cluster's second node is offline, yet it still counts as a node.
    EXPECT_FALSE(
        PveRes::parseAnswer(PveStandIn::corpus("synthetic_pve_resources_cluster.json")).onlyOneNode());
}

// Only the leading number decides, and these cases put the limit between 7 and 8. As text "10.0"
// would sort before "8.0" and look low; as a number it does not. Releases that are missing, have
// no leading number or overflow 64 bits count as not low, so an unknown release is not taken for
// an old one.
TEST(PveResTest, VersionLowComparesNumbers) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases{
        {"7.4", true},
        {"6.4-15", true},
        {"8.0", false},
        {"8.1", false},
        {"8.2.4", false},
        {"10.0", false},
        {"9", false},
        {"7", true},
        {"", false},
        {"beta", false},
        {std::nullopt, false},
        {"07.9", true},
        {"99999999999999999999.1", false},
    };
    for (const auto& [release, low] : cases)
        EXPECT_EQ(pveVersionLow(release), low) << release.value_or("(none)");
}

// The slash inside the id separates two path segments and stays, while other reserved characters
// are escaped within each segment. A percent sign is escaped too: "n%2F" becomes "n%252F", so
// decoding once gives back the original name and not a slash.
TEST(PveResTest, StatusPathEncodesEachSegment) {
    EXPECT_EQ(pveStatusPath("pve1", "qemu/100", "start"), "/api2/json/nodes/pve1/qemu/100/status/start");
    EXPECT_EQ(pveStatusPath("node one", "lxc/2?x=1", "stop"),
              "/api2/json/nodes/node%20one/lxc/2%3Fx%3D1/status/stop");
    EXPECT_EQ(pveStatusPath("n%2F", "qemu/1", "reboot"), "/api2/json/nodes/n%252F/qemu/1/status/reboot");
    // Escaping leaves dots as they are, so a ".." segment would lead to another path, and an empty
    // segment would change the path's shape. Both must throw, whether they come from the node or
    // from inside the id.
    for (const auto& [node, id] : std::vector<std::pair<std::string, std::string>>{
             {"", "qemu/1"}, {"pve", ""}, {"..", "qemu/1"}, {"pve", "qemu/../../access"}, {"pve", "qemu//1"}})
        EXPECT_THROW(pveStatusPath(node, id, "start"), std::invalid_argument) << node << " " << id;
}

// For a malformed answer body is not compared, and needsEof is true because feed must not report
// completion before the error shows.
struct HttpCase {
    const char* name;
    std::string wire;
    int status; // 0: the answer is malformed
    const char* body;
    bool needsEof; // framed by the end of the connection
};

class HttpAnswerTest : public ::testing::TestWithParam<HttpCase> {};

// Fed whole and byte by byte: the result must not depend on how the bytes
// arrive.
TEST_P(HttpAnswerTest, Reads) {
    const HttpCase& c = GetParam();
    for (bool bytewise : {false, true}) {
        // Each pass needs a fresh reader, since a reader keeps its state between feeds. The limit
        // of 1024 is what the tooLarge cases exceed: 4096 by Content-Length, and chunk size 800,
        // which is hexadecimal for 2048.
        HttpAnswerReader reader(1024);
        try {
            bool done = false;
            if (bytewise) {
                for (char ch : c.wire)
                    done = reader.feed(std::string_view(&ch, 1));
            } else {
                done = reader.feed(c.wire);
            }
            EXPECT_EQ(done, !c.needsEof) << c.name;
            // Called for complete answers too, where it must change nothing. It completes a body
            // framed by the close and throws for a truncated one, such as 5 bytes of a promised
            // 10.
            reader.finishAtEof();
            ASSERT_NE(c.status, 0) << c.name << ": should have failed";
            EXPECT_EQ(reader.answer().status, c.status) << c.name;
            EXPECT_EQ(reader.answer().body, c.body) << c.name;
        } catch (const HttpAnswerError& e) {
            // A thrown error is the expected result only for status 0; for other cases it fails
            // the test and shows the reader's message.
            EXPECT_EQ(c.status, 0) << c.name << ": " << e.what();
        }
    }
}

// In the chunked case the extension after the semicolon is ignored and chunks of 3 and 2 bytes
// join to "hello". A trailer must be consumed before the answer is done. A 204 ends with its head,
// while a 200 without a length runs until the close. The 100 answer is passed over and the 500
// after it is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpAnswerTest,
    ::testing::Values(
        HttpCase{"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 200, "hello", false},
        HttpCase{"chunked",
                 "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n",
                 200, "hello", false},
        HttpCase{"chunkedTrailer",
                 "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n5\r\nhello\r\n0\r\nX-T: 1\r\n\r\n",
                 200, "hello", false},
        HttpCase{"untilClose", "HTTP/1.0 200 OK\r\n\r\nhello", 200, "hello", true},
        HttpCase{"noContent", "HTTP/1.1 204 No Content\r\n\r\n", 204, "", false},
        HttpCase{
            "continueFirst",
            "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 500 VM 101 not running\r\nContent-Length: 2\r\n\r\n{}",
            500, "{}", false},
        HttpCase{"bareLf", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", 200, "ok", false},
        HttpCase{"truncated", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", 0, "", true},
        HttpCase{"tooLarge", "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n", 0, "", true},
        HttpCase{"tooLargeChunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n800\r\n", 0, "",
                 true},
        HttpCase{"conflictingLengths", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
                 0, "", true},
        HttpCase{"badLength", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", 0, "", true},
        HttpCase{"gzip", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", 0, "", true},
        HttpCase{"notHttp", "SSH-2.0-OpenSSH_9.2\r\n\r\n", 0, "", true},
        HttpCase{"badChunkSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 0, "", true},
        HttpCase{"endlessHead", "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a'), 0, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpAnswerTest, ReasonLosesControlCharacters) {
    HttpAnswerReader reader;
    // The escape byte is dropped but the printable "[31m" after it stays. Content-Length 0 makes
    // the answer complete without an end of connection.
    ASSERT_TRUE(reader.feed("HTTP/1.1 500 bad\x1b[31m thing\r\nContent-Length: 0\r\n\r\n"));
    EXPECT_EQ(reader.answer().reason, "bad[31m thing");
    // The lookup uses lower case although the wire has capitals, so header names match regardless
    // of case.
    EXPECT_EQ(*reader.answer().header("content-length"), "0");
}

} // namespace
} // namespace corvane
