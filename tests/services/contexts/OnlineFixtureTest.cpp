// The context fixtures leave the process as they found it: a load switches the process-wide
// action-list refresh on, and a test that later builds a root by hand (the action editor's paste,
// the single-device tests) must not see that switch depend on which tests ran before it.

#include "config/devices/Device.h"
#include "support/OnlineFixture.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::Device;

/// One run of the online fixture inside a test, as gtest would run it.
class FixtureRun : public TestSupport::OnlineFixture {
public:
    void TestBody() override {}
    using OnlineFixture::loaded;
    using OnlineFixture::rootWithLocal;
};

TEST(OnlineFixtureTest, ALoadLeavesTheActionListRefreshAsItWas)
{
    const bool before = Device::RefreshActionList();
    for (const bool switchBefore : {false, true}) {
        SCOPED_TRACE(switchBefore ? "on before" : "off before");
        Device::SetRefreshActionList(switchBefore);
        {
            FixtureRun run;
            ASSERT_NE(run.rootWithLocal(), nullptr);
            ASSERT_NE(FixtureRun::loaded(), nullptr);
            EXPECT_TRUE(Device::RefreshActionList()) << "a loaded system refreshes its devices' actions";
        }
        EXPECT_EQ(Device::RefreshActionList(), switchBefore);
    }
    Device::SetRefreshActionList(before);
}

} // namespace
