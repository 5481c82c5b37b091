#pragma once

#include "core/server/server.h"
#include "fixtures/test_paths.h"
#include "status/metrics/battery.h"
#include "status/script/script_constants.h"
#include "status/server_status.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Servers for the detail page's tests and screenshots, their statuses parsed
// from the captures under tests/corpus by the status library.
namespace corvane::test {

inline std::string detailCorpusText(const std::string& relPath) {
    std::ifstream in(std::string(corpusDir) + "/" + relPath, std::ios::binary);
    if (!in) throw std::runtime_error("missing corpus file " + relPath);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The status after the outputs in order, as the refresh loop builds it.
inline ServerStatus statusOf(const std::vector<std::string>& files, OrderedTextMap customCmds = {}) {
    ServerStatus st = InitStatus::status();
    for (const std::string& file : files)
        st = getStatus({std::move(st), ScriptConstants::parseScriptOutput(detailCorpusText(file)),
                        SystemType::linux, customCmds},
                       nullptr, 0);
    return st;
}

inline Spi detailSpi(const std::string& id, const std::string& name) {
    Spi spi;
    spi.id = id;
    spi.name = name;
    spi.ip = "127.0.0.1";
    spi.user = "ops";
    return spi;
}

// The synthetic GPU server (two refreshes, so rates exist), with the
// batteries of the synthetic uevent file and the outputs of the real
// custom-command capture, plus the capture's meminfo text as a command
// output of several lines.
inline Server busyDetailServer(const std::string& id = "busy") {
    Server s;
    s.spi = detailSpi(id, "gpu-node-01");
    s.status = statusOf({"synthetic/synthetic_linux_status_busy_server_1.txt",
                         "synthetic/synthetic_linux_status_busy_server_2.txt"});
    s.status.batteries = Batteries::parse(detailCorpusText("synthetic/synthetic_battery_uevent.txt"));
    const ServerStatus custom = statusOf({"linux/linux_status_custom_cmds.txt"},
                                         {{"load", "cat /proc/loadavg"}, {"kernel name", "uname -s"}});
    s.status.customCmds = OrderedTextMap(custom.customCmds.begin(), custom.customCmds.end());
    const auto parsed =
        ScriptConstants::parseScriptOutput(detailCorpusText("linux/linux_status_custom_cmds.txt"));
    if (auto mem = parsed.find("mem"); mem != parsed.end()) s.status.customCmds["meminfo"] = mem->second;
    s.conn = ServerConn::finished;
    return s;
}

// The real KVM machine: no swap, GPU, SMART, batteries, sensors,
// temperatures or custom commands.
inline Server plainDetailServer(const std::string& id = "plain") {
    Server s;
    s.spi = detailSpi(id, "vm");
    s.status = statusOf({"linux/linux_status_refresh_1.txt", "linux/linux_status_refresh_2.txt"});
    s.conn = ServerConn::finished;
    return s;
}

} // namespace corvane::test
