// Amplifier ampSlots, the backup amplifier, sub-units and the external Brantis sources of a device.

#include "DeviceFixture.h"
#include "config/devices/zones/IAmpSlot.h"

namespace DeviceTests {
namespace {

using Types::AmpTypes;

class DeviceAmpSlotsTest : public DeviceFixture {};

TEST_F(DeviceAmpSlotsTest, FramesGetTheirTypesSlotsAndKeepThemAcrossSlotTypes)
{
    struct Case {
        DeviceTypes Type;
        qsizetype Count;
        AmpTypes Kind;
    };
    // A new frame has its slots as soon as it gets its type, numbered from 1: slot 8 of the first
    // frame sits at index 7.
    for (const auto& c : {Case{DeviceTypes::BrantisAmpFrame, 8, AmpTypes::DualChannel}, Case{DeviceTypes::CardAmpFrame, 6, AmpTypes::AmpCardLow}}) {
        const auto frame = add(c.Type);
        const auto& ampSlots = frame->AmpSlots();
        ASSERT_EQ(ampSlots.size(), c.Count);
        for (qsizetype i = 0; i < ampSlots.size(); ++i) {
            EXPECT_EQ(ampSlots.at(i)->SlotNumber(), i + 1);
            EXPECT_EQ(ampSlots.at(i)->AmpType(), c.Kind);
        }
        EXPECT_EQ(frame->OptionalBackupAmpInstalled(), false);
    }

    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    // This list holds the slot pointers themselves, so the comparison after the type change checks
    // for the same eight objects, not equal ones. A newly made card frame would have six.
    const auto eight = frame->AmpSlots().items();
    frame->SetType(DeviceTypes::CardAmpFrame);
    EXPECT_EQ(frame->AmpSlots().items(), eight) << "a slot-carrying type keeps the ampSlots it finds";
    // A type without slots drops them, and the optional backup flag then reads nullopt, not the
    // false of a frame without a backup.
    frame->SetType(DeviceTypes::BrantisZoneOutput);
    EXPECT_TRUE(frame->AmpSlots().isEmpty());
    EXPECT_EQ(frame->OptionalBackupAmpInstalled(), std::nullopt);
}

TEST_F(DeviceAmpSlotsTest, TheBackupAmplifierTellsEverySlot)
{
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    const auto ampSlots = frame->AmpSlots().items();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The spies must be attached before the backup flag is set, since a spy records only what is
    // emitted after its creation.
    for (const auto& slot : ampSlots)
        spies.push_back(std::make_unique<QSignalSpy>(dynamic_cast<GUI::QivViewModelBase*>(slot.get()), &GUI::QivViewModelBase::PropertyChanged));
    frame->SetBackupAmpInstalled(true);
    for (qsizetype i = 0; i < ampSlots.size(); ++i) {
        QStringList names;
        // The first signal argument is the property name. Only the presence of two names is
        // checked, so a slot may announce others, in whatever order.
        for (const auto& arguments : *spies.at(std::size_t(i)))
            names.append(arguments.at(0).toString());
        EXPECT_TRUE(names.contains(QStringLiteral("BackupEnabled")) && names.contains(QStringLiteral("CanBeBackedUp"))) << "slot " << i + 1;
        EXPECT_TRUE(ampSlots.at(i)->BackupEnabled());
    }
    EXPECT_TRUE(frame->BackupAmpInstalled());
}

TEST_F(DeviceAmpSlotsTest, SubUnitsAndChannelsBelongToTheirTypes)
{
    EXPECT_EQ(add(DeviceTypes::BrantisRelayB)->SubUnit(), 1);
    EXPECT_EQ(add(DeviceTypes::BrantisZoneOutput)->SubUnit(), 1);
    EXPECT_EQ(add(DeviceTypes::AudioInputA)->SubUnit(), std::nullopt);
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    // The whole list is compared, so an added, missing or reordered announcement fails here.
    EXPECT_EQ(announced(*frame, [&] { frame->SetSubUnit(3); }), (QStringList{"FrameNumber", "DeviceHandle", "SubUnit"}));

    const auto source = add(DeviceTypes::ExtBrantisSource);
    source->SetInputOutputChannel(Types::QUELMChannelNumber::Ch1B);
    EXPECT_EQ(source->InputOutputChannel(), Types::QUELMChannelNumber::Ch1B);
    source->SetType(DeviceTypes::AudioInputA);
    EXPECT_EQ(source->InputOutputChannel(), std::nullopt);
    source->SetType(DeviceTypes::ExtBrantisSource);
    EXPECT_EQ(source->InputOutputChannel(), Types::QUELMChannelNumber::Ch1B) << "kept while hidden";
}

TEST_F(DeviceAmpSlotsTest, AnExternalZoneChoosesAmongTheSourcesOfItsMasterDevice)
{
    const auto zone = add(DeviceTypes::ExtBrantisZone);
    const auto loose = add(DeviceTypes::ExtBrantisSource);
    const auto mastered = add(DeviceTypes::ExtBrantisSource);
    // Sources are matched to a zone by equal master device IDs. While the zone has no master it is
    // offered only the loose source; once it takes 77 it is offered only this one.
    mastered->SetMasterDeviceID(77);
    const auto& candidates = zone->PotentialBrantisSources();
    ASSERT_EQ(candidates.size(), 1);
    EXPECT_EQ(candidates.at(0).lock(), loose);

    zone->SetMasterDeviceID(77);
    // Both names refer to the same collection, so the candidates read earlier now show the new
    // content too. Code that needs the old list has to copy it.
    const auto& again = zone->PotentialBrantisSources();
    EXPECT_EQ(&again, &candidates) << "one collection, changed in place";
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.at(0).lock(), mastered);
    EXPECT_TRUE(loose->PotentialBrantisSources().isEmpty());

    EXPECT_EQ(zone->ExternalSourceID(), 0);
    zone->SetExternalBrantisSource(mastered);
    EXPECT_EQ(zone->ExternalSourceID(), mastered->ID());
    EXPECT_EQ(zone->ExternalBrantisSource(), mastered);

    // A miss is remembered until the ID or the device list changes.
    zone->SetExternalSourceID(500);
    EXPECT_EQ(zone->ExternalBrantisSource(), nullptr);
    const auto late = add(DeviceTypes::ExtBrantisSource);
    // Neither adding this device nor giving it ID 500 makes the zone look again. The remembered
    // miss goes when InvalidateDeviceList() is called, and the next read finds the device.
    late->SetID(500);
    EXPECT_EQ(zone->ExternalBrantisSource(), nullptr);
    zone->InvalidateDeviceList();
    EXPECT_EQ(zone->ExternalBrantisSource(), late);
}

} // namespace
} // namespace DeviceTests
