/*
 * Computes the texts and sizes of a server card from the server's entry, without keeping state.
 * The status text is the widest path: it joins the top-right item with the uptime, and that item
 * comes from a custom command's output or, failing that, from a temperature parsed out of sensor
 * text. Missing data leads to an empty string, an empty optional or a fallback word rather than an
 * error.
 */
#include "ui/server_list/server_card_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ssh/ssh_err.h"
#include "status/metrics/size_format.h"

namespace corvane::ui::ServerCardText {

namespace {

// "+45.0°C  (high = ...)" → 45.0; none when the first word is no number.
std::optional<double> readingCelsius(std::string_view reading) {
    const auto start = reading.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    reading.remove_prefix(start);
    std::string word(reading.substr(0, reading.find(' ')));
    // The unit is cut out before parsing because the number must fill the whole word: "+45.0°C"
    // becomes "+45.0".
    for (std::size_t at; (at = word.find("°C")) != std::string::npos;)
        word.erase(at, std::string_view("°C").size());
    if (word.empty()) return std::nullopt;
    // strtod reads a leading "+" too; the "C" locale is never changed here.
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // A word with anything left over, such as "45.0V", is no reading. strtod also accepts "nan"
    // and "inf", which the finite test turns away.
    if (end != word.c_str() + word.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string lastLine(std::string_view text) {
    // Trailing line breaks go first, otherwise "a\nb\n" would give an empty last line instead of
    // "b". Carriage returns are dropped only at the end of the text.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    const auto nl = text.rfind('\n');
    return std::string(nl == std::string_view::npos ? text : text.substr(nl + 1));
}

std::string oneDecimal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

} // namespace

std::optional<double> temperature(const ServerStatus& status, const std::optional<std::string>& preferDev) {
    if (preferDev) {
        for (const SensorItem& item : status.sensors) {
            if (item.device != *preferDev) continue;
            if (auto reading = item.summary())
                if (auto v = readingCelsius(*reading)) return v;
            // Only the first sensor with the wanted name is tried; if its summary is missing or
            // unreadable, the search stops and the status's own temperature is used.
            break;
        }
    }
    return status.temps.first();
}

std::string topRightItem(const Server& server) {
    const ServerStatus& status = server.status;
    // The command's entry wins even when its output is empty: the result is then "" and no
    // temperature is shown in its place.
    if (auto it = status.customCmds.find(std::string(topRightCmd)); it != status.customCmds.end())
        return lastLine(it->second);
    const auto preferDev = server.spi.custom ? server.spi.custom->preferTempDev : std::nullopt;
    if (auto t = temperature(status, preferDev)) return oneDecimal(*t) + "°C";
    return {};
}

std::string statusText(const Server& server, const Labels& labels) {
    if (server.status.err) return labels.viewErr;
    switch (server.conn) {
    case ServerConn::failed:
        return labels.fail;
    case ServerConn::finished: {
        std::string out;
        // The separator is added only once something stands before it: "45.0°C" and "3 days" give
        // "45.0°C | 3 days", while an empty first item gives just "3 days".
        for (const std::string& item : {topRightItem(server), [&] {
                                            auto it = server.status.more.find(StatusCmdType::uptime);
                                            return it == server.status.more.end() ? std::string()
                                                                                  : it->second;
                                        }()}) {
            if (item.empty()) continue;
            if (!out.empty()) out += " | ";
            out += item;
        }
        return out.empty() ? labels.empty : out;
    }
    default:
        return {};
    }
}

std::pair<std::string, std::string> diskLines(const ServerStatus& status, bool io, std::string_view readLabel,
                                              std::string_view writeLabel) {
    if (io) {
        const auto& speed = status.diskIO.allSpeed;
        // Without measured rates the label and its line break stay, with nothing below them.
        return {std::string(readLabel) + ":\n" + (speed ? speed->first : std::string()),
                std::string(writeLabel) + ":\n" + (speed ? speed->second : std::string())};
    }
    const DiskUsage usage = status.diskUsage.value_or(DiskUsage{});
    return {"Total:\n" + kb2Str(static_cast<double>(usage.size)),
            "Used:\n" + kb2Str(static_cast<double>(usage.used))};
}

std::optional<int> cardHeight(ServerConn conn, bool flip, bool funcButtonsInCard, double textFactor) {
    if (textFactor != 1.0) return std::nullopt;
    // The order of the tests matters: a server that is not finished gets 23 even when its card is
    // flipped, and a flipped card gets 99 wherever the buttons are.
    if (conn != ServerConn::finished) return 23;
    if (flip) return 99;
    return funcButtonsInCard ? 135 : 108;
}

int columnsFor(double width) {
    const double n = std::floor(width / 330);
    // A width of 1000 gives 3 columns, and 300 gives 0, raised to 1. The finite test comes before
    // the cast because converting NaN or infinity to int is undefined; both give 1.
    return n < 1 || !std::isfinite(n) ? 1 : static_cast<int>(n);
}

std::optional<std::string> solutionKeyOf(std::string_view kindName) {
    // The name is matched against the listed kinds only. No match and a kind without advice both
    // return none, which errorBodyWith answers with the unknown text.
    for (SSHErrType t : {SSHErrType::connect, SSHErrType::auth, SSHErrType::noPrivateKey, SSHErrType::chdir,
                         SSHErrType::segements, SSHErrType::writeScript, SSHErrType::getStatus})
        if (sshErrTypeName(t) == kindName) {
            if (auto key = SSHErr(t).solutionKey()) return std::string(*key);
            return std::nullopt;
        }
    return std::nullopt;
}

std::string errorBodyWith(const std::optional<std::string>& solution, std::string_view unknown,
                          std::string_view message) {
    // Advice that is present but empty counts as missing.
    std::string body = solution && !solution->empty() ? *solution : std::string(unknown);
    body += "\n\n```sh\n";
    body += message.empty() ? std::string_view("null") : message;
    body += "\n```";
    return body;
}

} // namespace corvane::ui::ServerCardText
