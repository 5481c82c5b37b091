#include <openssl/crypto.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ssh/connection.h"
#include "ssh/event_thread.h"

namespace corvane::ssh {

namespace {
void endConnectionsAtExit();
} // namespace

// Names the calling thread for debuggers and profilers (Linux only; at most
// 15 characters).
void nameThisThread(const char* name) {
#if defined(__linux__)
    pthread_setname_np(pthread_self(), name);
#else
    (void)name;
#endif
}

void ensureLibsshInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        ssh_init();
        // OpenSSL registers its clean-up at exit on its first initialisation,
        // which libssh leaves to the first handshake: do it now, so that the
        // handler below, registered after it, runs before it. Connections
        // still open when the process exits then end while their libraries
        // are intact. The options must not be empty: asked for none, OpenSSL
        // finds nothing left to do and returns before registering anything,
        // and its clean-up, registered later, would run first.
        OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_CIPHERS | OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr);
        std::atexit(endConnectionsAtExit);
    });
}

// ---- EventThread --------------------------------------------------------------

std::shared_ptr<EventThread> EventThread::reserve(const std::vector<const EventThread*>& avoid) {
    std::lock_guard l(registryMutex());
    auto& threads = registry();
    EventThread* best = nullptr;
    for (EventThread* t : threads)
        if (t->places_ < capacity && (!best || t->places_ < best->places_) &&
            std::find(avoid.begin(), avoid.end(), t) == avoid.end())
            best = t;
    if (best) {
        best->places_++;
        return best->shared_from_this();
    }
    auto t = std::make_shared<EventThread>();
    t->places_ = 1;
    // Registered only once it runs; until this lock is released it cannot end.
    gRunningEventThreads++;
    try {
        std::thread([t] { t->run(); }).detach();
    } catch (...) {
        gRunningEventThreads--;
        throw;
    }
    threads.push_back(t.get());
    return t;
}

void EventThread::release() {
    {
        std::lock_guard l(registryMutex());
        places_--;
    }
    wake();
}

void EventThread::run() {
    nameThisThread("ssh-events");
    ensureLibsshInit();
    using Clock = std::chrono::steady_clock;
    constexpr auto fullPassEvery = std::chrono::seconds(1);
    std::vector<std::shared_ptr<Connection>> conns;
    std::array<epoll_event, 64> events{};
    Clock::time_point lastFullPass = Clock::now();
    for (;;) {
        // Work queued from here on writes the pipe again; what was queued
        // before is seen below (the exchange pairs with the wakers' own).
        wakePending_.exchange(false, std::memory_order_acq_rel);
        std::vector<std::shared_ptr<Connection>> arrived;
        {
            std::lock_guard l(mu_);
            arrived.swap(incoming_);
        }
        for (auto& c : arrived) {
            if (std::exception_ptr err = guarded("connection set-up", [&] { c->attach(); })) {
                guarded("connection teardown", [&] { c->teardown(err); });
                continue;
            }
            conns.push_back(std::move(c));
        }
        // Every connection is served at least once a second (deadlines of
        // channels still opening, a session that died quietly); otherwise
        // only those with ready descriptors or queued work.
        const Clock::time_point now = Clock::now();
        const bool fullPass = gExiting || now - lastFullPass >= fullPassEvery;
        if (fullPass) lastFullPass = now;
        for (std::size_t i = 0; i < conns.size();) {
            Connection& c = *conns[i];
            const bool dirty = c.dirty_.exchange(false);
            const bool ready = std::exchange(c.fdReady_, false);
            std::exception_ptr err;
            if (fullPass || dirty || ready) {
                if (std::exception_ptr thrown = guarded("connection", [&] { err = c.serve(ready); }))
                    err = thrown;
            }
            if (err) {
                auto gone = std::move(conns[i]);
                conns.erase(conns.begin() + static_cast<std::ptrdiff_t>(i));
                guarded("connection teardown", [&] { gone->teardown(err); });
            } else {
                ++i;
            }
        }
        if (conns.empty()) {
            std::lock_guard l(registryMutex());
            if (places_ == 0) {
                std::erase(registry(), this);
                break;
            }
        }
        const auto untilFullPass = std::chrono::duration_cast<std::chrono::milliseconds>(
            lastFullPass + fullPassEvery - Clock::now());
        const int timeout = static_cast<int>(std::clamp<std::int64_t>(untilFullPass.count(), 0, 1000));
        const int n = ::epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), timeout);
        // Every connection in the set is alive here: each leaves it in its
        // teardown, which only the serving above runs.
        for (int k = 0; k < n; ++k) {
            if (auto* c = static_cast<Connection*>(events[static_cast<std::size_t>(k)].data.ptr)) {
                c->fdReady_ = true;
            } else {
                char buf[256];
                while (::read(wakeRead_, buf, sizeof buf) > 0) {
                }
            }
        }
    }
    gRunningEventThreads--;
}

namespace {
// Logged-in connections end within a wake-up, and then their event threads;
// a connection still logging in may take until its own timeout, so the wait
// is bounded.
void endConnectionsAtExit() {
    gExiting = true;
    EventThread::wakeAll();
    for (int i = 0; i < 300 && (gLiveConnections > 0 || gRunningEventThreads > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
} // namespace

} // namespace corvane::ssh
