// Reading a server's units: the listing script and its marked lines, the
// `systemctl show` output of real units (tests/corpus/systemd), and the
// commands of the unit menu.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/systemd/systemd_unit_x.h"
#include "fixtures/test_paths.h"
#include "foundation/logger/logger.h"

namespace corvane::test {
namespace {

using Type = SystemdUnitType;
using State = SystemdUnitState;
using Scope = SystemdUnitScope;
using Func = SystemdUnitFunc;

std::string showCapture(const std::string& unit) {
    std::ifstream in(std::string(corpusDir) + "/systemd/show_" + unit + ".txt", std::ios::binary);
    EXPECT_TRUE(in.good()) << "no capture of " << unit;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// What the show script prints for these units: each capture after the
// separator line.
std::string showOutput(const std::vector<std::string>& units) {
    std::string out;
    for (const auto& u : units)
        out += std::string(SystemdUnitX::separator) + "\n" + showCapture(u);
    return out;
}

// The warnings logged while it lives.
class Warnings {
public:
    Warnings() {
        sub_ = log::subscribe([this](const log::Record& r) {
            if (r.level == log::Level::Warning) lines.push_back(r.message);
        });
    }
    ~Warnings() { log::unsubscribe(sub_); }
    std::vector<std::string> lines;

private:
    log::Subscription sub_;
};

TEST(SystemdListing, OnlyARootLoginLooksAtTheSystemUnitDirectory) {
    EXPECT_EQ(SystemdUnitX::listScript(false).find("/etc/systemd/system"), std::string::npos);
    EXPECT_NE(SystemdUnitX::listScript(true).find("get_files $unit_type /etc/systemd/system system"),
              std::string::npos);
    for (bool root : {false, true})
        EXPECT_NE(SystemdUnitX::listScript(root).find("\"$HOME/.config/systemd/user\" user"),
                  std::string::npos);
}

TEST(SystemdListing, MarkedLinesAreSortedIntoScopes) {
    Warnings warnings;
    const auto files =
        SystemdUnitX::sortUnitFiles("system /etc/systemd/system/nginx.service\n"
                                    "system /etc/systemd/system/backup.timer\r\n"
                                    "user /home/me/.config/systemd/user/sync.service\n"
                                    "user /home/my home/.config/systemd/user/app.socket\n"
                                    "\n"
                                    // A unit in a subfolder is still a unit; a second
                                    // copy of a name counts once.
                                    "system /etc/systemd/system/extra/nginx.service\n"
                                    "system /etc/systemd/system/worker@.service\n"
                                    "system /etc/systemd/system/dev-disk-by\\x2dlabel-data.mount\n"
                                    "/etc/systemd/system/unmarked.service\n"
                                    "user /etc/systemd/system/wrong-scope.service\n"
                                    "system /usr/lib/systemd/system/elsewhere.service\n"
                                    "system /etc/systemd/system/bad$(name).service\n"
                                    "system /etc/systemd/system/-lead.service\n");
    EXPECT_EQ(files.system, (std::vector<std::string>{"nginx.service", "backup.timer",
                                                      "dev-disk-by\\x2dlabel-data.mount"}));
    EXPECT_EQ(files.user, (std::vector<std::string>{"sync.service", "app.socket"}));
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{
                                  "Unknown unit: /etc/systemd/system/unmarked.service",
                                  "Unknown unit: user /etc/systemd/system/wrong-scope.service",
                                  "Unknown unit: system /usr/lib/systemd/system/elsewhere.service",
                                  "Unknown unit: system /etc/systemd/system/bad$(name).service",
                                  "Unknown unit: system /etc/systemd/system/-lead.service",
                              }));
}

TEST(SystemdShow, ScriptQuotesEveryUnitAndAsksTheRightManager) {
    const std::string system = SystemdUnitX::showScript({"nginx.service", "a\\x2db.mount"}, Scope::system);
    EXPECT_EQ(system, "for unit in nginx.service 'a\\x2db.mount'; do\n"
                      "  echo CorvaneSep\n"
                      "  systemctl show --no-pager \"$unit\" 2>&1\n"
                      "done\n");
    EXPECT_NE(SystemdUnitX::showScript({"x.timer"}, Scope::user).find("systemctl --user show --no-pager"),
              std::string::npos);
}

struct ExpectedUnit {
    const char* id;
    const char* name;
    const char* description;
    Type type;
    State state;
};

TEST(SystemdShow, RealOutputOfManyUnitsGivesEachUnitInDisplayOrder) {
    Warnings warnings;
    const auto units = SystemdUnitX::parseUnits(
        showOutput({"srv-data.mount", "nginx.service", "backup.service", "backup.timer", "broken.service",
                    "reloader.service", "slow-start.service", "slow-stop.service", "app.socket",
                    "app.service", "foo.bar.service", "worker@.service"}),
        Scope::user);
    const std::vector<ExpectedUnit> expected = {
        // Active first, by name; then the rest by name.
        {"app.socket", "app", "App listening socket", Type::socket, State::active},
        {"backup.timer", "backup", "Run backup every night", Type::timer, State::active},
        {"foo.bar.service", "foo.bar", "Unit whose name holds a dot", Type::service, State::active},
        {"nginx.service", "nginx", "A high performance web server and a reverse proxy server", Type::service,
         State::active},
        {"app.service", "app", "App served on its socket", Type::service, State::inactive},
        {"backup.service", "backup", "Nightly backup of /srv=data to the NAS (keep=7)", Type::service,
         State::inactive},
        {"broken.service", "broken", "Service whose start command fails", Type::service, State::failed},
        {"slow-start.service", "slow-start", "Service that takes long to start", Type::service,
         State::activating},
        {"slow-stop.service", "slow-stop", "Service that takes long to stop", Type::service,
         State::deactivating},
        {"srv-data.mount", "srv-data", "Data volume", Type::mount, State::inactive},
    };
    ASSERT_EQ(units.size(), expected.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(units[i].id, expected[i].id);
        EXPECT_EQ(units[i].name, expected[i].name);
        EXPECT_EQ(units[i].description, std::optional<std::string>(expected[i].description));
        EXPECT_EQ(units[i].type, expected[i].type);
        EXPECT_EQ(units[i].state, expected[i].state);
        EXPECT_EQ(units[i].scope, Scope::user);
    }
    // The reloading service and the template systemctl refused are left out.
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{"Unit state: reloading", "Unit type: "}));
}

TEST(SystemdShow, BrokenPiecesDropOnlyTheirUnit) {
    Warnings warnings;
    const std::string out = "Last login: yesterday\n"
                            "CorvaneSep\n"
                            "CorvaneSep\n"
                            "Id=odd.target\nActiveState=active\n"
                            "CorvaneSep\r\n"
                            "Id=Caps.SERVICE\r\nActiveState=Failed\r\nDescription=\r\n"
                            "CorvaneSep\n"
                            "Id=.service\nActiveState=active\n"
                            "CorvaneSep\n"
                            "sh: 1: systemctl: not found\n" +
                            showOutput({"nginx.service"});
    const auto units = SystemdUnitX::parseUnits(out, Scope::system);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].id, "nginx.service");
    EXPECT_EQ(units[1].id, "Caps.SERVICE");
    EXPECT_EQ(units[1].type, Type::service);
    EXPECT_EQ(units[1].state, State::failed);
    EXPECT_EQ(units[1].description, std::nullopt);
    EXPECT_EQ(warnings.lines, (std::vector<std::string>{"Unit type: ", "Unit type: target",
                                                        "Unit type: service", "Unit type: "}));
}

TEST(SystemdUnit, FunctionsOfEachState) {
    const std::vector<std::pair<State, std::vector<Func>>> table = {
        {State::active, {Func::stop, Func::restart, Func::status}},
        {State::inactive, {Func::start, Func::status}},
        {State::failed, {Func::restart, Func::status}},
        {State::activating, {Func::stop, Func::status}},
        {State::deactivating, {Func::start, Func::status}},
    };
    for (const auto& [state, funcs] : table) {
        SystemdUnit u;
        u.state = state;
        EXPECT_EQ(u.availableFuncs(), funcs) << systemdUnitStateName(state);
    }
}

TEST(SystemdUnit, CommandsNameTheFullUnitAsOneWord) {
    struct Case {
        const char* id;
        Scope scope;
        bool isRoot;
        Func func;
        const char* cmd;
    };
    const Case table[] = {
        {"nginx.service", Scope::system, true, Func::restart, "systemctl restart nginx.service"},
        {"nginx.service", Scope::system, false, Func::restart, "sudo systemctl restart nginx.service"},
        {"backup.timer", Scope::user, false, Func::stop, "systemctl --user stop backup.timer"},
        {"backup.timer", Scope::user, true, Func::status, "systemctl --user status backup.timer"},
        {"dev-disk-by\\x2dlabel-data.mount", Scope::system, true, Func::start,
         "systemctl start 'dev-disk-by\\x2dlabel-data.mount'"},
    };
    for (const auto& c : table) {
        SystemdUnit u;
        u.id = c.id;
        u.scope = c.scope;
        EXPECT_EQ(u.getCmd(c.func, c.isRoot), c.cmd);
    }
}

} // namespace
} // namespace corvane::test
