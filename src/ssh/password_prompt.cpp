#include "ssh/password_prompt.h"

#include <QPromise>

#include <map>
#include <mutex>

namespace corvane::ssh {

namespace {
struct Memory {
    std::mutex m;
    std::map<std::string, std::string> texts;
};
Memory& memory() {
    static Memory mem;
    return mem;
}
} // namespace

std::optional<std::string> PasswordMemory::get(const std::string& key) {
    std::lock_guard l(memory().m);
    auto it = memory().texts.find(key);
    if (it == memory().texts.end()) return std::nullopt;
    return it->second;
}

void PasswordMemory::remember(const std::string& key, std::string text) {
    std::lock_guard l(memory().m);
    memory().texts[key] = std::move(text);
}

void PasswordMemory::forget(const std::string& key) {
    std::lock_guard l(memory().m);
    memory().texts.erase(key);
}

KbdIntHandler KeybordInteractive::defaultHandle(const std::string& serverId,
                                                std::weak_ptr<PasswordAsker> asker) {
    return [serverId, asker](const KbdIntRequest&) -> QFuture<KbdIntAnswers> {
        auto a = asker.lock();
        if (!a) return QtFuture::makeReadyFuture<KbdIntAnswers>(std::nullopt);
        QFuture<std::optional<std::string>> answer;
        try {
            answer = a->askPassword(PasswordRequest{"pwd", serverId, serverId});
        } catch (...) {
            return QtFuture::makeReadyFuture<KbdIntAnswers>(std::nullopt);
        }
        return answer
            .then(QtFuture::Launch::Sync,
                  [](std::optional<std::string> text) -> KbdIntAnswers {
                      if (!text) return std::nullopt;
                      return std::vector<std::string>{*text};
                  })
            .onFailed([]() -> KbdIntAnswers { return std::nullopt; });
    };
}

} // namespace corvane::ssh
