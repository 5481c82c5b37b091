#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../store/stores_fixture.h"
#include "core/platform/method_chans.h"
#include "core/setting/setting_store.h"

namespace corvane::test {
namespace {

struct RecordingChannel : MethodChannel {
    std::vector<std::string> calls;
    void invokeMethod(std::string_view method) override { calls.emplace_back(method); }
};

class MethodChansTest : public StoresTest {
protected:
    void TearDown() override {
        MethodChans::setChannel(nullptr);
        StoresTest::TearDown();
    }
};

TEST_F(MethodChansTest, HomeWidgetCallFollowsTheSettingAndNeedsANativeChannel) {
    Stores::setting().autoUpdateHomeWidget.put(true);
    MethodChans::updateHomeWidget(); // desktop: no channel, nothing happens

    auto channel = std::make_shared<RecordingChannel>();
    MethodChans::setChannel(channel);
    MethodChans::updateHomeWidget();
    EXPECT_EQ(channel->calls, std::vector<std::string>{"updateHomeWidget"});

    Stores::setting().autoUpdateHomeWidget.put(false);
    MethodChans::updateHomeWidget();
    EXPECT_EQ(channel->calls.size(), 1u);
    EXPECT_EQ(MethodChans::channelName, "net.corvane.app/main_chan");
}

} // namespace
} // namespace corvane::test
