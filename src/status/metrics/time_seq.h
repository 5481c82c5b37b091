#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// Bounded sample histories shared by the CPU, network and disk I/O metrics.
namespace corvane {

// A bounded list, oldest first. `count` is the number of items ever added and
// is not reduced when the oldest item is dropped (charts use it as x).
//
// Held in a vector: with at most `capacity` items, dropping the oldest is a
// short shift, and a vector copies with one allocation and moves without any
// (a status record with its histories travels to a parser and back on every
// refresh).
template <class T> class Fifo {
public:
    static constexpr std::size_t capacity = 30;

    Fifo() = default;

    void add(T item) {
        ++count_;
        if (list_.size() >= capacity) list_.erase(list_.begin());
        list_.push_back(std::move(item));
    }

    std::size_t length() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    std::int64_t count() const { return count_; }

    T& operator[](std::size_t i) { return list_[i]; }
    const T& operator[](std::size_t i) const { return list_[i]; }
    auto begin() { return list_.begin(); }
    auto end() { return list_.end(); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    const std::vector<T>& list() const { return list_; }

    // Restores a stored history (state files): the items and the running count.
    void restore(std::vector<T> items, std::int64_t count) {
        if (items.size() > capacity)
            items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(capacity));
        list_ = std::move(items);
        count_ =
            count < static_cast<std::int64_t>(list_.size()) ? static_cast<std::int64_t>(list_.size()) : count;
    }

    bool operator==(const Fifo&) const = default;

private:
    std::vector<T> list_;
    std::int64_t count_ = 0;
};

// A Fifo of samples; a sample is the list of per-item records of one refresh
// (one per core, interface or disk). An item's name is its first text field,
// found through `seqName(item)` by argument-dependent lookup, e.g.
//     inline std::string_view seqName(const NetSpeedPart& p) { return p.device; }
//
// Kinds derive from it and override onUpdate() to refresh their derived values.
// The history always holds at least the two samples it was created with, so
// now() and pre() are always valid.
template <class Item> class TimeSeq : public Fifo<std::vector<Item>> {
public:
    using Sample = std::vector<Item>;
    using Base = Fifo<Sample>;

    TimeSeq(Sample first, Sample second) {
        Base::add(std::move(first));
        Base::add(std::move(second));
    }
    TimeSeq(const TimeSeq&) = default;
    TimeSeq(TimeSeq&&) = default;
    TimeSeq& operator=(const TimeSeq&) = default;
    TimeSeq& operator=(TimeSeq&&) = default;
    virtual ~TimeSeq() = default;

    const Sample& now() const { return (*this)[this->length() - 1]; }
    const Sample& pre() const { return (*this)[this->length() - 2]; }

    // Pushes a sample. When an item appeared or vanished, `pre` is rebuilt so
    // that every item of `now` also stands in `pre`: new items then read a rate
    // of zero for this one refresh instead of being compared with a stranger.
    void update(Sample sample) {
        Base::add(std::move(sample));
        Sample& pre = (*this)[this->length() - 2];
        const Sample& now = (*this)[this->length() - 1];
        if (pre.size() != now.size()) {
            std::unordered_set<std::string_view> nowNames;
            for (const Item& it : now)
                nowNames.insert(seqName(it));
            std::erase_if(pre, [&](const Item& it) { return nowNames.count(seqName(it)) > 0; });
            // What is left of pre shares no name with now, so all of now goes in.
            pre.insert(pre.end(), now.begin(), now.end());
        }
        onUpdate();
    }

    // Restores a stored history; keeps two samples at least so now()/pre() hold.
    void restoreSamples(std::vector<Sample> samples, std::int64_t count) {
        if (samples.size() < 2) samples.insert(samples.begin(), 2 - samples.size(), Sample{});
        Base::restore(std::move(samples), count);
        onUpdate();
    }

protected:
    virtual void onUpdate() {}
};

// Rate of a running counter. A time difference of zero or less, or a counter
// that went backwards (reboot, counter reset), gives 0 rather than infinity or
// a negative rate.
inline double counterRate(std::uint64_t now, std::uint64_t pre, std::int64_t seconds) {
    if (seconds <= 0 || now < pre) return 0;
    return static_cast<double>(now - pre) / static_cast<double>(seconds);
}

// a ÷ b, or 0 when b is not positive (or the result is not a finite number).
inline double safeDiv(double a, double b) {
    if (!(b > 0)) return 0;
    double r = a / b;
    return std::isfinite(r) ? r : 0;
}

} // namespace corvane
