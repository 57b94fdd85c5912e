/*
 * Checks how the card kind of an amplifier slot decides what the slot offers, which zones remain
 * in use and what its record holds. The tests take a frame of some device type from the fixture,
 * give it zones and slots, and then change cards through SetAmpType or ParseModel. Slots cover the
 * frame's zones in pairs in the order they are added, so slot two stands for zones 3 and 4. Zone
 * groups and actions refer to zones by number from the root's stores, which is where a card change
 * has to find and drop them.
 */
#include "ZoneFrameFixture.h"

#include "config/actions/MorvAction.h"
#include "support/FakeZoneGroup.h"

using namespace ZoneTests;

namespace {

QList<AmpTypes> offered(AmpSlot& slot) { return slot.AvailableAmpTypes().items(); }

} // namespace

TEST_F(ZoneFixture, SlotsOfferTheKindsOfTheirFrame)
{
    // The cast gives the null pointer the owner's type, so this is a slot with no frame at all.
    // With no frame to ask, None is the one kind left to offer.
    AmpSlot loose(static_cast<ConfigurationObjects::Devices::Interfaces::IAmpSlotOwner*>(nullptr));
    EXPECT_EQ(offered(loose), QList<AmpTypes>{AmpTypes::None});
    auto brantis = frame(DeviceTypes::BrantisAmpFrame);
    auto slot = brantis->addSlot(AmpTypes::DualChannel);
    EXPECT_EQ(offered(*slot), (QList<AmpTypes>{AmpTypes::None, AmpTypes::SingleChannel, AmpTypes::DualChannel, AmpTypes::DualChannelLineDriver}));
    // Both calls must return the very same object, not a list built anew each time, so that a
    // holder of the reference keeps seeing the slot's own list.
    EXPECT_EQ(&slot->AvailableAmpTypes(), &slot->AvailableAmpTypes());
    auto card = frame(DeviceTypes::CardAmpFrame);
    EXPECT_EQ(offered(*card->addSlot(AmpTypes::AmpCardLow)),
              (QList<AmpTypes>{AmpTypes::None, AmpTypes::AmpCardLow, AmpTypes::AmpCardMid, AmpTypes::AmpCardHigh, AmpTypes::AmpCardLine}));
}

TEST_F(ZoneFixture, ACardChangeTakesZonesOutOfGroupsAndActions)
{
    auto brantis = frame(DeviceTypes::BrantisAmpFrame);
    for (qint32 id = 1; id <= 4; ++id)
        brantis->addZone(id);
    brantis->addSlot(AmpTypes::DualChannel);
    // As the second slot with a dual card, it covers zones 3 and 4, the two that the group and the
    // action refer to.
    auto second = brantis->addSlot(AmpTypes::DualChannel);
    auto group = std::make_shared<TestSupport::FakeZoneGroup>(1);
    group->AddZone(3);
    group->AddZone(4);
    root->ZoneGroupStore.Append(group);
    auto action = std::make_shared<ConfigurationObjects::MorvAction>(root.get());
    action->AddZone(3);
    action->AddZone(4);
    root->ActionStore.Append(action);

    second->MarkClean();
    second->SetAmpType(AmpTypes::DualChannel);
    EXPECT_FALSE(second->IsDirty()) << "the same kind changes nothing";
    EXPECT_EQ(group->ZoneNumbers().items(), (QList<qint32>{3, 4}));

    // A single channel card keeps the first zone of the pair, so 3 stays and 4 is dropped from
    // both the group and the action.
    second->SetAmpType(AmpTypes::SingleChannel);
    EXPECT_EQ(group->ZoneNumbers().items(), QList<qint32>{3});
    EXPECT_EQ(action->ZoneNumbers().items(), QList<qint32>{3});
    EXPECT_TRUE(second->IsDirty());

    // Going back to two channels enables zone 4 again, found at index 3 of the list, but what was
    // removed from groups and actions is lost for good.
    second->SetAmpType(AmpTypes::DualChannel);
    EXPECT_TRUE(brantis->ZoneList[3]->IsEnabled());
    EXPECT_EQ(group->ZoneNumbers().items(), QList<qint32>{3}) << "removed references are not given back";
}

TEST_F(ZoneFixture, ACancelledCardChangeRemovesNothing)
{
    auto brantis = frame(DeviceTypes::BrantisAmpFrame);
    brantis->addZone(1);
    brantis->addZone(2);
    auto slot = brantis->addSlot(AmpTypes::DualChannel);
    auto group = std::make_shared<TestSupport::FakeZoneGroup>(1);
    group->AddZone(2);
    root->ZoneGroupStore.Append(group);
    // Dropped references do not come back when the old kind does. A change made inside an edit
    // must therefore leave the groups alone, or cancelling would restore the card but not zone 2
    // in the group.
    slot->BeginEdit();
    slot->SetAmpType(AmpTypes::DualChannelLineDriver);
    slot->CancelEdit();
    EXPECT_EQ(slot->AmpType(), AmpTypes::DualChannel);
    EXPECT_EQ(group->ZoneNumbers().items(), QList<qint32>{2});
}

TEST_F(ZoneFixture, BackupFollowsTheCardAndTheBackupAmplifier)
{
    auto brantis = frame(DeviceTypes::BrantisAmpFrame);
    // Both slots are created with their backup flag on. The flag reads true only when the slot has
    // a card and the frame has its backup amplifier, so the empty slot reads false throughout.
    auto empty = brantis->addSlot(AmpTypes::None, true);
    auto fitted = brantis->addSlot(AmpTypes::DualChannel, true);
    EXPECT_FALSE(fitted->BackupEnabled());
    brantis->Backup = true;
    EXPECT_TRUE(fitted->BackupEnabled());
    EXPECT_FALSE(empty->BackupEnabled());
    EXPECT_FALSE(empty->Clone()->BackupEnabled());
    brantis->Backup = false;
    // The clone takes the value as read at this moment, false because the frame has no backup, and
    // not the flag stored behind it. Turning the frame's backup on afterwards changes the
    // original's reading but not the copy's.
    auto copy = fitted->Clone();
    brantis->Backup = true;
    EXPECT_FALSE(copy->BackupEnabled()) << "copied with the flag as it read";
}

TEST_F(ZoneFixture, SlotRecordsDeriveTheCardFromTheChannels)
{
    // Each row gives a frame type, the channel count and line driver flag of a record, and the
    // kind expected from them. Two channels mean DualChannel in a Brantis frame but AmpCardLow in
    // a card frame, and the line driver flag picks the line variant in both.
    const struct {
        DeviceTypes Frame;
        qint32 Channels;
        bool LineDriver;
        AmpTypes Expected;
    } rows[] = {
        {DeviceTypes::BrantisAmpFrame, 0, false, AmpTypes::None},
        {DeviceTypes::BrantisAmpFrame, 1, false, AmpTypes::SingleChannel},
        {DeviceTypes::BrantisAmpFrame, 2, false, AmpTypes::DualChannel},
        {DeviceTypes::BrantisAmpFrame, 2, true, AmpTypes::DualChannelLineDriver},
        {DeviceTypes::BrantisAmpFrame, 5, false, AmpTypes::AmpCardMid},
        {DeviceTypes::CardAmpFrame, 0, false, AmpTypes::None},
        {DeviceTypes::CardAmpFrame, 2, false, AmpTypes::AmpCardLow},
        {DeviceTypes::CardAmpFrameB, 2, true, AmpTypes::AmpCardLine},
        {DeviceTypes::PelkoAmpA, 2, true, AmpTypes::AmpCardMid},
        {DeviceTypes::PelkoAmpA, 1, false, AmpTypes::AmpCardMid},
    };
    for (const auto& row : rows) {
        auto owner = frame(row.Frame);
        // The slot starts as AmpCardMid, so rows expecting that kind expect the slot to stay as it
        // was: five channels in a Brantis frame, and both PelkoAmpA rows. The record's own kind is
        // left empty to force the derivation.
        auto slot = owner->addSlot(AmpTypes::AmpCardMid);
        slot->ParseModel(Model::AmpSlot{4, row.Channels, false, row.LineDriver, std::nullopt});
        EXPECT_EQ(slot->AmpType(), row.Expected) << int(row.Frame) << " " << row.Channels;
        EXPECT_EQ(slot->SlotNumber(), 4);
    }
}

TEST_F(ZoneFixture, AOneChannelCardFrameRecordIsReadAndReported)
{
    auto card = frame(DeviceTypes::CardAmpFrame);
    auto slot = card->addSlot(AmpTypes::AmpCardHigh);
    // One channel fits no card of this frame. The slot keeps AmpCardHigh, still takes the number 2
    // from the record, and reports an error on AmpType instead of throwing. Choosing a kind
    // afterwards clears that error.
    ASSERT_NO_THROW(slot->ParseModel(Model::AmpSlot{2, 1, true, false, std::nullopt}));
    EXPECT_EQ(slot->AmpType(), AmpTypes::AmpCardHigh);
    EXPECT_EQ(slot->SlotNumber(), 2);
    EXPECT_EQ(slot->GetErrors("AmpType"), QStringList{AmpSlot::SingleChannelCardFrameError()});
    slot->SetAmpType(AmpTypes::AmpCardLow);
    EXPECT_FALSE(slot->HasErrors());
}

TEST_F(ZoneFixture, SlotRecordsAndTexts)
{
    auto card = frame(DeviceTypes::CardAmpFrame);
    card->Backup = true;
    // Two slots come first so that the one under test is third, which its record ID and its text
    // both show.
    card->addSlot(AmpTypes::AmpCardLow);
    card->addSlot(AmpTypes::AmpCardLow);
    auto slot = card->addSlot(AmpTypes::AmpCardHigh, true);
    Model::AmpSlot written;
    slot->ApplyToModel(written);
    EXPECT_EQ(written.ID, 3);
    EXPECT_EQ(written.NumChannels, 2);
    EXPECT_FALSE(written.IsLineDriver);
    EXPECT_TRUE(written.BackupEnabled);
    EXPECT_EQ(written.AmpType, AmpTypes::AmpCardHigh);
    EXPECT_EQ(slot->DisplayString(), "Slot 3");
    EXPECT_TRUE(slot->IsMatchButtonVisible());
    EXPECT_FALSE(std::static_pointer_cast<AmpSlot>(card->Slots.at(0))->IsMatchButtonVisible());

    // A kind without a member is kept as its number.
    slot->ParseModel(Model::AmpSlot{3, 2, false, false, static_cast<AmpTypes>(42)});
    // The record says two channels, but a kind given in the record wins over one derived from the
    // count. An unknown kind has no channels, hence 0, and must still be written back unchanged.
    EXPECT_EQ(slot->CardNumChannels(), 0);
    slot->ApplyToModel(written);
    EXPECT_EQ(written.AmpType, static_cast<AmpTypes>(42));
}

TEST_F(ZoneFixture, AFramesZonesAndSlotsRoundTripThroughTheirRecords)
{
    auto source = frame(DeviceTypes::CardAmpFrame);
    source->FirstNumber = 11;
    source->Backup = true;
    source->addSlot(AmpTypes::AmpCardLine, true);
    source->addSlot(AmpTypes::AmpCardMid, false);
    for (qint32 id = 1; id <= 4; ++id) {
        // Every value is derived from the ID, for example a delay of 300 and a level of -3 for
        // zone 3, so a mix-up between zones would show.
        auto zone = source->addZone(id, QStringLiteral("Zone %1").arg(id));
        zone->SetDelayMS(100 * id);
        zone->SetNightTimeOffset(-id);
        zone->SetEmergencyOffset(id);
        zone->OverallLevel()->SetCurrentValue(-id);
    }
    QList<Model::Zone> zoneRecords;
    for (const auto& zone : source->ZoneList) {
        Model::Zone record;
        std::dynamic_pointer_cast<AudioZone>(zone)->ApplyToModel(record);
        zoneRecords.append(record);
    }
    QList<Model::AmpSlot> slotRecords;
    for (const auto& slot : source->Slots.items()) {
        Model::AmpSlot record;
        std::static_pointer_cast<AmpSlot>(slot)->ApplyToModel(record);
        slotRecords.append(record);
    }

    // First number and backup belong to the frame and are in neither kind of record, so the target
    // has to be given the same ones. Without its backup amplifier, for instance, every slot's
    // backup flag would read false.
    auto target = frame(DeviceTypes::CardAmpFrame);
    target->FirstNumber = 11;
    target->Backup = true;
    // Slots are filled before zones, because a zone's enabled state depends on the card covering
    // it. They start as None, and the zones start with ID 0, so matching values must have come
    // from the records.
    for (const auto& record : slotRecords)
        target->addSlot(AmpTypes::None)->ParseModel(record);
    for (const auto& record : zoneRecords)
        target->addZone(0)->ParseModel(record);
    for (qsizetype i = 0; i < zoneRecords.size(); ++i) {
        Model::Zone back;
        std::dynamic_pointer_cast<AudioZone>(target->ZoneList[i])->ApplyToModel(back);
        EXPECT_EQ(back.ID, zoneRecords[i].ID);
        EXPECT_EQ(back.Number, zoneRecords[i].Number);
        EXPECT_EQ(back.Description, zoneRecords[i].Description);
        EXPECT_EQ(back.IsEnabled, zoneRecords[i].IsEnabled);
        EXPECT_EQ(back.DelayMS, zoneRecords[i].DelayMS);
        EXPECT_EQ(back.NightTimeOffset, zoneRecords[i].NightTimeOffset);
        EXPECT_EQ(back.EmergencyOffset, zoneRecords[i].EmergencyOffset);
        EXPECT_EQ(back.BGMChannelIndex, zoneRecords[i].BGMChannelIndex);
        EXPECT_EQ(back.BGMEnable, zoneRecords[i].BGMEnable);
        ASSERT_TRUE(back.LevelsDictionary);
        EXPECT_EQ(back.LevelsDictionary->keys(), zoneRecords[i].LevelsDictionary->keys());
        // The level was set to minus the zone ID, and IDs start at 1, so index 0 expects -1.
        EXPECT_EQ(back.LevelsDictionary->value("OverallLevel").CurrentValue, -(i + 1));
    }
    for (qsizetype i = 0; i < slotRecords.size(); ++i) {
        Model::AmpSlot back;
        std::static_pointer_cast<AmpSlot>(target->Slots.at(i))->ApplyToModel(back);
        EXPECT_EQ(back.ID, slotRecords[i].ID);
        EXPECT_EQ(back.NumChannels, slotRecords[i].NumChannels);
        EXPECT_EQ(back.BackupEnabled, slotRecords[i].BackupEnabled);
        EXPECT_EQ(back.IsLineDriver, slotRecords[i].IsLineDriver);
        EXPECT_EQ(back.AmpType, slotRecords[i].AmpType);
    }
}
