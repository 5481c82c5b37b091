#pragma once

#include <compare>
#include <functional>
#include <utility>
#include <vector>

namespace corvane {

// A chain of comparison criteria for sorting lists (files, processes). Each
// criterion is consulted only when all earlier ones tie, and each may be
// reversed on its own. Usable directly as the less-than of std::sort.
template <class T> class ChainComparator {
public:
    // Negative, zero or positive like a three-way comparison.
    using Compare = std::function<int(const T&, const T&)>;

    static ChainComparator create() { return {}; }

    ChainComparator thenWithComparator(Compare compare, bool reversed = false) const {
        ChainComparator next = *this;
        if (reversed)
            next.criteria_.push_back([c = std::move(compare)](const T& a, const T& b) { return c(b, a); });
        else
            next.criteria_.push_back(std::move(compare));
        return next;
    }

    // Orders by a key with operator<=> (text, numbers, times).
    template <class KeyFn> ChainComparator thenCompareBy(KeyFn key, bool reversed = false) const {
        return thenWithComparator(
            [key = std::move(key)](const T& a, const T& b) {
                const auto order = std::compare_weak_order_fallback(key(a), key(b));
                return order < 0 ? -1 : (order > 0 ? 1 : 0);
            },
            reversed);
    }

    // Entries for which the predicate holds come first (last when reversed).
    template <class Pred> ChainComparator thenTrueFirst(Pred predicate, bool reversed = false) const {
        return thenWithComparator(
            [p = std::move(predicate)](const T& a, const T& b) {
                const bool pa = p(a);
                const bool pb = p(b);
                return pa == pb ? 0 : (pa ? -1 : 1);
            },
            reversed);
    }

    int compare(const T& a, const T& b) const {
        for (const auto& criterion : criteria_) {
            const int result = criterion(a, b);
            if (result != 0) return result;
        }
        return 0;
    }

    bool operator()(const T& a, const T& b) const { return compare(a, b) < 0; }

private:
    std::vector<Compare> criteria_;
};

} // namespace corvane
