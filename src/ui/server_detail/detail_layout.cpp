/*
 * Holds the arithmetic and text rules behind the detail page's layout, without any state: the
 * functions work from their arguments alone. columnRuns() splits a number of cards over a column
 * count such as columnCount() gives; the others stand on their own.
 */
#include "detail_layout.h"

#include <algorithm>
#include <cmath>

namespace corvane::ui::detail {

std::vector<ServerDetailCards> cardOrder(const std::vector<std::string>& names) {
    std::vector<ServerDetailCards> out;
    for (const std::string& name : names) {
        const auto card = serverDetailCardFromName(name);
        // A list edited by hand may repeat a name; one card each.
        if (card && std::find(out.begin(), out.end(), *card) == out.end()) out.push_back(*card);
    }
    return out;
}

int columnCount(double width) {
    // NaN would pass through the clamp, and converting it to int is undefined. For finite widths,
    // 694 gives (694 - 34) / 330 = 2 columns and 693 still gives 1.
    if (!std::isfinite(width)) return 1;
    const double n = std::floor((width - pageMargin) / columnWidth);
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(maxColumns)));
}

std::vector<int> columnRuns(int count, int columns) {
    columns = std::max(columns, 1);
    count = std::max(count, 0);
    // Seven cards in three columns start as 2, 2, 2; the one left over makes it 3, 2, 2.
    std::vector<int> runs(static_cast<std::size_t>(columns), count / columns);
    for (int i = 0; i < count % columns; ++i)
        ++runs[static_cast<std::size_t>(i)];
    return runs;
}

bool startsUnfolded(bool collapseByDefault, double width, int entries, int limit) {
    if (!collapseByDefault || width > columnWidth) return true;
    return entries >= 1 && entries <= limit;
}

namespace {
void eraseFirst(std::string& text, std::string_view what) {
    if (auto pos = text.find(what); pos != std::string::npos) text.erase(pos, what.size());
}
} // namespace

std::string cleanCpuBrand(std::string_view brand) {
    std::string out(brand);
    eraseFirst(out, "Intel(R)");
    eraseFirst(out, "AMD");
    eraseFirst(out, "with Radeon Graphics");
    // The removals leave doubled or edge spaces behind.
    std::string squeezed;
    // Leading and repeated spaces are skipped here, a trailing one below: "AMD Ryzen 7 with Radeon
    // Graphics" is " Ryzen 7 " by now and ends as "Ryzen 7".
    for (char c : out) {
        if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
        squeezed += c;
    }
    while (!squeezed.empty() && squeezed.back() == ' ')
        squeezed.pop_back();
    return squeezed;
}

std::vector<std::vector<int>> cpuBarRows(std::int64_t coresCount) {
    std::vector<std::vector<int>> rows;
    // Far beyond any machine; keeps a corrupt count from building a huge list.
    const int last = static_cast<int>(std::clamp<std::int64_t>(coresCount, 0, 4097)) - 1;
    // A count of 10 gives cores 1 to 9 in pairs, with 9 alone in the last row.
    const int perRow = coresCount < 9 ? 1 : 2;
    for (int core = 1; core <= last; core += perRow) {
        std::vector<int> row;
        for (int c = core; c < core + perRow && c <= last; ++c)
            row.push_back(c);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace corvane::ui::detail
