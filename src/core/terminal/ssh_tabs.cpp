#include "core/terminal/ssh_tabs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::SshTabs {

namespace {
// The n of "name(n)", or -1 when `tab` is not exactly that. Tab names come
// from server names, which may themselves end in "(...)": only the suffix
// after `name` counts.
long long suffixNumber(const std::string& tab, const std::string& name) {
    if (tab.size() < name.size() + 3 || tab.compare(0, name.size(), name) != 0) return -1;
    if (tab[name.size()] != '(' || tab.back() != ')') return -1;
    const auto digits = std::string_view(tab).substr(name.size() + 1, tab.size() - name.size() - 2);
    long long n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        if (n > (std::numeric_limits<long long>::max() - 9) / 10) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

std::string nextName(const std::string& name, const std::vector<std::string>& existing) {
    if (std::find(existing.begin(), existing.end(), name) == existing.end()) return name;
    long long largest = 0;
    for (const auto& tab : existing)
        largest = std::max(largest, suffixNumber(tab, name));
    return name + "(" + std::to_string(largest + 1) + ")";
}

int pickerColumns(double width) {
    const double inner = width - 14;
    const double cols = std::floor(inner / (inner / 150 + 150));
    return std::max(1, static_cast<int>(std::isfinite(cols) ? cols : 1));
}

} // namespace corvane::SshTabs
