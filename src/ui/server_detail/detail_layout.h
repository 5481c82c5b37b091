#pragma once

#include "core/server/server_detail_cards.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the detail page arranges its cards: which cards, how many columns, how
// the cards are dealt to them, which cards start folded, and the CPU bars.
namespace corvane::ui::detail {

// Width of one column and the margin the page keeps around the columns.
inline constexpr double columnWidth = 330;
inline constexpr double pageMargin = 34;
inline constexpr int maxColumns = 10;
// A folding card with this many entries or fewer starts unfolded.
inline constexpr int defaultFoldLimit = 3;

// The stored card order with every name that is not a card dropped (an older
// or newer version may have written names this one does not know).
std::vector<ServerDetailCards> cardOrder(const std::vector<std::string>& names);

// floor((width - 34) / 330), within 1..10.
int columnCount(double width);

// The number of cards each column takes when `count` cards are dealt in
// order in contiguous runs: the first (count mod columns) columns one more.
std::vector<int> columnRuns(int count, int columns);

// Whether a folding card starts unfolded: always when cards do not start
// collapsed or the page is wider than one column, else only with 1..limit
// entries.
bool startsUnfolded(bool collapseByDefault, double width, int entries, int limit = defaultFoldLimit);

// The model name as a row shows it: the first "Intel(R)", "AMD" and "with
// Radeon Graphics" removed, spaces trimmed.
std::string cleanCpuBrand(std::string_view brand);

// The cores shown as progress bars, by row. coresCount counts the aggregate
// entry 0: below 9 one core per row (1 .. coresCount-1), otherwise two.
std::vector<std::vector<int>> cpuBarRows(std::int64_t coresCount);

} // namespace corvane::ui::detail
