// A device's audio inputs and background music: the feed list rebuild, the channel counts, the BGM
// source and listener roles.

#include "DeviceFixture.h"

#include "config/devices/AudioSource.h"
#include "config/devices/AudioZone.h"
#include "config/devices/DeviceAudioInputs.h"
#include "core/Messages.h"

#include <QCoreApplication>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::AudioSource;
using ConfigurationObjects::Devices::AudioZone;
using ConfigurationObjects::Devices::DeviceAudioInputs;
using Types::AudioFeedType;
using Types::AudioFeedTypes;

// Feeds are compared as plain number pairs, which covers list order, index and flags in one check.
// A positive index is an input of the device, 0 the "None..." choice, and a negative one a local
// choice.
class DeviceAudioInputsTest : public DeviceFixture {
public:
    /// Index and flags of every feed, in list order.
    static QList<std::pair<qint32, qint32>> feedsOf(Device& device)
    {
        QList<std::pair<qint32, qint32>> feeds;
        for (const auto& feed : device.AudioFeeds())
            feeds.append({feed->DeviceIndex(), feed->FeedType().toInt()});
        return feeds;
    }
};

const qint32 bgmOut = (AudioFeedType::BGM | AudioFeedType::AnalogIn | AudioFeedType::CobranetOut).toInt();
const qint32 local = (AudioFeedType::BGM | AudioFeedType::AnalogIn).toInt();
// A single enumerator has to be wrapped in the flags type before toInt() can be called; the two
// constants above get that type from combining flags.
const qint32 analog = AudioFeedTypes(AudioFeedType::AnalogIn).toInt();

TEST_F(DeviceAudioInputsTest, ABrantisFrameSourcingTwoChannelsFromInputThree)
{
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetIsBGMSource(true);
    frame->SetFirstBGMInput(3);
    frame->SetNumChannels(2);
    // The BGM channels lead the list, followed by "None..." and the local choices, and the
    // remaining inputs close it. With first input 3 and two channels, inputs 3 and 4 move to the
    // front.
    QList<std::pair<qint32, qint32>> expected{{3, bgmOut}, {4, bgmOut}, {0, local}};
    // Local choices count downwards, two to a slot: -1 is "Local 1A" at position 3 and -16 is
    // "Local 8B" at position 18.
    for (qint32 n = 1; n <= 16; ++n)
        expected.append({-n, local});
    expected.append({1, analog});
    expected.append({2, analog});
    // Inputs 3 and 4 are already at the front and are not repeated, so the plain inputs run 1, 2,
    // 5 to 16 and the list has 2 + 1 + 16 + 14 = 33 feeds.
    for (qint32 i = 5; i <= 16; ++i)
        expected.append({i, analog});
    EXPECT_EQ(feedsOf(*frame), expected);
    EXPECT_EQ(frame->AudioFeeds().at(2)->Description(), QStringLiteral("None..."));
    EXPECT_EQ(frame->AudioFeeds().at(3)->Description(), QStringLiteral("Local 1A"));
    EXPECT_EQ(frame->AudioFeeds().at(18)->Description(), QStringLiteral("Local 8B"));
    // Frame inputs are named in pairs as 1A, 1B, 2A, so input 3 is the first of the second pair.
    EXPECT_EQ(frame->FirstBGMFrameInput(), QStringLiteral("Frame Input 2A"));

    // Fewer channels: the same feed objects, feed 4 without the BGM flag.
    const auto four = frame->AudioFeeds().at(1);
    // The feed keeps its object, its position and its CobraNet flag; only the BGM flag goes. A
    // zone or view holding the pointer therefore still holds a feed of the list.
    frame->SetNumChannels(1);
    EXPECT_EQ(frame->AudioFeeds().at(1), four);
    EXPECT_EQ(four->FeedType().toInt(), (AudioFeedType::AnalogIn | AudioFeedType::CobranetOut).toInt());

    // Picking "None..." as first frame input starts the channels at input 1.
    frame->SetFirstBGMFrameInput(QStringLiteral("None..."));
    EXPECT_EQ(frame->FirstBGMInput(), 1);
    frame->SetFirstBGMInput(-5);
    EXPECT_EQ(frame->FirstBGMInput(), 1) << "below 1 is stored as 1";
    // Events still queued on this thread are delivered here, before the test body ends.
    QCoreApplication::processEvents();
}

TEST_F(DeviceAudioInputsTest, ChannelCountsAreStoredWithinSixteenAndReadWithinTheType)
{
    // Each row gives the count read back after 20 was set. The stored 16 is cut to what the type
    // allows, so the Brantis frame reads 8 and the generic Dante device the full 16, while a type
    // without channels reads nullopt.
    const std::vector<std::pair<DeviceTypes, std::optional<qint32>>> rows{
        {DeviceTypes::BrantisAmpFrame, 8},   {DeviceTypes::CardAmpFrame, 12},   {DeviceTypes::DuskoDante, 4},
        {DeviceTypes::AudioIoDante, 2},      {DeviceTypes::AudioInputB, 4},     {DeviceTypes::StationM33, 1},
        {DeviceTypes::GenericDanteDevice, 16}, {DeviceTypes::NetAmpA, std::nullopt},
    };
    for (const auto& [type, read] : rows) {
        const auto device = add(type);
        device->SetNumChannels(20);
        EXPECT_EQ(device->NumChannels(), read) << qint32(type);
    }
    const auto device = add(DeviceTypes::GenericDanteDevice);
    device->SetNumChannels(-4);
    EXPECT_EQ(device->NumChannels(), 0);
    // A count that was not set has a default that depends on the type.
    EXPECT_EQ(add(DeviceTypes::GenericCobraNetAudioSource)->NumChannels(), 8) << "unset";
    EXPECT_EQ(add(DeviceTypes::DuskoCobranet)->NumChannels(), 1) << "unset";
}

TEST_F(DeviceAudioInputsTest, EndingTheSourceRoleResetsTheListeners)
{
    const auto source = add(DeviceTypes::BrantisAmpFrame);
    // Taking the source role is enough to get one channel starting at input 1; no count or first
    // input is set here.
    source->SetIsBGMSource(true);
    EXPECT_EQ(source->NumChannels(), 1);
    EXPECT_EQ(source->FirstBGMInput(), 1);
    EXPECT_EQ(source->AudioFeeds().at(0)->FeedType().toInt(), bgmOut);

    const auto listener = add(DeviceTypes::CardAmpFrame);
    listener->SetBGMDeviceID(source->ID());
    ASSERT_EQ(listener->BGMDevice(), source);
    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>> zones;
    // The zone list can hold zones that are not audio zones or are disabled. Both are skipped, and
    // the test needs two that remain.
    for (const auto& zone : listener->Zones()) {
        if (auto audio = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone>(zone); audio && audio->IsEnabled())
            zones.append(audio);
    }
    ASSERT_GE(zones.size(), 2);
    // Index 1 refers to the source's first channel and -2 to the listener's own local choice, so
    // ending the source role should reset only the first.
    zones.at(0)->SetBGMChannelIndex(1);
    zones.at(1)->SetBGMChannelIndex(-2);
    EXPECT_EQ(zones.at(0)->BGMChannel(), source->AudioFeeds().at(0));

    // One call on the source reaches the listening device and its zones: the device link and the
    // channel index 1 are cleared, and the source's own channel count drops to 0.
    source->SetIsBGMSource(false);
    EXPECT_EQ(listener->BGMDeviceID(), 0) << "cleared, then read as no device";
    EXPECT_EQ(zones.at(0)->BGMChannelIndex(), 0);
    EXPECT_EQ(zones.at(1)->BGMChannelIndex(), -2) << "a local choice stays";
    EXPECT_EQ(source->NumChannels(), 0);
    EXPECT_FALSE(source->AudioFeeds().at(0)->FeedType().testFlag(AudioFeedType::BGM));
}

TEST_F(DeviceAudioInputsTest, ANetworkAmplifierHasOnlyTheNoneChoice)
{
    const auto amp = add(DeviceTypes::NetAmpA);
    EXPECT_EQ(feedsOf(*amp), (QList<std::pair<qint32, qint32>>{{0, local}}));
    EXPECT_EQ(amp->AudioFeeds().at(0)->Description(), QStringLiteral("None..."));
    const auto& filter = Device::FilteredAudioFeedsFilter();
    // The filter hides the "None..." choice, so a network amplifier shows no feeds although its
    // list is not empty.
    EXPECT_FALSE(filter(std::dynamic_pointer_cast<GUI::QivViewModelBase>(amp->AudioFeeds().at(0))));
    const auto frame = add(DeviceTypes::CardAmpFrame);
    EXPECT_TRUE(filter(std::dynamic_pointer_cast<GUI::QivViewModelBase>(frame->AudioFeeds().at(frame->AudioFeeds().size() - 1))));

    // An existing local choice whose type changed is replaced by a new object.
    const auto none = amp->AudioFeeds().at(0);
    none->SetFeedType(AudioFeedType::AnalogIn);
    // Setting the count triggers the rebuild even though this type has no channels. The local
    // pointer keeps the old feed alive, so the new one cannot reuse its address and the inequality
    // is meaningful.
    amp->SetNumChannels(3);
    ASSERT_EQ(amp->AudioFeeds().size(), 1);
    EXPECT_NE(amp->AudioFeeds().at(0), none);
}

TEST_F(DeviceAudioInputsTest, ADanteDeviceCannotListenToItself)
{
    QObject window;
    QStringList errors;
    GUI::Messages::RegisterErrorHandler(&window, [&](const QString& text) { errors.append(text); });
    // The sound card type on the root decides whether the system counts as Dante, so it is set
    // before the choice is made.
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard16Channel;
    const auto dante = add(DeviceTypes::GenericDanteDevice);
    // An earlier choice is stored first to show that the refused one clears it: afterwards the ID
    // reads 0, not 7.
    dante->SetBGMDeviceID(7);
    dante->SetBGMDeviceID(dante->ID());
    EXPECT_EQ(errors, QStringList({"Dante Devices cannot listen to their own audio streams"}));
    EXPECT_EQ(dante->BGMDevice(), nullptr);
    EXPECT_EQ(dante->BGMDeviceID(), 0) << "none is kept, and reads as no device";

    // On a CobraNet system the same choice is taken.
    root->Soundcard = Types::SoundcardTypes::CobranetSoundcard16Channel;
    dante->SetBGMDeviceID(dante->ID());
    EXPECT_EQ(dante->BGMDeviceID(), dante->ID());
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(DeviceAudioInputsTest, BgmCandidatesSendOnTheListenersTransport)
{
    // Taking the source role gives a device its one channel, which is enough to be a candidate.
    // The third device below is left without the role.
    const auto brantis = add(DeviceTypes::BrantisAmpFrame);
    brantis->SetIsBGMSource(true);
    const auto card = add(DeviceTypes::CardAmpFrame);
    card->SetIsBGMSource(true);
    const auto quiet = add(DeviceTypes::BrantisAmpFrame);
    const auto filter = add(DeviceTypes::BrantisAmpFrame)->BgmDevicesFilter();
    EXPECT_TRUE(filter(brantis));
    EXPECT_FALSE(filter(card)) << "a Dante source for a CobraNet listener";
    EXPECT_FALSE(filter(quiet)) << "no BGM channel";
    EXPECT_TRUE(add(DeviceTypes::CardAmpFrame)->BgmDevicesFilter()(card));
}

TEST_F(DeviceAudioInputsTest, RolesByType)
{
    struct Row {
        DeviceTypes Type;
        bool CanBeSource;
        bool Listens;
        bool Alternate;
        std::optional<qint32> AnalogIns;
    };
    // The roles vary independently: AudioInputA can be a source without listening, and NetAmpA
    // listens without being a source. The analog counts of the frames are two per slot, 8 x 2 = 16
    // and 6 x 2 = 12.
    const std::vector<Row> rows{
        {DeviceTypes::BrantisAmpFrame, true, true, false, 16}, {DeviceTypes::CardAmpFrame, true, true, true, 12},
        {DeviceTypes::AudioInputA, true, false, true, 2},      {DeviceTypes::BackupPelkoAmpA, false, false, false, std::nullopt},
        {DeviceTypes::NetAmpA, false, true, false, std::nullopt}, {DeviceTypes::BrantisRouterC, true, true, false, 24},
    };
    for (const auto& row : rows) {
        const auto device = add(row.Type);
        EXPECT_EQ(device->CanBeBgmSource(), row.CanBeSource) << qint32(row.Type);
        EXPECT_EQ(device->ListensToBgm(), row.Listens) << qint32(row.Type);
        EXPECT_EQ(device->HasAlternateSource(), row.Alternate) << qint32(row.Type);
        EXPECT_EQ(device->NumberOfAnalogIns(), row.AnalogIns) << qint32(row.Type);
    }
    // The last input label carries the same number as the 24 analog inputs in the table.
    EXPECT_EQ(add(DeviceTypes::BrantisRouterC)->FrameInputs()->last(), QStringLiteral("DSP 24"));
    EXPECT_EQ(add(DeviceTypes::AudioIoRelay)->IsBGMSource(), true) << "unset";
    EXPECT_EQ(add(DeviceTypes::NetAmpA)->IsBGMSource(), std::nullopt);
}

TEST_F(DeviceAudioInputsTest, AnIpSpeakerFallsBackOnTheControllersSoundCard)
{
    // No BGM device is ever set on this speaker. The steps add one condition at a time, and the ID
    // stays nullopt until the controller, the sound card and the card's owner are all in place.
    const auto speaker = add(DeviceTypes::QivIPSpeaker);
    EXPECT_EQ(speaker->BGMDeviceID(), std::nullopt) << "no local controller";
    withLocalController(QStringLiteral("10.0.0.1"));
    EXPECT_EQ(speaker->BGMDeviceID(), std::nullopt) << "no sound card";
    const auto card = add(DeviceTypes::InternalAudioDevice);
    EXPECT_EQ(speaker->BGMDeviceID(), std::nullopt) << "a card of no controller";
    // Ownership is the last condition. From here the speaker reports the card as its BGM device,
    // both by ID and by object.
    card->SetOwnerDeviceID(-1);
    EXPECT_EQ(speaker->BGMDeviceID(), card->ID());
    EXPECT_EQ(speaker->BGMDevice(), card);
    EXPECT_EQ(add(DeviceTypes::StationM33)->BGMDeviceID(), std::nullopt) << "a station takes no BGM";
    EXPECT_EQ(add(DeviceTypes::BackupPelkoAmpA)->BGMDeviceID(), 0) << "a backup amplifier keeps one, unset as 0";
}

// ---- The BGM channel of a zone ----

class ZoneBgmTest : public DeviceAudioInputsTest {
public:
    // Returns null when no enabled audio zone exists, so callers test the result before using it.
    static std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone> firstAudioZone(Device& device)
    {
        for (const auto& zone : device.Zones()) {
            auto audio = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone>(zone);
            if (audio && audio->IsEnabled())
                return audio;
        }
        return nullptr;
    }
    // The list filters take view model items, while feeds are handed around by their source
    // interface; this casts across to the same object.
    static GUI::ViewModelPtr asItem(const std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>& feed)
    {
        return std::dynamic_pointer_cast<GUI::QivViewModelBase>(feed);
    }
};

TEST_F(ZoneBgmTest, TheChannelComesFromTheBgmDeviceOrTheOwnLocalChoices)
{
    const auto source = add(DeviceTypes::BrantisAmpFrame);
    source->SetIsBGMSource(true);
    // The source's list now starts with inputs 3 and 4, followed by its "None..." choice at
    // position 2, which the filter checks below rely on.
    source->SetFirstBGMInput(3);
    source->SetNumChannels(2);
    source->AudioFeeds().at(1)->SetDescription(QStringLiteral("Lobby music"));
    const auto listener = add(DeviceTypes::BrantisAmpFrame);
    listener->SetBGMDeviceID(source->ID());
    const auto zone = firstAudioZone(*listener);
    ASSERT_TRUE(zone);

    // Channel 2 of the source is its input 4.
    zone->SetBGMChannel(source->AudioFeeds().at(1));
    // The zone stores the channel's place among the source's channels, counted from 1, not the
    // input number 4. Moving the source's first input thus keeps the zone on channel 2.
    EXPECT_EQ(zone->BGMChannelIndex(), 2);
    EXPECT_EQ(zone->BGMChannel(), source->AudioFeeds().at(1));
    // A local choice is kept by its own index.
    const auto local = listener->AudioFeeds().at(2);
    ASSERT_EQ(local->DeviceIndex(), -2);
    zone->SetBGMChannel(local);
    EXPECT_EQ(zone->BGMChannelIndex(), -2);
    EXPECT_EQ(zone->BGMChannel(), local);
    // Clearing the channel stores 0, which resolves to the "None..." feed, so reading the channel
    // back gives an object and not null.
    zone->SetBGMChannel(nullptr);
    EXPECT_EQ(zone->BGMChannelIndex(), 0);
    EXPECT_EQ(zone->BGMChannel()->Description(), QStringLiteral("None..."));

    // The filter joins two lists: BGM channels from the chosen device and local choices from the
    // zone's own device. The same kind of entry can pass from one device and fail from the other.
    const auto filter = zone->PotentialBgmFeedsFilter();
    EXPECT_TRUE(filter(asItem(source->AudioFeeds().at(0)))) << "a channel of the BGM device";
    EXPECT_FALSE(filter(asItem(source->AudioFeeds().at(2)))) << "the BGM device's own None choice";
    EXPECT_TRUE(filter(asItem(local))) << "the zone's own local choice";
    EXPECT_FALSE(filter(asItem(listener->AudioFeeds().at(listener->AudioFeeds().size() - 1)))) << "a plain input";

    // The zone list finds a zone by the name of the channel it plays.
    zone->SetBGMChannel(source->AudioFeeds().at(1));
    // The match ignores case and accepts part of the name, so "lobby" finds "Lobby music".
    listener->SetAudioZonesFilter(QStringLiteral("lobby"));
    const auto zoneItem = std::dynamic_pointer_cast<GUI::QivViewModelBase>(zone);
    EXPECT_TRUE(listener->AudioZones_Filter()(zoneItem));
    listener->SetAudioZonesFilter(QStringLiteral("foyer"));
    EXPECT_FALSE(listener->AudioZones_Filter()(zoneItem));
    QCoreApplication::processEvents();
}

TEST_F(ZoneBgmTest, ZonesThatPlayNoBgmHaveNoChannelIndex)
{
    const auto backup = add(DeviceTypes::BackupPelkoAmpA);
    // The check applies only if this type has an enabled audio zone; without one there is nothing
    // to test.
    if (const auto zone = firstAudioZone(*backup)) {
        zone->SetBGMChannelIndex(2);
        EXPECT_EQ(zone->BGMChannelIndex(), std::nullopt) << "the owner takes no BGM";
    }

    const auto router = add(DeviceTypes::BrantisRouterA);
    router->SetBGMDeviceID(add(DeviceTypes::BrantisAmpFrame)->ID());
    const auto zone = firstAudioZone(*router);
    ASSERT_TRUE(zone);
    // The index is read back as 3 first, so the later 0 can only come from the change of the
    // router's role.
    zone->SetBGMChannelIndex(3);
    EXPECT_EQ(zone->BGMChannelIndex(), 3);
    auto local = withLocalController(QStringLiteral("10.0.0.1"));
    // Nothing is set on the zone itself. Once its device is the local controller's bus router the
    // index reads 0, unlike the nullopt of a device that takes no BGM.
    local->SetBusRouter(router);
    EXPECT_EQ(zone->BGMChannelIndex(), 0) << "the bus router's zones play the bus";
}

} // namespace
} // namespace DeviceTests
