/*
 * Checks the Dante module: how its channel counts are limited and validated, and how it is written
 * to records, copied, merged and matched. A module asks its owning device for netmask, gateway,
 * background-music channel count and zones, and tells it about changes, so the fake device
 * supplies those answers and counts the zone invalidations. Most tests get their module from one
 * helper, which also builds the owner. Channels are compared as short "number:name" texts.
 */
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Devices::DanteModule;
using ConfigurationObjects::Devices::DanteReceiver;
using ConfigurationObjects::Devices::DanteTransmitter;
using Types::DeviceTypes;
namespace Interfaces = ConfigurationObjects::Devices::Interfaces;

/// A device with Dante modules, a background-music channel count and some zones.
class DanteDevice : public TestSupport::FakeDevice,
                    public Interfaces::IDanteModuleOwner,
                    public Interfaces::IZoneOwner {
public:
    DanteDevice(ConfigurationObjects::IMorv* system, DeviceTypes type) : FakeDevice(system, type, 3) {}

    std::optional<QString> Netmask() override { return QStringLiteral("255.255.255.0"); }
    std::optional<QString> Gateway() override { return QStringLiteral("10.0.0.1"); }
    std::optional<qint32> NumChannels() override { return Bgm; }
    // The list holds ZoneCount null pointers. That is enough for a rule that compares sizes, but
    // its elements must not be dereferenced.
    QList<std::shared_ptr<Interfaces::IZone>> Zones() override { return QList<std::shared_ptr<Interfaces::IZone>>(ZoneCount); }
    void InvalidateZones() override { ++Invalidated; }

    std::optional<qint32> Bgm;
    qsizetype ZoneCount = 0;
    int Invalidated = 0;
};

class DanteModules : public ::testing::Test {
protected:
    // Each call replaces the fixture's device, so the device member belongs to the newest module.
    // The module receives a raw pointer to it, so a test should finish with one module before
    // asking for the next.
    std::shared_ptr<DanteModule> moduleOf(DeviceTypes type)
    {
        device = std::make_shared<DanteDevice>(root.get(), type);
        auto module = std::make_shared<DanteModule>(device.get());
        device->DanteModuleStore.Append(module);
        return module;
    }

    // The cast gives access to the channel lists, which are only read here. A channel without a
    // name shows as its number and a colon, as in "1:".
    static QStringList names(const DanteModule& module, bool transmitters)
    {
        QStringList list;
        auto& m = const_cast<DanteModule&>(module);
        if (transmitters) {
            for (const auto& channel : m.DanteTransmitters().items())
                list << QStringLiteral("%1:%2").arg(channel->Number()).arg(channel->Name().value_or(QString()));
        } else {
            for (const auto& channel : m.DanteReceivers().items())
                list << QStringLiteral("%1:%2").arg(channel->Number()).arg(channel->Name().value_or(QString()));
        }
        return list;
    }

    static QString failure(DanteModule& module)
    {
        auto result = DanteModule::ValidateTransmittersAndReceivers(module);
        return result ? result->ErrorMessage() : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    std::shared_ptr<DanteDevice> device;
};

TEST_F(DanteModules, ChannelCountsOnlyOnEditableTypes)
{
    auto generic = moduleOf(DeviceTypes::GenericDanteDevice);
    QStringList raised;
    QObject::connect(device.get(), &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { raised << name; });
    generic->SetTransmitterCount(20);
    // A request above 16 is cut to 16, not refused. The assertion stops the test on a mismatch,
    // because first() and last() below need a list that is not empty.
    ASSERT_EQ(generic->TransmitterCount(), 16);
    EXPECT_EQ(names(*generic, true).first(), QStringLiteral("1:Tx1"));
    EXPECT_EQ(names(*generic, true).last(), QStringLiteral("16:Tx16"));
    // Shrinking from 16 to 3 drops channels from the end and leaves the numbers and names of the
    // rest alone.
    generic->SetTransmitterCount(3);
    EXPECT_EQ(names(*generic, true), (QStringList{"1:Tx1", "2:Tx2", "3:Tx3"}));
    EXPECT_TRUE(raised.contains(QStringLiteral("AudioFeeds")));
    generic->SetReceiverCount(2);
    EXPECT_EQ(names(*generic, false), (QStringList{"1:Rx1", "2:Rx2"}));
    // Two transmitter calls and one receiver call have been made, yet the counter stands at one.
    EXPECT_EQ(device->Invalidated, 1);

    auto station = moduleOf(DeviceTypes::StationM26);
    station->SetReceiverCount(4);
    station->SetReceiverCount(-1);
    EXPECT_EQ(station->ReceiverCount(), 0);
    station->SetTransmitterCount(1000);
    EXPECT_EQ(station->TransmitterCount(), 16);

    // On this type the setters leave both counts at 0 without an error; CanEditTransmitters lets a
    // caller find that out beforehand.
    auto fixed = moduleOf(DeviceTypes::AudioBridgeCobranetDante);
    fixed->SetTransmitterCount(4);
    fixed->SetReceiverCount(4);
    EXPECT_EQ(fixed->TransmitterCount(), 0);
    EXPECT_EQ(fixed->ReceiverCount(), 0);
    EXPECT_FALSE(fixed->CanEditTransmitters());
}

TEST_F(DanteModules, ValidationRules)
{
    auto module = moduleOf(DeviceTypes::GenericDanteDevice);
    EXPECT_EQ(failure(*module), QStringLiteral("Must define at least one transmitter or receiver"));
    // The failure names both lists, because a channel in either one would satisfy the rule.
    EXPECT_EQ(DanteModule::ValidateTransmittersAndReceivers(*module)->MemberNames(),
              (QStringList{"DanteTransmitters", "DanteReceivers"}));

    module->SetTransmitterCount(2);
    // Two transmitters clear the first rule but fall short of three music channels. Equality is
    // enough, so a third one passes.
    device->Bgm = 3;
    EXPECT_EQ(failure(*module), QStringLiteral("Must define at least as many transmitters as BGM channel count"));
    module->SetTransmitterCount(3);
    EXPECT_EQ(failure(*module), QString());

    // The three transmitters still cover the music channels, so the zone rule is the one left to
    // fail: 3 receivers for 4 zones are too few, 4 are enough.
    device->ZoneCount = 4;
    module->SetReceiverCount(3);
    EXPECT_EQ(failure(*module), QStringLiteral("Must define at least as many receivers as Zone count"));
    module->SetReceiverCount(4);
    EXPECT_EQ(failure(*module), QString());
}

TEST_F(DanteModules, RecordRoundTrip)
{
    auto module = moduleOf(DeviceTypes::GenericDanteDevice);
    Model::Devices::SubUnit empty;
    module->ApplyToModel(empty);
    EXPECT_EQ(empty.SubUnitType, QStringLiteral("dante"));
    // With no channels the lists stay unset in the record, which is not the same as writing empty
    // lists.
    EXPECT_FALSE(empty.Transmitters.has_value());
    EXPECT_FALSE(empty.Receivers.has_value());
    ASSERT_TRUE(empty.Network);
    EXPECT_EQ(empty.Network->IpAddress, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(module->IpAddress(), QStringLiteral("0.0.0.0")) << "the default is kept";
    EXPECT_EQ(empty.Network->SubnetMask, QStringLiteral("255.255.255.0"));
    EXPECT_EQ(empty.Network->Gateway, QStringLiteral("10.0.0.1"));

    Model::Devices::SubUnit record;
    record.SubUnitType = QStringLiteral("dante");
    record.Network = Model::Devices::NetworkInformation{.Name = QStringLiteral("amp-1"), .IpAddress = QStringLiteral("10.0.0.7"),
                                                        .SubnetMask = QStringLiteral("255.255.255.0"), .Gateway = QStringLiteral("10.0.0.1"),
                                                        .MacAddress = QStringLiteral("00:1d:c1:00:00:01")};
    // The numbers 1 and 5 leave a gap, so channels that were renumbered on reading would fail the
    // comparison.
    record.Transmitters = QList<Model::Devices::DanteTransmitter>{{1, QStringLiteral("Tx1")}, {5, QStringLiteral("Out")}};
    record.Receivers = QList<Model::Devices::DanteReceiver>{{2, QStringLiteral("In")}};
    module->ParseModel(record);
    EXPECT_EQ(module->DanteTransmitters().items().last()->Name(), QStringLiteral("Out"));
    EXPECT_EQ(module->DanteTransmitters().items().first()->Owner(), module.get());
    Model::Devices::SubUnit written;
    module->ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));

    // The copy carries the settings and its own channels.
    auto copy = module->Clone(nullptr);
    EXPECT_EQ(copy->Owner(), nullptr);
    EXPECT_EQ(names(*copy, true), names(*module, true));
    // Pointers are compared here and names above: same content, separate objects.
    EXPECT_NE(copy->DanteTransmitters().items().first(), module->DanteTransmitters().items().first());
}

// The copy's settings go through its setters, which tell the owner; an owner that refuses fails the
// copy as a whole, with the one message, and the module keeps what it had.
TEST_F(DanteModules, ACopyThatCannotBeMadeFailsWithItsMessage)
{
    class RefusingDevice : public DanteDevice {
    public:
        using DanteDevice::DanteDevice;
        void TrackPropertyChanged(bool makeDirty, const QString& propertyName) override
        {
            // Refuses just the address notification, and just once switched on, so the module can
            // first be set up through the same owner.
            if (Refuse && propertyName == QLatin1String("IP"))
                throw std::runtime_error("the owner refuses the address");
            DanteDevice::TrackPropertyChanged(makeDirty, propertyName);
        }
        bool Refuse = false;
    };
    const auto owner = std::make_shared<RefusingDevice>(root.get(), DeviceTypes::GenericDanteDevice);
    auto module = std::make_shared<DanteModule>(owner.get());
    module->SetIpAddress(QStringLiteral("10.0.0.7"));
    module->SetTransmitterCount(2);
    owner->Refuse = true;
    try {
        (void)module->Clone(owner.get());
        // ADD_FAILURE records the failure without throwing, so the handler below does not swallow
        // it.
        ADD_FAILURE() << "the copy was made";
    } catch (const std::runtime_error& error) {
        // The owner's own message does not reach the caller; the clone replaces it with this one.
        EXPECT_STREQ(error.what(), "Failure cloning dante module");
    }
    EXPECT_EQ(module->IpAddress(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(names(*module, true), QStringList({"1:Tx1", "2:Tx2"}));
}

TEST_F(DanteModules, MergeAndMatch)
{
    auto module = moduleOf(DeviceTypes::GenericDanteDevice);
    module->SetName(QStringLiteral("amp-1"));
    module->SetMacAddress(QStringLiteral("00:1d:c1:00:00:01"));
    module->SetTransmitterCount(2);

    DanteModule unnamed;
    unnamed.SetIpAddress(QStringLiteral("10.0.0.9"));
    // This receiver is never given a number, so after the merge it shows as "0:In".
    unnamed.AddDanteReceiver(std::make_shared<DanteReceiver>(&unnamed));
    unnamed.DanteReceivers().items().first()->SetName(QStringLiteral("In"));
    // Merging takes over what the incoming module has and skips what it lacks: the address is
    // replaced, while name and MAC address stay.
    module->MergeFrom(unnamed);
    EXPECT_EQ(module->Name(), QStringLiteral("amp-1")) << "an empty name is not merged";
    EXPECT_EQ(module->MacAddress(), QStringLiteral("00:1d:c1:00:00:01"));
    EXPECT_EQ(module->IpAddress(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(names(*module, false), QStringList{"0:In"});
    EXPECT_EQ(module->DanteReceivers().items().first()->Owner(), module.get());

    // Unlike a merge, a match also takes over what is missing, so the two transmitters go as well.
    module->Match(unnamed);
    EXPECT_EQ(module->Name(), std::nullopt) << "a match takes the incoming name, empty or not";
    EXPECT_EQ(module->DisplayString(), QStringLiteral("Unknown Dante Module"));
    EXPECT_EQ(module->TransmitterCount(), 0);
    unnamed.SetTransmitterCount(1);
    // This transmitter is not added to the module's list; having the module as owner is enough for
    // the prefix.
    auto tx = std::make_shared<DanteTransmitter>(module.get());
    tx->SetName(QStringLiteral("Tx1"));
    EXPECT_EQ(tx->DisplayString(), QStringLiteral("Unknown Dante Module: Tx1"));
}

} // namespace
