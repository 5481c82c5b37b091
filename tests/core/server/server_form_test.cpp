/*
 * Checks the way from an editable server form to a stored record and back. precheckServerForm
 * raises the questions to ask before saving, buildServerRecord then validates the form against a
 * FormContext and gives either a record or an issue with a detail text, and ServerForm::fromSpi
 * fills a form from an existing record. The context supplies the key ids, the test for taken ids,
 * the source of new ids and, for an edit, the record being edited. The tests replace these with
 * fixed values so that results can be compared exactly.
 */
#include "core/server/server_form.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

FormContext newServerContext(std::set<std::string> taken = {}) {
    FormContext ctx;
    ctx.keyIds = {"laptop", "deploy"};
    // The lambda keeps its own copy of the set, because the parameter is gone once the context has
    // been returned.
    ctx.idTaken = [taken](const std::string& id) { return taken.contains(id); };
    // A fixed id lets a test tell a newly made id from one carried over from a record.
    ctx.newId = [] { return std::string("fresh"); };
    return ctx;
}

TEST(ServerFormTest, OnlyAHostGivesARecordNamedAfterItWithRootAnd22) {
    ServerForm form;
    form.host = "10.1.2.3";
    // The password question comes first; answered OK, the save goes on.
    EXPECT_EQ(precheckServerForm(form), FormIssue::noPassword);
    const FormOutcome out = buildServerRecord(form, newServerContext());
    ASSERT_EQ(out.issue, FormIssue::none);
    const Spi& spi = *out.spi;
    EXPECT_EQ(spi.name, "10.1.2.3");
    EXPECT_EQ(spi.ip, "10.1.2.3");
    EXPECT_EQ(spi.user, "root");
    EXPECT_EQ(spi.port, 22);
    EXPECT_EQ(spi.id, "fresh");
    // Fields left empty must stay unset in the record rather than become empty strings or empty
    // lists.
    EXPECT_FALSE(spi.pwd);
    EXPECT_FALSE(spi.pubKeyId);
    EXPECT_FALSE(spi.tags);
    EXPECT_FALSE(spi.wolCfg);
    EXPECT_FALSE(spi.envs);
    EXPECT_FALSE(spi.disabledCmdTypes);
    // `custom` is always built, with every empty text left out.
    ASSERT_TRUE(spi.custom);
    EXPECT_EQ(*spi.custom, ServerCustom{});
    // The fields show the defaults too.
    EXPECT_EQ(form.user, "root");
    EXPECT_EQ(form.port, "22");
}

TEST(ServerFormTest, AnEmptyHostStopsFirst) {
    ServerForm form;
    // keyIndex has three states: unset means password login, noKeySelected means key login with no
    // key chosen yet, and any other value is an index into the key ids. The precheck lets the
    // second state pass; buildServerRecord is what reports it as emptyKey.
    form.keyIndex = ServerForm::noKeySelected;
    EXPECT_EQ(precheckServerForm(form), FormIssue::emptyHost);
    form.host = "h";
    EXPECT_EQ(precheckServerForm(form), FormIssue::none); // key login asks nothing
    form.keyIndex.reset();
    form.pwd = "secret";
    EXPECT_EQ(precheckServerForm(form), FormIssue::none);
}

struct IssueCase {
    const char* what;
    // Applied to a form that is otherwise valid, so the issue found can only come from this one
    // change.
    std::function<void(ServerForm&)> change;
    FormIssue issue;
    std::string detail;
};

class ServerFormIssueTest : public ::testing::TestWithParam<IssueCase> {};

TEST_P(ServerFormIssueTest, StopsWithTheIssue) {
    ServerForm form;
    form.host = "example.org";
    form.pwd = "pw";
    GetParam().change(form);
    const FormOutcome out = buildServerRecord(form, newServerContext());
    EXPECT_EQ(out.issue, GetParam().issue);
    EXPECT_EQ(out.detail, GetParam().detail);
    // A form with an issue must not yield a record, not even a partial one.
    EXPECT_FALSE(out.spi);
}

// The last argument turns each `what` into the test's name, so these texts must be unique and made
// of letters, digits or underscores only. The port cases surround the valid range of 1 to 65535
// and also demand that the whole text is a number: "22 " fails because of its trailing space.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerFormIssueTest,
    ::testing::Values(
        IssueCase{"keyOnWithoutKey", [](ServerForm& f) { f.keyIndex = ServerForm::noKeySelected; },
                  FormIssue::emptyKey, ""},
        IssueCase{"wolPasswordWithoutMac", [](ServerForm& f) { f.wolPwd = "00:11:22:33:44:55"; },
                  FormIssue::invalidWol, "Invalid MAC address"},
        IssueCase{"wolBadAddress",
                  [](ServerForm& f) {
                      // A valid MAC is needed here, or the check would stop at the MAC and not
                      // reach the address.
                      f.wolMac = "00:11:22:33:44:55";
                      f.wolIp = "192.168.1";
                  },
                  FormIssue::invalidWol, "Invalid IPv4 address"},
        IssueCase{"portText", [](ServerForm& f) { f.port = "ssh"; }, FormIssue::badPort, "ssh"},
        IssueCase{"portZero", [](ServerForm& f) { f.port = "0"; }, FormIssue::badPort, "0"},
        IssueCase{"portTooHigh", [](ServerForm& f) { f.port = "65536"; }, FormIssue::badPort, "65536"},
        IssueCase{"portNegative", [](ServerForm& f) { f.port = "-22"; }, FormIssue::badPort, "-22"},
        IssueCase{"portTrailing", [](ServerForm& f) { f.port = "22 "; }, FormIssue::badPort, "22 "},
        IssueCase{"cmdNameNewline", [](ServerForm& f) { f.cmds.set("two\nlines", "uptime"); },
                  FormIssue::badCmdName, "two\nlines"},
        IssueCase{"cmdNameReturn", [](ServerForm& f) { f.cmds.set("cr\r", "uptime"); }, FormIssue::badCmdName,
                  "cr\r"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ServerFormTest, TheKeyIndexPicksTheKeyAndThePasswordIsKept) {
    ServerForm form;
    form.host = "h";
    form.pwd = "kept";
    // Index 1 of {"laptop", "deploy"} picks "deploy". The typed password stays in the record even
    // though a key is chosen.
    form.keyIndex = 1;
    form.port = "65535";
    const FormOutcome out = buildServerRecord(form, newServerContext());
    ASSERT_EQ(out.issue, FormIssue::none);
    EXPECT_EQ(out.spi->pubKeyId, "deploy");
    EXPECT_EQ(out.spi->pwd, "kept");
    EXPECT_EQ(out.spi->port, 65535);
}

TEST(ServerFormTest, ARecordSurvivesTheFormUnchanged) {
    Spi spi = Spi::example();
    // A record with a key id does not fill the password field, so a password left here would be
    // lost on the round trip and the final comparison would fail.
    spi.pwd.reset();
    spi.pubKeyId = "deploy";
    spi.jumpId.reset();
    spi.wolCfg = WakeOnLanCfg{"00:11:22:33:44:55", "192.168.1.255", "aa-bb-cc-dd-ee-ff"};
    spi.envs = StrMap{{"LANG", "C"}, {"TERM", "xterm"}};
    spi.customSystemType = SystemType::bsd;
    spi.disabledCmdTypes = std::vector<std::string>{"disk", "nvidia"};
    spi.custom->netDev = "eth0";
    spi.custom->scriptDir = "/opt/s";
    ServerForm form = ServerForm::fromSpi(spi, {"laptop", "deploy"});
    EXPECT_EQ(form.keyIndex, 1);
    EXPECT_EQ(form.port, "22");
    FormContext ctx = newServerContext({spi.id});
    // The id is reported as taken, as it would be for a stored server. Naming the record under
    // edit is what keeps this from ending as sameId.
    ctx.editing = spi;
    const FormOutcome out = buildServerRecord(form, ctx);
    ASSERT_EQ(out.issue, FormIssue::none);
    EXPECT_EQ(*out.spi, spi);
}

TEST(ServerFormTest, AnUnknownKeyIdSelectsNoKey) {
    Spi spi = Spi::example();
    spi.pubKeyId = "gone";
    const ServerForm form = ServerForm::fromSpi(spi, {"laptop"});
    EXPECT_EQ(form.keyIndex, ServerForm::noKeySelected);
    EXPECT_EQ(form.pwd, ""); // a key id means the password field is not filled
}

TEST(ServerFormTest, ANewServerScannedFromAnExistingOneIsADuplicate) {
    Spi stored = Spi::example();
    stored.id = "k3Fq9";
    // What the QR code carries: the JSON form without the passwords.
    Spi shared = stored;
    // Both credentials are removed, so the scanned form starts as a password login and gets its
    // password typed in below.
    shared.pwd.reset();
    shared.pubKeyId.reset();
    const Spi scanned = Spi::fromJson(Json::parse(shared.toJsonString()));
    ServerForm form = ServerForm::fromSpi(scanned, {});
    form.pwd = "typed";
    const FormOutcome out = buildServerRecord(form, newServerContext({"k3Fq9"}));
    // The scanned record brings its own id, which is kept and checked instead of being replaced by
    // "fresh".
    EXPECT_EQ(out.issue, FormIssue::sameId);
    EXPECT_EQ(out.detail, "k3Fq9");

    // The same scan saved as the server being edited is an update, not a duplicate.
    FormContext editing = newServerContext({"k3Fq9"});
    editing.editing = stored;
    EXPECT_EQ(buildServerRecord(form, editing).issue, FormIssue::none);
}

TEST(ServerFormTest, TagsAndDisabledSegmentsAreSets) {
    ServerForm form;
    form.addTag("prod");
    form.addTag("db");
    form.addTag("prod");
    form.addTag("");
    EXPECT_EQ(form.tags, (std::vector<std::string>{"prod", "db"}));
    form.removeTag("prod");
    EXPECT_EQ(form.tags, (std::vector<std::string>{"db"}));
    form.setCmdTypeDisabled("disk", true);
    // Disabled twice but enabled once further down: the entry only disappears if the second call
    // did not add it again.
    form.setCmdTypeDisabled("disk", true);
    form.setCmdTypeDisabled("net", true);
    form.setCmdTypeDisabled("disk", false);
    EXPECT_EQ(form.disabledCmdTypes, (std::vector<std::string>{"net"}));
}

TEST(ServerFormTest, JumpChoicesLeaveOutTheServerItselfAndServersWithAJump) {
    auto server = [](std::string id, std::optional<std::string> jump) {
        Spi s;
        s.id = id;
        s.name = "n-" + id;
        s.jumpId = std::move(jump);
        return s;
    };
    // Here b goes through a, and d through c. Editing a leaves only c, since a is the server
    // itself and b and d already have a jump. For a new server nothing is excluded as itself, so
    // both a and c remain.
    const std::vector<Spi> all{server("a", {}), server("b", "a"), server("c", {}), server("d", "c")};
    EXPECT_EQ(jumpServerChoices(all, std::string("a")), (std::vector<JumpChoice>{{"c", "n-c"}}));
    EXPECT_EQ(jumpServerChoices(all, std::nullopt), (std::vector<JumpChoice>{{"a", "n-a"}, {"c", "n-c"}}));
}

} // namespace
} // namespace corvane
