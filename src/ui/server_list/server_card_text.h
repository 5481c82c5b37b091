#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/server/server.h"

// What a server card shows, as plain functions of the server's entry: the
// status text, the temperature, the disk figure, the card's height and the
// error dialog's text. The views pass the localized words in.
namespace corvane::ui::ServerCardText {

// The custom command whose last output line takes the temperature's place.
inline constexpr std::string_view topRightCmd = "server_card_top_right";

struct Labels {
    std::string viewErr = "See error";
    std::string fail = "Failure";
    std::string empty = "Empty";
};

// The temperature of the sensor chip named `preferDev` (the number of its
// first reading's first word, "°C" removed), else the status's first
// temperature, else none.
std::optional<double> temperature(const ServerStatus& status, const std::optional<std::string>& preferDev);

// The last line of the custom top-right command's output when the server has
// one, else the temperature as "45.0°C", else "".
std::string topRightItem(const Server& server);

// "See error" for any error; by state otherwise: "Failure" when failed,
// "<top right> | <uptime>" (the non-empty ones) or "Empty" when finished,
// nothing for the others.
std::string statusText(const Server& server, const Labels& labels);

// The disk figure's two lines: I/O rates, or the total and used amounts.
std::pair<std::string, std::string> diskLines(const ServerStatus& status, bool io, std::string_view readLabel,
                                              std::string_view writeLabel);

// The card's fixed height, or none when it takes its natural height (a text
// factor other than exactly 1).
std::optional<int> cardHeight(ServerConn conn, bool flip, bool funcButtonsInCard, double textFactor);

// floor(width / 330), at least 1.
int columnsFor(double width);

// The error dialog's Markdown: the advice (or `unknown`), a blank line and
// the message in an "sh" code block ("null" when empty). `advice` maps a
// text key of SSHErr::solutionKey to its localized text.
template <class Advice>
std::string errorBody(const StatusErr& err, std::string_view unknown, Advice&& advice);

// The text key of the advice for an error kind's name ("auth", ...), or none.
std::optional<std::string> solutionKeyOf(std::string_view kindName);

std::string errorBodyWith(const std::optional<std::string>& solution, std::string_view unknown,
                          std::string_view message);

template <class Advice>
std::string errorBody(const StatusErr& err, std::string_view unknown, Advice&& advice) {
    std::optional<std::string> solution;
    if (auto key = solutionKeyOf(err.kind)) solution = advice(*key);
    return errorBodyWith(solution, unknown, err.message);
}

} // namespace corvane::ui::ServerCardText
