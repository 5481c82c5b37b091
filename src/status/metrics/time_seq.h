#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

// Bounded sample histories shared by the CPU, network and disk I/O metrics.
namespace corvane {

// A bounded list, oldest first. `count` is the number of items ever added and
// is not reduced when the oldest item is dropped (charts use it as x).
//
// A status record with its histories is copied at the start of every refresh
// (the parser builds the next record from it) and the copy replaces the
// record at the end. Items that allocate (samples: lists of per-core or
// per-interface records) are therefore held immutable behind shared
// pointers: a copy of the history shares every item and costs one small
// allocation instead of a deep copy of all thirty. Items are read-only once
// added; replace() swaps one for a changed copy. Plain values (chart points)
// are held as they are.
template <class T> class Fifo {
    static constexpr bool sharesItems = !std::is_trivially_copyable_v<T>;
    using Slot = std::conditional_t<sharesItems, std::shared_ptr<const T>, T>;

    static const T& item(const Slot& slot) {
        if constexpr (sharesItems) {
            return *slot;
        } else {
            return slot;
        }
    }
    static Slot slotOf(T&& value) {
        if constexpr (sharesItems) {
            return std::make_shared<const T>(std::move(value));
        } else {
            return std::move(value);
        }
    }

public:
    static constexpr std::size_t capacity = 30;

    // Read-only, random access over the items.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        explicit const_iterator(typename std::vector<Slot>::const_iterator at) : at_(at) {}

        reference operator*() const { return item(*at_); }
        pointer operator->() const { return &item(*at_); }
        reference operator[](difference_type n) const { return item(at_[n]); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() {
            --at_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(at_--); }
        const_iterator& operator+=(difference_type n) {
            at_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            at_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return a.at_ - b.at_;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.at_ <=> b.at_; }

    private:
        typename std::vector<Slot>::const_iterator at_;
    };
    using iterator = const_iterator;

    Fifo() = default;

    void add(T value) {
        ++count_;
        if (list_.size() >= capacity) list_.erase(list_.begin());
        list_.push_back(slotOf(std::move(value)));
    }

    // Puts `value` in place of item i (copies of the history keep the old one).
    void replace(std::size_t i, T value) { list_[i] = slotOf(std::move(value)); }

    std::size_t length() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    std::int64_t count() const { return count_; }

    const T& operator[](std::size_t i) const { return item(list_[i]); }
    const_iterator begin() const { return const_iterator(list_.begin()); }
    const_iterator end() const { return const_iterator(list_.end()); }

    // Restores a stored history (state files): the items and the running count.
    void restore(std::vector<T> items, std::int64_t count) {
        if (items.size() > capacity)
            items.erase(items.begin(), items.end() - static_cast<std::ptrdiff_t>(capacity));
        list_.clear();
        list_.reserve(items.size());
        for (T& value : items)
            list_.push_back(slotOf(std::move(value)));
        count_ =
            count < static_cast<std::int64_t>(list_.size()) ? static_cast<std::int64_t>(list_.size()) : count;
    }

    // Equal items, not shared ones: a history read back from its stored form
    // equals the one written.
    bool operator==(const Fifo& o) const {
        return count_ == o.count_ && std::equal(begin(), end(), o.begin(), o.end());
    }

private:
    std::vector<Slot> list_;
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
        const Sample& now = this->now();
        if (pre().size() != now.size()) {
            std::unordered_set<std::string_view> nowNames;
            for (const Item& it : now)
                nowNames.insert(seqName(it));
            Sample rebuilt;
            rebuilt.reserve(pre().size() + now.size());
            for (const Item& it : pre())
                if (nowNames.count(seqName(it)) == 0) rebuilt.push_back(it);
            // What is left of pre shares no name with now, so all of now goes in.
            rebuilt.insert(rebuilt.end(), now.begin(), now.end());
            this->replace(this->length() - 2, std::move(rebuilt));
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
