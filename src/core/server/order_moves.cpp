/*
 * Reorders plain lists and the detail card setting by position. The card functions first reduce
 * the setting to its known cards without repeats, work on that list, and turn the result back into
 * names, so their positions count known cards and not raw setting entries. The two moves read
 * their target differently: moveToGap takes a gap, moveDetailCard a final row.
 */
#include "core/server/order_moves.h"

#include <algorithm>

namespace corvane {

bool moveToGap(std::vector<std::string>& list, std::size_t from, std::size_t to) {
    if (from >= list.size() || to > list.size()) return false;
    // Removing the entry shifts everything after it down by one. In a, b, c, d a move from 0 to 2
    // gives target 1: b, c, d becomes b, a, c, d.
    const std::size_t target = from < to ? to - 1 : to;
    // The gaps on both sides of an entry, from and from + 1, leave it where it is.
    if (target == from) return false;
    std::string item = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(target), std::move(item));
    return true;
}

namespace {

// The setting's known card names, each once, in its order.
std::vector<ServerDetailCards> enabledCards(const std::vector<std::string>& setting) {
    std::vector<ServerDetailCards> out;
    for (const auto& name : setting) {
        auto card = serverDetailCardFromName(name);
        if (card && std::find(out.begin(), out.end(), *card) == out.end()) out.push_back(*card);
    }
    return out;
}

std::vector<std::string> names(const std::vector<ServerDetailCards>& cards) {
    std::vector<std::string> out;
    for (auto card : cards)
        out.emplace_back(serverDetailCardName(card));
    return out;
}

} // namespace

std::vector<DetailCardRow> detailCardRows(const std::vector<std::string>& setting) {
    const auto enabled = enabledCards(setting);
    std::vector<DetailCardRow> rows;
    for (auto card : enabled)
        rows.push_back({card, true});
    for (std::size_t i = 0; i < serverDetailCardNames.size(); ++i) {
        // The cast relies on the name array and the enum having the same order.
        const auto card = static_cast<ServerDetailCards>(i);
        if (std::find(enabled.begin(), enabled.end(), card) == enabled.end()) rows.push_back({card, false});
    }
    return rows;
}

std::vector<std::string> setDetailCardEnabled(const std::vector<std::string>& setting, ServerDetailCards card,
                                              bool enabled) {
    auto cards = enabledCards(setting);
    // Erasing first keeps the card single: enabling one that is already enabled moves it to the
    // end.
    std::erase(cards, card);
    if (enabled) cards.push_back(card);
    return names(cards);
}

bool moveDetailCard(std::vector<std::string>& setting, std::size_t from, std::size_t to) {
    auto cards = enabledCards(setting);
    if (from >= cards.size() || to >= cards.size()) return false;
    if (from == to) return true;
    const auto card = cards[from];
    // No index correction here, unlike the gap move: in a, b, c from 0 to 2 the erase leaves b, c
    // and the insert at 2 gives b, c, a.
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(from));
    cards.insert(cards.begin() + static_cast<std::ptrdiff_t>(to), card);
    // Writing back also drops unknown names and repeats from the setting; the early returns above
    // leave them in.
    setting = names(cards);
    return true;
}

} // namespace corvane
