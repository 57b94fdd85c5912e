// The light stand-in device of pickers and of devices found on the network.
#include "DeviceFixture.h"

#include "config/devices/StubDevice.h"
#include "config/devices/endpoints/DanteModule.h"

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::DanteModule;
using ConfigurationObjects::Devices::StubDevice;

class StubDevices : public DeviceFixture {};

TEST_F(StubDevices, AStubAnswersWhatItWasGivenAndItsEmptyDefaults)
{
    StubDevice stub(root.get());
    EXPECT_TRUE(stub.IP().isNull());
    stub.SetIPAddresses({QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.6")});
    EXPECT_EQ(stub.IP(), QStringLiteral("10.0.0.5"));
    stub.SetIP(QStringLiteral("10.9.9.9"));
    EXPECT_EQ(stub.IP(), QStringLiteral("10.0.0.5")) << "setting IP changes nothing";

    stub.SetMicNumber(2, 7);
    EXPECT_EQ(stub.MicNumber(), std::nullopt);
    stub.SetMicNumber(1, 7);
    EXPECT_EQ(stub.GetMicNumber(5), 7);
    EXPECT_TRUE(stub.HasMicNumber(7));

    stub.SetType(DeviceTypes::StationM33);
    EXPECT_FALSE(stub.IsDigitalMicStation()) << "flags are what the creator sets";
    stub.SetIsDigitalMicStation(true);
    EXPECT_TRUE(stub.IsDigitalMicStation());
    stub.SetType(DeviceTypes::QivIPSpeaker);
    EXPECT_TRUE(stub.IsIpSpeaker());

    stub.SetDescription(QStringLiteral("None"));
    EXPECT_EQ(stub.DisplayString(), QStringLiteral("None"));
    EXPECT_EQ(stub.MicDescription(), QStringLiteral("None"));
    EXPECT_EQ(stub.NextNodeID(), 0);
    EXPECT_EQ(stub.NextZoneID(), 1);
    EXPECT_FALSE(stub.GetIsDirty());
    EXPECT_TRUE(stub.GetErrors(QStringLiteral("Anything")).isEmpty());
    EXPECT_EQ(stub.ExtraInfo(), QString());

    stub.SetType(DeviceTypes::TelephoneInterface);
    EXPECT_NE(stub.DeviceTypeName(), QStringLiteral("SIP Telephone Interface")) << "a stand-alone interface";
    stub.SetOwnerDeviceID(-1);
    EXPECT_EQ(stub.DeviceTypeName(), QStringLiteral("SIP Telephone Interface"));
    stub.SetType(std::nullopt);
    EXPECT_EQ(stub.DeviceTypeName(), QStringLiteral("Unknown"));

    StubDevice wembo;
    wembo.SetType(DeviceTypes::WEMBO);
    wembo.SetDeviceName(QStringLiteral("Line 1"));
    EXPECT_EQ(wembo.ExtraInfo(), QStringLiteral("Device Name: Line 1, Type: , 1 Zone"));
}

TEST_F(StubDevices, ToDeviceMakesANewDeviceWithCopiesOfTheModules)
{
    StubDevice untyped(root.get());
    EXPECT_EQ(untyped.ToDevice()->Type(), DeviceTypes::Unknown);
    StubDevice amplifier(root.get());
    amplifier.SetType(DeviceTypes::BrantisAmpFrame);
    amplifier.SetIPAddresses({QStringLiteral("10.0.0.5")});
    amplifier.SetMicNumber(1, 9);
    amplifier.SetFrameNumber(3);
    const auto made = amplifier.ToDevice();
    EXPECT_EQ(made->IP(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(made->GetMicNumber(1), 9);
    EXPECT_EQ(made->FrameNumber(), 3);

    StubDevice found(root.get());
    found.SetType(DeviceTypes::GenericDanteDevice);
    found.SetDescription(QStringLiteral("Found"));
    found.SetMACAddress(QStringLiteral("00:11:22:33:44:55"));
    found.SetNodeID(4);
    QList<std::shared_ptr<DanteModule>> modules;
    for (const char* name : {"First", "Second"}) {
        auto module = std::make_shared<DanteModule>();
        module->SetName(QString::fromLatin1(name));
        found.AddDanteModule(module);
        modules.append(module);
    }
    // Modules belong on a Dante system; the type's definitions then keep what it may hold.
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard8Channel;
    const auto device = found.ToDevice();
    EXPECT_EQ(device->ParentSystem(), root.get());
    EXPECT_EQ(device->Type(), DeviceTypes::GenericDanteDevice);
    EXPECT_EQ(device->Description(), QStringLiteral("Found"));
    EXPECT_EQ(device->MACAddress(), QStringLiteral("001122334455"));
    EXPECT_TRUE(device->IsDirty());
    EXPECT_EQ(device->NodeID(), std::nullopt) << "node IDs are not carried over";
    ASSERT_FALSE(device->DanteModules().isEmpty());
    for (qsizetype i = 0; i < device->DanteModules().size(); ++i) {
        EXPECT_FALSE(modules.contains(std::dynamic_pointer_cast<DanteModule>(device->DanteModules().at(i)))) << "copies";
        EXPECT_EQ(device->DanteModules().at(i)->Owner(), static_cast<ConfigurationObjects::Devices::Interfaces::IDanteModuleOwner*>(device.get()));
    }
    EXPECT_TRUE(std::any_of(device->DanteModules().begin(), device->DanteModules().end(),
                            [](const auto& m) { return m->Name() == QStringLiteral("First"); }))
        << "the copies carry the stub's modules, fitted to the type";
    EXPECT_EQ(found.DanteModules().at(0), modules.at(0)) << "the stub keeps its own";
}

} // namespace
} // namespace DeviceTests
