/*
 * Checks how an audio zone derives its levels, delay limits, number, texts and in-use state from
 * the device that owns it. The first tests ask AudioZoneRules directly for the keys, ranges and
 * names that go with a device type. The tests on ZoneFixture build an owner, add zones to it, then
 * change the owner and look at what the zone reports on its next read. Several of them store a
 * value under one owner type and read it under another, so the order of their statements matters.
 */
#include "ZoneFrameFixture.h"

#include "config/devices/AudioZoneRules.h"
#include "config/devices/Device.h"

#include <QSignalSpy>

using namespace ZoneTests;
using ConfigurationObjects::Devices::AudioZoneRules;
using ConfigurationObjects::Devices::Device;

namespace {

QStringList keysOf(AudioZone& zone) { return zone.LevelsDictionary().keys(); }

} // namespace

TEST(AudioZoneRules, LevelKeysFollowTheOwnerType)
{
    // A value that is no known type, here 999, and a missing type both get the BGM and overall
    // pair. AudioIoDante's empty list is a different result: that type has no levels at all.
    const struct {
        std::optional<DeviceTypes> Type;
        QStringList Keys;
    } rows[] = {
        {DeviceTypes::BrantisAmpFrame, {"BGMLevel", "OverallLevel", "DuckLevel"}},
        {DeviceTypes::DuskoDante, {"BGMLevel", "OverallLevel", "EmergencyLevel"}},
        {DeviceTypes::TEBRO,
         {"BGMLevel", "OverallLevel", "PagingLevel", "DuckLevel", "EmergencyLevel", "ToneLevel", "HandsetLevel", "LineoutLevel"}},
        {DeviceTypes::YAVIK, {"BGMLevel", "OverallLevel", "PagingLevel", "DuckLevel", "EmergencyLevel", "ToneLevel", "HandsetLevel"}},
        {DeviceTypes::CobraNetGroup, {"BGMLevel", "OverallLevel", "PagingLevel", "EmergencyLevel", "ToneLevel", "HandsetLevel"}},
        {DeviceTypes::IPEndpointGroup, {"BGMLevel", "OverallLevel", "PagingLevel", "EmergencyLevel", "ToneLevel"}},
        {DeviceTypes::NetSpeaker, {"BGMLevel", "PagingLevel", "EmergencyLevel", "ToneLevel"}},
        {DeviceTypes::Glimsy, {"PagingLevel", "EmergencyLevel", "VideoLevel"}},
        {DeviceTypes::StationM36Dante, {"BGMLevel"}},
        {DeviceTypes::AudioIoDante, {}},
        {DeviceTypes::CardAmpFrame, {"BGMLevel", "OverallLevel"}},
        {std::nullopt, {"BGMLevel", "OverallLevel"}},
        {static_cast<DeviceTypes>(999), {"BGMLevel", "OverallLevel"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(AudioZoneRules::LevelKeys(row.Type), row.Keys) << (row.Type ? int(*row.Type) : -1);
    }
}

TEST(AudioZoneRules, NewLevelRangesAndStartValues)
{
    using Range = AudioZoneRules::LevelRange;
    // The three numbers are minimum, maximum and start value, so a new emergency level here runs
    // from -60 to 10 and starts at 6. Both the level key and the device type choose the range: the
    // same key gives 0 to 9 starting at 7 for QivIPSpeaker.
    EXPECT_EQ(AudioZoneRules::CreateLevelRange(u"EmergencyLevel", DeviceTypes::PelkoAmpA), (Range{-60, 10, 6}));
    EXPECT_EQ(AudioZoneRules::CreateLevelRange(u"DuckLevel", DeviceTypes::NetSpeaker), (Range{-60, -6, -20}));
    EXPECT_EQ(AudioZoneRules::CreateLevelRange(u"BGMLevel", DeviceTypes::AudioIoRelay), (Range{-100, 20, 0}));
    EXPECT_EQ(AudioZoneRules::CreateLevelRange(u"EmergencyLevel", DeviceTypes::QivIPSpeaker), (Range{0, 9, 7}));
    EXPECT_EQ(AudioZoneRules::CreateLevelRange(u"PagingLevel", DeviceTypes::Glimsy), (Range{0, 10, 5}));
    EXPECT_EQ(AudioZoneRules::CreateLevelRange(u"OverallLevel", DeviceTypes::WEMBO), (Range{-100, 12, -10}));
    EXPECT_EQ(AudioZoneRules::CreateLevelRange(u"OverallLevel", std::nullopt), (Range{-60, 10, -20}));
}

TEST(AudioZoneRules, LevelNamesDelaysAndMonitorPoints)
{
    EXPECT_EQ(AudioZoneRules::LevelName(u"PagingLevel"), "Paging/Intercom");
    EXPECT_EQ(AudioZoneRules::LevelName(u"LineoutLevel"), "Line Out");
    EXPECT_EQ(AudioZoneRules::LevelName(u"MicLevel"), "Unknown Level");
    using Delay = AudioZoneRules::DelayRange;
    EXPECT_EQ(AudioZoneRules::Delay(DeviceTypes::BrantisRouterC), (Delay{0, 2000}));
    EXPECT_EQ(AudioZoneRules::Delay(DeviceTypes::PelkoAmpB), (Delay{0, 36}));
    EXPECT_EQ(AudioZoneRules::Delay(DeviceTypes::NetAmpA), (Delay{1, 40}));
    EXPECT_EQ(AudioZoneRules::Delay(DeviceTypes::CardAmpFrameB), (Delay{0, 4000}));
    EXPECT_EQ(AudioZoneRules::Delay(DeviceTypes::TEBRO), std::nullopt);
    EXPECT_EQ(AudioZoneRules::MonitorPointNames(DeviceTypes::BrantisAmpFrameMonPointsA), QStringList{"Amp Out"});
    EXPECT_EQ(AudioZoneRules::MonitorPointNames(DeviceTypes::CardAmpFrame),
              (QStringList{"Amplifier Input", "Amplifier Voltage", "Speaker Current"}));
    EXPECT_EQ(AudioZoneRules::MonitorPointNames(DeviceTypes::PelkoAmpA), (QStringList{"Speaker Current", "Amp In"}));
    EXPECT_EQ(AudioZoneRules::MonitorPointNames(std::nullopt), QStringList());
}

TEST_F(ZoneFixture, AnUnsetIdComesFromTheOwnerAndIsAskedForAgainWhileNoneIsFree)
{
    auto owner = frame(DeviceTypes::PelkoAmpA);
    owner->addZone(1);
    owner->addZone(2);
    // An ID of 0 means unset. Reading ID() then takes a free one from the owner, here 3 because 1
    // and 2 are taken.
    auto fresh = owner->addZone(0);
    EXPECT_EQ(fresh->ID(), 3);

    auto full = frame(DeviceTypes::PelkoAmpA);
    // IDs 1 to 253 use up what the owner can hand out, so the next zone stays at 0 instead of
    // getting 254.
    for (qint32 id = 1; id <= 253; ++id)
        full->addZone(id);
    auto late = full->addZone(0);
    EXPECT_EQ(late->ID(), 0);
    // Entry 40 is the zone with ID 41, since the IDs were added from 1 upwards. Moving it to 300
    // frees 41, and the late zone picks that up because the 0 it returned before was not kept as
    // its answer.
    std::dynamic_pointer_cast<AudioZone>(full->ZoneList[40])->SetID(300);
    EXPECT_EQ(late->ID(), 41) << "asked again on the next read";
}

TEST_F(ZoneFixture, ZoneNumberCountsOnFromTheFirstNumber)
{
    auto owner = frame(DeviceTypes::PelkoAmpA);
    auto zone = owner->addZone(3);
    EXPECT_EQ(zone->ZoneNumber(), 3);
    owner->FirstNumber = 101;
    // 101 + 3 - 1 = 103: the first number belongs to ID 1. Without a first number the zone number
    // is the ID itself.
    EXPECT_EQ(zone->ZoneNumber(), 103);

    // A group device's first number wins over the member's own.
    auto group = frame(DeviceTypes::BroadcastGroup);
    group->FirstNumber = 201;
    owner->Group = group;
    EXPECT_EQ(zone->ZoneNumber(), 203);
}

TEST_F(ZoneFixture, TheCardsInTheSlotsDecideWhichZonesAreInUse)
{
    auto owner = frame(DeviceTypes::CardAmpFrame);
    QList<std::shared_ptr<AudioZone>> zones;
    for (qint32 id = 1; id <= 4; ++id)
        zones.append(owner->addZone(id));
    // The first card serves zones 1 and 2 and the single-channel card serves zone 3, which leaves
    // zone 4 without a channel even though a second slot is present.
    owner->addSlot(AmpTypes::AmpCardLow);
    owner->addSlot(AmpTypes::SingleChannel);
    EXPECT_TRUE(zones[0]->IsEnabled());
    EXPECT_TRUE(zones[1]->IsEnabled());
    EXPECT_TRUE(zones[2]->IsEnabled());
    EXPECT_FALSE(zones[3]->IsEnabled());

    owner->Slots.RemoveAt(1);
    zones[2]->SetIsEnabled(true);
    EXPECT_FALSE(zones[2]->IsEnabled()) << "no slot: the stored flag plays no part";
    EXPECT_FALSE(zones[3]->IsEnabled());
    // Never cached: a card change shows on the next read.
    std::static_pointer_cast<AmpSlot>(owner->Slots.at(0))->ParseModel(Model::AmpSlot{1, 0, false, false, AmpTypes::None});
    EXPECT_FALSE(zones[0]->IsEnabled());
}

TEST_F(ZoneFixture, ChangingTheInUseFlagTellsTheOwner)
{
    auto owner = frame(DeviceTypes::PelkoAmpA);
    auto zone = owner->addZone(1);
    owner->MarkClean();
    QSignalSpy raised(owner.get(), &GUI::QivViewModelBase::PropertyChanged);
    zone->SetIsEnabled(false);
    EXPECT_FALSE(zone->IsEnabled());
    EXPECT_EQ(zone->BGMEnable(), false);
    QStringList names;
    for (const auto& call : raised)
        names.append(call.at(0).toString());
    // The whole list is compared, so exactly these two notices may be raised on the owner, in this
    // order, and they may not mark it dirty.
    EXPECT_EQ(names, (QStringList{"RepresentativeAudioZone", "RepresentativeZone"}));
    EXPECT_FALSE(owner->IsDirty());
}

TEST_F(ZoneFixture, DisplayTexts)
{
    auto owner = frame(DeviceTypes::PelkoAmpA);
    auto lobby = owner->addZone(12, QStringLiteral("Lobby"));
    EXPECT_EQ(lobby->NumberedDisplayString(), "12: Lobby");
    lobby->SetIsEnabled(false);
    // A zone out of use gives an empty numbered text, while ZoneDisplayString at the end still
    // names it.
    EXPECT_EQ(lobby->NumberedDisplayString(), QString());
    EXPECT_EQ(owner->addZone(2)->DisplayString(), "Zone 2");

    auto speaker = frame(DeviceTypes::NetSpeaker);
    EXPECT_EQ(speaker->addZone(1)->DisplayString(), "Node 1");
    auto station = frame(DeviceTypes::TouchStationM61);
    station->Name = QStringLiteral("Desk");
    // A touch station's output is named after the station, so the zone's own description is
    // ignored.
    EXPECT_EQ(station->addZone(1, QStringLiteral("Named"))->DisplayString(), "Desk Output");
    EXPECT_EQ(lobby->ZoneDisplayString(), owner->DisplayString() + ", Lobby");
}

TEST_F(ZoneFixture, LevelsFollowTheOwnerTypeAndKeepTheToneHandsetAndLineOutLevels)
{
    auto owner = frame(DeviceTypes::TEBRO);
    auto zone = owner->addZone(1);
    EXPECT_EQ(keysOf(*zone).size(), 8);
    zone->ToneLevel()->SetCurrentValue(3);
    owner->SetType(DeviceTypes::PelkoAmpA);
    // The new type brings BGM, overall and duck levels. Paging and emergency go, while tone,
    // handset and line out stay behind them, and tone still holds the 3 set under the old type.
    EXPECT_EQ(keysOf(*zone), (QStringList{"BGMLevel", "OverallLevel", "DuckLevel", "ToneLevel", "HandsetLevel", "LineoutLevel"}));
    EXPECT_EQ(zone->ToneLevel()->CurrentValue(), 3);
    EXPECT_EQ(zone->MicLevel(), nullptr);
    EXPECT_EQ(zone->DuckLevel()->CurrentValue(), -20);
    EXPECT_EQ(zone->DuckLevel()->Name(), "Duck");
}

TEST_F(ZoneFixture, ACloneOwnsCopiesOfTheLevels)
{
    auto owner = frame(DeviceTypes::TEBRO);
    auto zone = owner->addZone(1);
    zone->ToneLevel()->SetCurrentValue(3);
    const auto copy = std::dynamic_pointer_cast<AudioZone>(zone->Clone());
    ASSERT_NE(copy, nullptr);
    const GUI::IQivViewModelBase* copyObject = copy.get();
    ASSERT_EQ(keysOf(*copy), keysOf(*zone));
    for (const auto& key : keysOf(*copy)) {
        const auto level = copy->LevelsDictionary().value(key);
        ASSERT_NE(level, nullptr) << key.toStdString();
        // A copied level that still pointed to the source zone would belong to the wrong owner, so
        // both the owner and the identity of each level are checked.
        EXPECT_EQ(level->Owner(), copyObject) << key.toStdString();
        EXPECT_NE(level, zone->LevelsDictionary().value(key)) << key.toStdString();
    }
    EXPECT_EQ(copy->ToneLevel()->CurrentValue(), 3);
}

TEST_F(ZoneFixture, AGroupDeviceShareItsLevelsBetweenZonesOfOneId)
{
    auto group = std::make_shared<Device>(root.get());
    group->SetType(DeviceTypes::CobraNetGroup);
    auto first = std::make_shared<AudioZone>(group.get(), 1, std::nullopt);
    auto second = std::make_shared<AudioZone>(group.get(), 1, std::nullopt);
    group->AddZone(first);
    group->AddZone(second);
    second->OverallLevel()->SetCurrentValue(-7);
    EXPECT_EQ(first->OverallLevel()->CurrentValue(), -7);
    // The addresses are compared: both zones use one dictionary object, not two with equal
    // contents, which is why a change through one shows in the other.
    EXPECT_EQ(&second->LevelsDictionary(), &first->LevelsDictionary());
}

TEST_F(ZoneFixture, DelaysAreClampedOnReadAndStoredBackSilently)
{
    auto card = frame(DeviceTypes::CardAmpFrame);
    auto zone = card->addZone(1);
    zone->SetDelayMS(5000);
    zone->MarkClean();
    // 5000 is above the 4000 limit of this type. The read returns the limit and may not mark the
    // zone dirty by doing so.
    EXPECT_EQ(zone->DelayMS(), 4000);
    card->SetType(DeviceTypes::PelkoAmpA);
    EXPECT_EQ(zone->DelayMS(), 40) << "4000 was stored";
    EXPECT_FALSE(zone->IsDirty());
    // The setter keeps the value below the current type's minimum of 1: had it been raised to 1
    // here, the card frame would read 1 and not its own minimum of 0.
    zone->SetDelayMS(-3);
    card->SetType(DeviceTypes::CardAmpFrame);
    EXPECT_EQ(zone->DelayMS(), 0);
    card->SetType(DeviceTypes::PelkoAmpA);
    EXPECT_EQ(zone->DelayMS(), 1);
    card->SetType(DeviceTypes::TEBRO);
    EXPECT_EQ(zone->DelayMS(), std::nullopt);
}

TEST_F(ZoneFixture, OffsetsAndTheBgmChannel)
{
    auto owner = frame(DeviceTypes::PelkoAmpA);
    auto zone = owner->addZone(1);
    zone->SetNightTimeOffset(150);
    EXPECT_EQ(zone->NightTimeOffset(), 100);
    zone->SetNightTimeOffset(-250);
    EXPECT_EQ(zone->NightTimeOffset(), -100);
    EXPECT_EQ(zone->EmergencyOffset(), 6);
    owner->SetType(DeviceTypes::DuskoDante);
    EXPECT_EQ(zone->EmergencyOffset(), std::nullopt) << "a zone with an emergency level";

    zone->SetBGMChannelIndex(3);
    // Three states are told apart: 0 while the owner has no BGM device, the stored index once it
    // has one, and nullopt when the zone is out of use.
    EXPECT_EQ(zone->BGMChannelIndex(), 0) << "no BGM device";
    owner->BgmDevice = 9;
    EXPECT_EQ(zone->BGMChannelIndex(), 3) << "the 3 stayed stored";
    zone->SetIsEnabled(false);
    EXPECT_EQ(zone->BGMChannelIndex(), std::nullopt);
}

TEST_F(ZoneFixture, CancelRestoresOffsetsBgmChannelLevelsAndDelay)
{
    auto owner = frame(DeviceTypes::PelkoAmpA);
    owner->BgmDevice = 9;
    auto zone = owner->addZone(1);
    zone->SetBGMChannelIndex(2);
    zone->SetDelayMS(10);
    zone->SetNightTimeOffset(4);
    zone->OverallLevel()->SetCurrentValue(-30);
    zone->BeginEdit();
    zone->SetNightTimeOffset(8);
    zone->SetBGMChannelIndex(5);
    zone->OverallLevel()->SetCurrentValue(-10);
    zone->SetDelayMS(20);
    zone->SetIsEnabled(false);
    zone->CancelEdit();
    EXPECT_EQ(zone->NightTimeOffset(), 4);
    EXPECT_EQ(zone->BGMChannelIndex(), 2);
    EXPECT_EQ(zone->OverallLevel()->CurrentValue(), -30);
    EXPECT_EQ(zone->DelayMS(), 10) << "a cancelled delay is not saved";
    EXPECT_TRUE(zone->IsEnabled()) << "a cancelled in-use flag is not saved";
}

TEST_F(ZoneFixture, RecordsReadOnlyTheZonesLevelsAndWriteTheZoneNumber)
{
    auto owner = frame(DeviceTypes::PelkoAmpA);
    owner->FirstNumber = 101;
    auto zone = owner->addZone(1);
    Model::Zone record;
    record.ID = 3;
    record.Number = 7;
    record.Description = QStringLiteral("Hall");
    record.IsEnabled = true;
    record.BGMChannelIndex = 0;
    record.DelayMS = 12;
    // MicLevel and VideoLevel are not levels of this owner type, so reading the record creates
    // neither; only the -12 for the overall level is taken.
    record.LevelsDictionary = Model::OrderedMap<QString, Model::Level>{
        {"OverallLevel", {-12, 1}}, {"MicLevel", {3, 0}}, {"VideoLevel", {4, 0}}};
    zone->ParseModel(record);
    EXPECT_EQ(zone->ID(), 3);
    EXPECT_EQ(zone->OverallLevel()->CurrentValue(), -12);
    EXPECT_EQ(zone->MicLevel(), nullptr);

    Model::Zone written;
    zone->ApplyToModel(written);
    // The record's 7 is not kept. The number is worked out anew from the first number and the ID
    // just read: 101 + 3 - 1 = 103.
    EXPECT_EQ(written.Number, 103);
    EXPECT_EQ(written.Description, QStringLiteral("Hall"));
    EXPECT_EQ(written.DelayMS, 12);
    EXPECT_EQ(written.BGMEnable, true);
    ASSERT_TRUE(written.LevelsDictionary);
    // BGM and duck levels are written too although the record had none: the keys come from the
    // owner type, not from the record.
    EXPECT_EQ(written.LevelsDictionary->keys(), (QStringList{"BGMLevel", "OverallLevel", "DuckLevel"}));
    EXPECT_EQ(written.LevelsDictionary->value("OverallLevel").CurrentValue, -12);
}
