// The process tables servers print, read by PsResult::parse: real captures
// of procps and BusyBox, and BusyBox, FreeBSD and macOS tables written in
// their published formats (tests/corpus/process/), plus rows made to fail.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/process/proc.h"

namespace corvane {
namespace {

std::string corpus(const std::string& name) {
    std::ifstream in(std::string(CORVANE_TEST_CORPUS_DIR) + "/process/" + name);
    EXPECT_TRUE(in) << name;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const Proc* byPid(const PsResult& r, std::int64_t pid) {
    for (const Proc& p : r.procs)
        if (p.pid == pid) return &p;
    return nullptr;
}

struct TableCase {
    const char* file;
    std::size_t rows;
    bool figures;     // %CPU and %MEM present
    std::int64_t pid; // a row looked at closely
    const char* user; // nullptr: the table has no USER
    const char* command;
    const char* binary;
};

class PsTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(PsTableTest, EveryRowIsReadWithTheColumnsTheHeaderHas) {
    const TableCase& c = GetParam();
    const PsResult r = PsResult::parse(corpus(c.file), ProcSortMode::pid);
    EXPECT_FALSE(r.error) << *r.error;
    ASSERT_EQ(r.procs.size(), c.rows);
    for (std::size_t i = 1; i < r.procs.size(); ++i)
        EXPECT_LT(r.procs[i - 1].pid, r.procs[i].pid);
    const Proc* p = byPid(r, c.pid);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->command, c.command);
    EXPECT_EQ(p->binary(), c.binary);
    if (c.user)
        EXPECT_EQ(p->user, c.user);
    else
        EXPECT_FALSE(p->user);
    EXPECT_EQ(p->cpu.has_value(), c.figures);
    EXPECT_EQ(p->mem.has_value(), c.figures);
    const std::vector<ProcSortMode> offered = r.sortModes();
    if (c.figures)
        EXPECT_EQ(offered.size(), 5u);
    else
        EXPECT_EQ(offered,
                  (std::vector<ProcSortMode>{ProcSortMode::pid, ProcSortMode::user, ProcSortMode::name}));
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, PsTableTest,
    ::testing::Values(
        // Two blanks inside an argument come out as one: the table is cut at blanks.
        TableCase{"linux_ps_aux.txt", 8, true, 5, "root",
                  "/usr/bin/python3 -c import time while True: time.sleep(1) two spaces", "/usr/bin/python3"},
        TableCase{"busybox_ps_w.txt", 8, false, 3, "www-data", "sleep 3601", "sleep"},
        TableCase{"synthetic_openwrt_busybox_ps_w.txt", 9, false, 1650, "dnsmasq",
                  "/usr/sbin/dnsmasq -C /var/etc/dnsmasq.conf.cfg01411c -k -x "
                  "/var/run/dnsmasq/dnsmasq.cfg01411c.pid",
                  "/usr/sbin/dnsmasq"},
        TableCase{"synthetic_freebsd_ps_ax.txt", 12, false, 1024, nullptr, "sshd: admin@pts/0 (sshd)",
                  "sshd:"},
        // macOS names the column CMD.
        TableCase{"synthetic_darwin_ps_ax.txt", 8, false, 323, nullptr,
                  "/usr/libexec/UserEventAgent (System)", "/usr/libexec/UserEventAgent"}),
    [](const auto& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        return name;
    });

TEST(PsResultTest, ProcpsRowsKeepEveryColumn) {
    const PsResult r = PsResult::parse(corpus("linux_ps_aux.txt"), ProcSortMode::cpu);
    const Proc* awk = byPid(r, 6);
    ASSERT_NE(awk, nullptr);
    const nlohmann::ordered_json want = {{"user", "root"},
                                         {"pid", 6},
                                         {"cpu", 42.3},
                                         {"mem", 0.0},
                                         {"vsz", "3968"},
                                         {"rss", "2176"},
                                         {"tty", "?"},
                                         {"stat", "R"},
                                         {"start", "08:18"},
                                         {"time", "0:00"},
                                         {"command", "awk BEGIN{while(1){}}"}};
    EXPECT_EQ(awk->toJson(), want);
    EXPECT_EQ(awk->toJson().dump(), want.dump()) << "keys in the table's order";
    // cpu: highest first, the busy loop on top.
    EXPECT_EQ(r.procs.front().pid, 6);
    for (std::size_t i = 1; i < r.procs.size(); ++i)
        EXPECT_GE(*r.procs[i - 1].cpu, *r.procs[i].cpu);
    // A table without the column: null, not missing.
    const PsResult bb = PsResult::parse(corpus("busybox_ps_w.txt"), ProcSortMode::pid);
    EXPECT_TRUE(bb.procs.front().toJson()["cpu"].is_null());
    EXPECT_TRUE(bb.procs.front().toJson()["tty"].is_null());
}

TEST(PsResultTest, SortModes) {
    const std::string table = "USER PID %CPU %MEM COMMAND\n"
                              "zed 30 1.0 9.0 /usr/bin/a\n"
                              "amy 10 5.0 1.0 /sbin/b -x\n"
                              "kim 20 5.0 3.0 /usr/bin/a --two\n";
    struct Case {
        ProcSortMode mode;
        std::vector<std::int64_t> pids;
    };
    // Ties keep the table's order; name compares the whole first word.
    for (const Case& c : {Case{ProcSortMode::cpu, {10, 20, 30}}, Case{ProcSortMode::mem, {30, 20, 10}},
                          Case{ProcSortMode::pid, {10, 20, 30}}, Case{ProcSortMode::user, {10, 20, 30}},
                          Case{ProcSortMode::name, {10, 30, 20}}}) {
        std::vector<std::int64_t> got;
        for (const Proc& p : PsResult::parse(table, c.mode).procs)
            got.push_back(p.pid);
        EXPECT_EQ(got, c.pids) << ProcSortModeX::name(c.mode);
    }
}

TEST(PsResultTest, BadRowsAreToldAndLeftOut) {
    const std::string table = "  PID USER COMMAND\r\n"
                              "    1 root /sbin/init\r\n"
                              "   x2 root broken\n"
                              "\n"
                              "    3\n"
                              "    4 root /bin/sh\n";
    const PsResult r = PsResult::parse(table, ProcSortMode::pid);
    ASSERT_EQ(r.procs.size(), 2u);
    EXPECT_EQ(r.procs[0].command, "/sbin/init");
    EXPECT_EQ(r.procs[1].pid, 4);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(*r.error, "x2 root broken: PID is not a number: x2\n3: no command");

    const PsResult cpu =
        PsResult::parse("PID %CPU %MEM COMMAND\n7 abc 1.0 top\n8 2.0 1.0 top\n", ProcSortMode::cpu);
    ASSERT_EQ(cpu.procs.size(), 1u);
    EXPECT_EQ(*cpu.error, "7 abc 1.0 top: %CPU is not a number: abc");
}

TEST(PsResultTest, TextsThatAreNoProcessTable) {
    EXPECT_TRUE(PsResult::parse("", ProcSortMode::cpu).procs.empty());
    EXPECT_FALSE(PsResult::parse(" \n\n", ProcSortMode::cpu).error);
    // What a Windows server's process function prints, and a shell's complaint.
    for (const char* text :
         {"[\n  {\n    \"ProcessName\": \"svchost\",\n    \"Id\": 812\n  }\n]\n", "sh: 1: ps: not found\n",
          "USER %CPU COMMAND\nroot 1.0 init\n", "PID USER\n1 root\n"})
        EXPECT_THROW(PsResult::parse(text, ProcSortMode::cpu), std::invalid_argument) << text;
}

TEST(PsResultTest, SortModeNames) {
    for (ProcSortMode m : ProcSortModeX::values)
        EXPECT_EQ(ProcSortModeX::fromName(ProcSortModeX::name(m)), m);
    EXPECT_FALSE(ProcSortModeX::fromName("CPU"));
}

} // namespace
} // namespace corvane
