#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/server/server_detail_cards.h"

// Reordering rules of the two order screens of the settings.
namespace corvane {

// Moves the entry at `from` into the gap before the entry that stood at `to`
// (to == size: the end), as a list drop reports it: the entry is removed at
// `from` and inserted at to − 1 when from < to, else at `to`. Out-of-range
// positions leave the list alone; gives whether it changed.
bool moveToGap(std::vector<std::string>& list, std::size_t from, std::size_t to);

// One row of the detail card order screen.
struct DetailCardRow {
    ServerDetailCards card;
    bool enabled;
    bool operator==(const DetailCardRow&) const = default;
};

// Enabled cards first in the order of the setting (unknown names and repeats
// skipped), then the others in enum order.
std::vector<DetailCardRow> detailCardRows(const std::vector<std::string>& setting);

// The setting with the card appended (enabled) or taken out (disabled).
std::vector<std::string> setDetailCardEnabled(const std::vector<std::string>& setting, ServerDetailCards card,
                                              bool enabled);

// Moves the card at row `from` so that it lands on row `to` (after the card
// there when moving down, before it when moving up). Only enabled rows may
// be moved or dropped on; gives false and leaves the setting alone otherwise.
bool moveDetailCard(std::vector<std::string>& setting, std::size_t from, std::size_t to);

} // namespace corvane
