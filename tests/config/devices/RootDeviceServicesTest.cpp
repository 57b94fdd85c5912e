// The device services of the root as the test root gives them, by the root's rules: adding a
// device, the numbers it allocates, the check of outgoing calls. Later device tests rely on them.

#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/endpoints/SipExtension.h"
#include "DeviceFixture.h"

#include "core/Messages.h"
#include "support/FakeDevice.h"

namespace DeviceTests {
namespace {

class RootDeviceServices : public DeviceFixture {
public:
    std::shared_ptr<TestSupport::FakeDevice> fakeWithZones(QList<qint32> numbers)
    {
        auto device = std::make_shared<ZonedDevice>(root.get());
        for (const qint32 number : numbers)
            device->ZoneList.append(std::make_shared<FakeZone>(number));
        root->AddDevice(device);
        return device;
    }

private:
    class ZonedDevice : public TestSupport::FakeDevice, public ConfigurationObjects::Devices::Interfaces::IZoneOwner {
    public:
        explicit ZonedDevice(ConfigurationObjects::IMorv* system) : TestSupport::FakeDevice(system, DeviceTypes::StationM19) {}
        QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> Zones() override { return ZoneList; }
        QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> ZoneList;
    };
};

TEST_F(RootDeviceServices, AddingADeviceGivesItTheRootAndAnIdOnce)
{
    auto owner = add(DeviceTypes::IPEndpointGroup);
    auto member = std::make_shared<Device>(root.get(), DeviceTypes::NetSpeaker);
    member->SetOwnerDeviceID(owner->ID());
    EXPECT_EQ(announced(*owner, [&] { root->AddDevice(member); }), QStringList({"Zones", "DeviceList"}));
    EXPECT_EQ(member->ParentSystem(), root.get());
    EXPECT_EQ(member->ID(), 2);
    root->AddDevice(member);
    EXPECT_EQ(root->DeviceStore.size(), 2);
}

TEST_F(RootDeviceServices, ZoneNumbersComeFromTheFirstFreeRun)
{
    const auto asking = add(DeviceTypes::StationM19);
    fakeWithZones({1, 2, 7});
    EXPECT_EQ(root->NextZoneNumber(0, 4, asking.get()), 3);
    root->DeviceStore.Clear();
    fakeWithZones({1, 2, 5});
    EXPECT_EQ(root->NextZoneNumber(0, 4, asking.get()), 6);
    EXPECT_EQ(root->NextZoneNumber(10, 0, asking.get()), 11);
}

TEST_F(RootDeviceServices, MicAndFrameNumbers)
{
    const auto station = add(DeviceTypes::StationM19);
    for (qint32 input = 1; input <= 32; ++input)
        station->SetMicNumber(input, input);
    const auto more = add(DeviceTypes::StationM19);
    for (qint32 input = 1; input <= 32; ++input)
        more->SetMicNumber(input, 32 + input);
    EXPECT_EQ(root->NextMicNumber(), 65);
    const auto virtualStation = add(DeviceTypes::LIR);
    virtualStation->SetMicNumber(1, 255);
    EXPECT_EQ(root->NextVirtualMicNumber(), 256);

    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetFrameNumber(1);
    const auto bridge = add(DeviceTypes::BrantisRouterA);
    bridge->SetFrameNumber(2);
    EXPECT_EQ(root->NextBrantisAmpFrameNumber(frame->ID()), 1) << "the asking frame does not count";
    EXPECT_EQ(root->NextBrantisAmpFrameNumber(0), 2) << "bridges are numbered apart";
    EXPECT_EQ(root->NextBrantisBridgeFrameNumber(0), 1);
    for (qint32 number = 2; number <= 32; ++number)
        add(DeviceTypes::BrantisAmpFrame)->SetFrameNumber(number);
    EXPECT_EQ(root->NextBrantisAmpFrameNumber(0), std::nullopt);
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard8Channel;
    EXPECT_EQ(root->NextBrantisAmpFrameNumber(0), 33);
}

TEST_F(RootDeviceServices, ADialOutButtonNeedsAnExtensionThatMayCallOut)
{
    QStringList errors;
    QObject receiver;
    GUI::Messages::RegisterErrorHandler(&receiver, [&](const QString& text) { errors.append(text); });
    const auto intercom = addDialOutIntercom();
    EXPECT_FALSE(root->ValidateOutgoing());
    EXPECT_EQ(errors.size(), 1);
    intercom->Extensions.append(std::make_shared<ConfigurationObjects::Devices::SipExtension>(intercom.get()));
    EXPECT_TRUE(root->ValidateOutgoing());
    EXPECT_EQ(errors.size(), 1);
}

} // namespace
} // namespace DeviceTests
