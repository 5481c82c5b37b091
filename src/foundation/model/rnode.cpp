/*
 * Calls registered listeners when a node changes, either at once or from a timer after delayMs.
 * Each delayed notify starts its own timer, so several calls are not merged into one round.
 */
#include "foundation/model/rnode.h"

#include <QTimer>

#include <exception>

#include "foundation/logger/logger.h"

namespace corvane {

RNode::RNode() : alive_(std::make_shared<char>()) {}

RNode::~RNode() = default;

RNode::ListenerId RNode::addListener(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void RNode::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void RNode::notify(bool delay) {
    if (!delay) {
        notifyNow();
        return;
    }
    // The timer may fire after the node is gone. The weak pointer expires with alive_, so the
    // lambda checks it before touching this.
    std::weak_ptr<char> alive = alive_;
    QTimer::singleShot(delayMs, [this, alive] {
        if (alive.lock()) notifyNow();
    });
}

void RNode::notifyNow() {
    // A listener may add or remove listeners (a view closing itself), so the
    // round runs over the listeners registered when it started.
    const auto snapshot = listeners_;
    // The shared pointers keep a listener alive while it removes itself; one removed mid-round is
    // still called in that round.
    for (const auto& entry : snapshot) {
        try {
            (*entry.second)();
        } catch (const std::exception& e) {
            log::Logger::app().warning("RNode.notify", e.what());
        } catch (...) {
            log::Logger::app().warning("RNode.notify", "unknown error");
        }
    }
}

RNode& RNodes::app() {
    static RNode node;
    return node;
}

} // namespace corvane
