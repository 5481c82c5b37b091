#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Observable nodes. Providers own them, views subscribe to them. A node lives
// on one thread (the UI thread) and is not safe to use from others.
namespace corvane {

class RNode {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // The delay of notify(true); it lets a burst of changes settle before
    // views rebuild.
    static constexpr int delayMs = 277;

    RNode();
    virtual ~RNode();
    RNode(const RNode&) = delete;
    RNode& operator=(const RNode&) = delete;

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    std::size_t listenerCount() const { return listeners_.size(); }

    // Calls every listener in registration order. A listener that throws is
    // logged as the warning "RNode.notify" and the rest still run. With delay
    // the call happens delayMs later on the calling thread's event loop (and
    // not at all if the node is gone by then).
    void notify(bool delay = false);

private:
    void notifyNow();

    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners_;
    ListenerId nextId_ = 1;
    // Watched by pending delayed notifications.
    std::shared_ptr<char> alive_;
};

// A node holding a value; every set notifies, even with an equal value.
template <class T> class VNode : public RNode {
public:
    VNode() = default;
    explicit VNode(T value) : value_(std::move(value)) {}

    const T& value() const { return value_; }
    void set(T value) {
        value_ = std::move(value);
        notify();
    }
    // The value for a change that the next notify() shows (several fields
    // changed, one redraw).
    T& mutableValue() { return value_; }

    // Changes the value in place, then notifies.
    template <class F> void update(F&& change) {
        std::forward<F>(change)(value_);
        notify();
    }

private:
    T value_{};
};

struct RNodes {
    // The app-wide node: notified when the root view must be rebuilt (theme or
    // language changed).
    static RNode& app();
};

} // namespace corvane
