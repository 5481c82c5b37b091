#pragma once

#include <memory>
#include <string_view>

// Calls into the native side of phone builds (home-screen tile). Desktop
// builds install no channel, so every call is a no-op there.
namespace corvane {

class MethodChannel {
public:
    virtual ~MethodChannel() = default;
    // Invokes `method` without arguments; the result is ignored.
    virtual void invokeMethod(std::string_view method) = 0;
};

struct MethodChans {
    static constexpr std::string_view channelName = "net.corvane.app/main_chan";

    // Asks the native side to refresh its home-screen tile, when the setting
    // autoUpdateHomeWidget is on and a channel is installed.
    static void updateHomeWidget();

    // Phone builds install their native channel here; null removes it.
    static void setChannel(std::shared_ptr<MethodChannel> channel);
};

} // namespace corvane
