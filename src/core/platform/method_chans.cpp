#include "core/platform/method_chans.h"

#include <mutex>

#include "core/setting/setting_store.h"
#include "core/store/stores.h"

namespace corvane {

namespace {

std::mutex& channelMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<MethodChannel>& installedChannel() {
    static std::shared_ptr<MethodChannel> channel;
    return channel;
}

} // namespace

void MethodChans::updateHomeWidget() {
    std::shared_ptr<MethodChannel> channel;
    {
        std::lock_guard lock(channelMutex());
        channel = installedChannel();
    }
    if (!channel || !Stores::setting().autoUpdateHomeWidget.fetch()) return;
    channel->invokeMethod("updateHomeWidget");
}

void MethodChans::setChannel(std::shared_ptr<MethodChannel> channel) {
    std::lock_guard lock(channelMutex());
    installedChannel() = std::move(channel);
}

} // namespace corvane
