// A device's CobraNet transmitters and receivers and its Dante modules, as its type shapes them.

#include "config/devices/endpoints/CobranetReceiver.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/DanteReceiver.h"
#include "config/devices/endpoints/DanteTransmitter.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "DeviceFixture.h"
#include "core/types/EnumNames.h"

#include <cstdlib>
#include <functional>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::CobranetReceiver;
using ConfigurationObjects::Devices::CobranetTransmitter;
using ConfigurationObjects::Devices::DanteModule;
using ConfigurationObjects::Devices::DanteReceiver;
using ConfigurationObjects::Devices::DanteTransmitter;
using Types::CobranetReceiverTypes;
using Types::CobranetTransmitterTypes;
using Types::SoundcardTypes;

// Both describe helpers print roles through this one function. The receiver helper passes its role
// in as a transmitter role, so a name there is right only while the two enums use the same values.
QString roleName(CobranetTransmitterTypes role) { return CobranetTransmitter::RoleName(role); }

/// "ID role channels bundle" per transmitter, joined by "; ".
QString describeTransmitters(Device& device)
{
    QStringList parts;
    // Transmitters() is the read that lays the list out, so building the string already triggers
    // what the tests check. Tests that want to touch the list without a new fill-out go through
    // RawTransmitters() instead.
    for (const auto& tx : device.Transmitters())
        parts.append(QStringLiteral("%1 %2 %3 %4").arg(tx->ID()).arg(roleName(tx->Type())).arg(tx->NumberOfChannels()).arg(tx->Bundle()));
    return parts.join(QStringLiteral("; "));
}

// Same "ID role channels bundle" form as for transmitters. The receiver's role is cast by number
// to the transmitter enum to share roleName; a role whose number differs between the enums would
// print under a wrong name. A bundle of 0 in the result means the receiver is tuned to nothing.
QString describeReceivers(Device& device)
{
    QStringList parts;
    for (const auto& rx : device.Receivers())
        parts.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(rx->ID())
                         .arg(roleName(CobranetTransmitterTypes(qint32(rx->Type()))))
                         .arg(rx->NumberOfChannels())
                         .arg(rx->Bundle()));
    return parts.join(QStringLiteral("; "));
}

/// "tx names / rx names" per module, joined by " | ".
QString describeModules(Device& device)
{
    QStringList modules;
    for (const auto& module : device.DanteModules()) {
        // The device hands out interface pointers, while the channel lists are read from the
        // concrete DanteModule. A module of another class prints as "?" and keeps its place, so a
        // mismatch fails the string comparison instead of dereferencing null.
        auto* dante = dynamic_cast<DanteModule*>(module.get());
        if (!dante) {
            modules.append(QStringLiteral("?"));
            continue;
        }
        QStringList tx, rx;
        // Each channel prints as number:name, and an unset name prints as nothing, as in "7:". A
        // module with no transmitters and two receivers gives " / 1:Channel 1,2:Channel 2", so the
        // slash is there even when one side is empty.
        for (const auto& channel : dante->DanteTransmitters())
            tx.append(QStringLiteral("%1:%2").arg(channel->Number()).arg(channel->Name().value_or(QString())));
        for (const auto& channel : dante->DanteReceivers())
            rx.append(QStringLiteral("%1:%2").arg(channel->Number()).arg(channel->Name().value_or(QString())));
        modules.append(tx.join(QLatin1Char(',')) + QStringLiteral(" / ") + rx.join(QLatin1Char(',')));
    }
    return modules.join(QStringLiteral(" | "));
}

// Builds a transmitter as a record would deliver it, without adding it: the caller passes it to
// AddTransmitter. The ID is left as constructed, so a test that depends on certain IDs sets them
// itself. The device's address is taken as owner, so the device has to outlive the result.
std::shared_ptr<CobranetTransmitter> transmitter(Device& device, CobranetTransmitterTypes role, qint32 channels, qint32 bundle)
{
    auto tx = std::make_shared<CobranetTransmitter>(&device);
    tx->SetType(role);
    tx->SetNumberOfChannels(channels);
    tx->SetBundle(bundle);
    return tx;
}

// Puts each test into a CobraNet site with an eight-channel sound card before its body runs. The
// settings live on root, so a test that replaces root loses them and has to set what it needs
// again.
class DeviceChannels : public DeviceFixture {
public:
    DeviceChannels()
    {
        // The layout depends on this flag: with it off, an ordinary amplifier reports no
        // transmitters at all, even when one was added.
        root->Cobranet = true;
        root->Soundcard = SoundcardTypes::CobranetSoundcard8Channel;
    }

    /// A controller sound card of the local system (system number 1).
    std::shared_ptr<Device> addSoundcard()
    {
        auto card = std::make_shared<Device>(root.get());
        card->SetType(DeviceTypes::PCI_1);
        // Owner -1 makes this the controller's card. The same card type owned by a telephone
        // interface gets another layout: one LocalOnly transmitter on the phone's mic number, not
        // four starting at bundle 1981.
        card->SetOwnerDeviceID(-1);
        root->AddDevice(card);
        return card;
    }
};

// Bundles below are on system 1: 1000 + the number. Free bundles start at 1801.
TEST_F(DeviceChannels, TransmitterLayoutOfEachType)
{
    // One case: setUp runs on the added device before its first read, and expected is the complete
    // description, so an extra or missing transmitter fails as well as a wrong value.
    struct Row {
        DeviceTypes type;
        std::function<void(Device&)> setUp;
        const char* expected;
    };
    // An empty std::function would throw when called, so rows without preparation pass this lambda
    // that does nothing.
    const auto noSetUp = [](Device&) {};
    const auto musicSource = [](Device& device) { device.SetIsBGMSource(true); };
    // The monitor test supervising zone 2 takes that input off the network.
    const auto superviseZoneTwo = [](Device& device) {
        // Enabling the entries of zone 2 turns input 2 into "2 Unused 0 0". The inputs after it
        // move up instead of leaving a gap: input 3 gets 1002 and input 4 gets 1003, where they
        // had 1003 and 1004.
        for (const auto& run : device.MonTest()->TestRuns())
            for (const auto& entry : run->SubEntries())
                if (entry->ZoneId() == 2)
                    entry->SetIsEnabled(true);
    };
    // A bundle is read by its range: 1001 upward comes from a mic number (mic 12 gives 1012), 1801
    // upward from the free pool, and 0 means none is assigned. A device's transmitters may mix
    // these, as the M36 music row does with 1001 for the first and 1802 for the second.
    const Row rows[] = {
        {DeviceTypes::AudioOutputA, noSetUp, "1 LocalOnly 1 1801"},
        {DeviceTypes::NetAmpB, noSetUp, "1 LocalOnly 1 1801"},
        {DeviceTypes::TEBRO, noSetUp, "1 BGM 1 1801"},
        {DeviceTypes::GenericCobraNetAudioSource, noSetUp, "1 BGM 8 1801"},
        {DeviceTypes::PelkoAmpA, noSetUp, "1 LocalOnly 0 1801"},
        // Two from a record: the second goes, the first gets a bundle.
        {DeviceTypes::NetAmpA,
         [](Device& device) {
             // Neither given bundle survives: the first transmitter arrives with 0 and is
             // allocated 1801, and the second disappears together with its 1850.
             device.AddTransmitter(transmitter(device, CobranetTransmitterTypes::LocalOnly, 1, 0));
             device.AddTransmitter(transmitter(device, CobranetTransmitterTypes::LocalOnly, 1, 1850));
         },
         "1 LocalOnly 1 1801"},
        // A station's first transmitter carries its mic number (the first free one, 1, when unset),
        // the second its audio input's, which has the next slot.
        {DeviceTypes::TouchStationM61, noSetUp, "1 LocalOnly 1 1001; 2 LocalOnly 1 1002"},
        {DeviceTypes::TouchStationM61, [](Device& device) { device.SetMicNumber(1, 12); }, "1 LocalOnly 1 1012; 2 LocalOnly 1 1001"},
        {DeviceTypes::StationM36Cobranet, musicSource, "1 LocalOnly 1 1001; 2 BGM 1 1802"},
        {DeviceTypes::StationM33, noSetUp, ""},
        {DeviceTypes::StationM19,
         [](Device& device) {
             // Mic number 7 gives bundle 1007. The record's RemoteOnly role and four channels do
             // not last: the type's layout reports one LocalOnly channel.
             device.SetMicNumber(1, 7);
             device.AddTransmitter(transmitter(device, CobranetTransmitterTypes::RemoteOnly, 4, 0));
         },
         "1 LocalOnly 1 1007"},
        // Each input sends on its mic number; a supervised input or a music channel has none.
        {DeviceTypes::DuskoCobranet, noSetUp, "1 LocalOnly 1 1001; 2 LocalOnly 1 1002; 3 LocalOnly 1 1003; 4 LocalOnly 1 1004"},
        {DeviceTypes::DuskoCobranet, superviseZoneTwo, "1 LocalOnly 1 1001; 2 Unused 0 0; 3 LocalOnly 1 1002; 4 LocalOnly 1 1003"},
        {DeviceTypes::DuskoCobranet, musicSource, "1 BGM 1 1801; 2 LocalOnly 1 1001; 3 LocalOnly 1 1002; 4 LocalOnly 1 1003"},
        {DeviceTypes::AudioInputA, noSetUp, "1 LocalOnly 1 1001; 2 LocalOnly 1 1002"},
        {DeviceTypes::AudioInputB, musicSource, "1 BGM 2 1801; 2 LocalOnly 0 0; 3 LocalOnly 0 0; 4 LocalOnly 0 0"},
        // A frame takes the first free frame number, 1: its second transmitter is 1000 + 900 + 1 + 32.
        {DeviceTypes::BrantisAmpFrame, noSetUp, "1 LocalOnly 1 0; 2 LocalOnly 1 1933"},
        // Frame 3's second transmitter: 1000 + 900 + 3 + 32.
        {DeviceTypes::BrantisRouterB, [](Device& device) { device.SetFrameNumber(3); }, "1 LocalOnly 1 0; 2 LocalOnly 1 1935"},
        {DeviceTypes::BrantisZoneOutput,
         [](Device& device) {
             // The role is set before the count because a new music source starts with one
             // channel; the 2 set afterwards is what shows as "BGM 2 1801". The second transmitter
             // keeps its frame bundle, 1000 + 900 + 1 + 32 = 1933.
             device.SetIsBGMSource(true);
             device.SetNumChannels(2);
         },
         "1 BGM 2 1801; 2 LocalOnly 1 1933"},
        // A music source loaded with its third and fourth transmitters as music keeps only the first,
        // which sends the one channel a new music source has.
        {DeviceTypes::CardAmpFrameB,
         [](Device& device) {
             // IDs 1 and 2 arrive as LocalOnly and 3 and 4 as BGM, all without a bundle. The
             // fill-out turns the roles round: 1 becomes the music on 1801, 3 and 4 become
             // LocalOnly and stay on 0.
             device.SetIsBGMSource(true);
             for (qint32 id = 1; id <= 4; ++id) {
                 auto tx = transmitter(device, id >= 3 ? CobranetTransmitterTypes::BGM : CobranetTransmitterTypes::LocalOnly, 1, 0);
                 tx->SetID(id);
                 device.AddTransmitter(tx);
             }
         },
         "1 BGM 1 1801; 2 LocalOnly 1 1933; 3 LocalOnly 1 0; 4 LocalOnly 1 0"},
        {DeviceTypes::AudioBridgeCobranetDante, noSetUp,
         "1 LocalOnly 8 1981; 2 Unused 0 0; 3 Unused 0 0; 4 Unused 0 0; 5 Unused 0 0; 6 Unused 0 0; 7 Unused 0 0; 8 Unused 0 0"},
        // A type without transmitters of its own keeps what it has.
        {DeviceTypes::Barionet50, [](Device& device) { device.AddTransmitter(transmitter(device, CobranetTransmitterTypes::RemoteOnly, 2, 1500)); },
         "1 RemoteOnly 2 1500"},
        // Not a CobraNet type: whatever a record gave goes.
        {DeviceTypes::QivIPSpeaker, [](Device& device) { device.AddTransmitter(transmitter(device, CobranetTransmitterTypes::LocalOnly, 1, 1801)); }, ""},
    };
    for (const auto& row : rows) {
        // Bundles, mic numbers and frame numbers are handed out across the whole site, so each row
        // needs a root of its own. With a shared one the second row would find 1801 taken and its
        // expected string would no longer hold.
        root = TestSupport::FakeMorv::Create();
        root->Cobranet = true;
        auto device = add(row.type);
        // This has to come before the first description, since that read applies the layout from
        // the type, role, mic numbers and records present at that moment.
        row.setUp(*device);
        // Names the type in a failure message. Some types have several rows, so the expected
        // string is needed as well to tell which row failed.
        SCOPED_TRACE(Types::EnumNames::toName(row.type).toStdString());
        EXPECT_EQ(describeTransmitters(*device).toStdString(), std::string(row.expected));
        // The layout is applied once: a second read changes nothing.
        EXPECT_EQ(describeTransmitters(*device).toStdString(), std::string(row.expected));
    }
}

// The amplifier is given a transmitter on purpose: an empty result shows that the read removes
// what a record brought, not merely that nothing was created. The CobraNet-Dante bridge is the
// exception and keeps its eight.
TEST_F(DeviceChannels, NoTransmittersOutsideACobranetSystemButOnTheBridge)
{
    root->Cobranet = false;
    root->Soundcard = SoundcardTypes::DanteSoundcard8Channel;
    auto amplifier = add(DeviceTypes::AudioOutputA);
    amplifier->AddTransmitter(transmitter(*amplifier, CobranetTransmitterTypes::LocalOnly, 1, 1801));
    EXPECT_TRUE(amplifier->Transmitters().isEmpty());
    auto bridge = add(DeviceTypes::AudioBridgeCobranetDante);
    ASSERT_EQ(bridge->Transmitters().size(), 8);
    // The bridge's first transmitter changes its role with the kind of site: RemoteOnly here,
    // LocalOnly in the CobraNet site of the layout table.
    EXPECT_EQ(bridge->Transmitters().at(0)->Type(), CobranetTransmitterTypes::RemoteOnly);
}

TEST_F(DeviceChannels, AudioBridgeHasThirtyTwoOfEachWithTwoBundles)
{
    auto bridge = add(DeviceTypes::AudioBridgeCobranet);
    // Transmitters() returns a reference to the device's own list, so the checks below look at the
    // live objects.
    const auto& tx = bridge->Transmitters();
    ASSERT_EQ(tx.size(), 32);
    for (qsizetype i = 0; i < 32; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(tx.at(i)->ID(), i + 1);
        // The condition covers both comparisons: index 0 and index 16, which are IDs 1 and 17,
        // carry eight channels each, and the other thirty have none.
        EXPECT_EQ(tx.at(i)->NumberOfChannels(), i == 0 || i == 16 ? 8 : 0);
    }
    // The bridge takes its bundles from 1981 upward, the range the controller's sound card also
    // uses, and not from the free ones at 1801. Without a card in the site the two active
    // transmitters get 1981 and 1982.
    EXPECT_EQ(tx.at(0)->Bundle(), 1981);
    EXPECT_EQ(tx.at(16)->Type(), CobranetTransmitterTypes::RemoteOnly);
    EXPECT_EQ(tx.at(16)->Bundle(), 1982);

    const auto& rx = bridge->Receivers();
    ASSERT_EQ(rx.size(), 32);
    for (qsizetype i = 0; i < 32; ++i) {
        SCOPED_TRACE(i + 1);
        // Receivers come in two groups of eight that mirror the two transmitter bundles: IDs 1 to
        // 8 are local, 17 to 24 remote, and the remaining sixteen are unused.
        const auto expected = i < 8 ? CobranetReceiverTypes::LocalOnly : i >= 16 && i < 24 ? CobranetReceiverTypes::RemoteOnly : CobranetReceiverTypes::Unused;
        EXPECT_EQ(rx.at(i)->Type(), expected);
        EXPECT_EQ(rx.at(i)->Bundle(), 0);
    }
    // More from a record stay.
    bridge->AddReceiver(std::make_shared<CobranetReceiver>(bridge.get()));
    // Thirty-two is a minimum here: the read after the addition leaves the extra receiver in
    // place, whereas an amplifier's surplus transmitters are removed.
    EXPECT_EQ(bridge->Receivers().size(), 33);
}

TEST_F(DeviceChannels, ControllerSoundcardLayoutAndTopUp)
{
    // The card's width drives the split. Sixteen channels are spread as 8 + 3 + 3 + 2, and the
    // eight-channel card at the end of this test as 2 + 2 + 2 + 2.
    root->Soundcard = SoundcardTypes::CobranetSoundcard16Channel;
    auto card = addSoundcard();
    EXPECT_EQ(describeTransmitters(*card), "1 RemoteOrLocal 8 1981; 2 LocalOnly 3 1982; 3 LocalOnly 3 1983; 4 LocalOnly 2 1984");
    EXPECT_EQ(card->Receivers().size(), 8);
    EXPECT_EQ(card->Receivers().at(7)->Type(), CobranetReceiverTypes::RemoteOrLocal);

    // Later reads only top the counts up while they do not reach the card's width.
    for (const auto& tx : card->RawTransmitters())
        tx->SetNumberOfChannels(1);
    // Four transmitters with one channel each make 4, which is below 16, so the read raises each
    // one to its share again.
    EXPECT_EQ(describeTransmitters(*card), "1 RemoteOrLocal 8 1981; 2 LocalOnly 3 1982; 3 LocalOnly 3 1983; 4 LocalOnly 2 1984");
    card->RawTransmitters().at(0)->SetNumberOfChannels(4);
    card->RawTransmitters().at(1)->SetNumberOfChannels(4);
    card->RawTransmitters().at(2)->SetNumberOfChannels(4);
    card->RawTransmitters().at(3)->SetNumberOfChannels(4);
    // Four times 4 makes exactly 16, so the read leaves the counts alone although the first is
    // below its usual 8. It is the sum that decides, not the single transmitter.
    EXPECT_EQ(describeTransmitters(*card), "1 RemoteOrLocal 4 1981; 2 LocalOnly 4 1982; 3 LocalOnly 4 1983; 4 LocalOnly 4 1984");

    // The first card was built on the previous root, so the narrow case needs a new card as well
    // as a new root. The flags the fixture's constructor set have to be repeated too.
    root = TestSupport::FakeMorv::Create();
    root->Cobranet = true;
    root->Soundcard = SoundcardTypes::CobranetSoundcard8Channel;
    auto narrow = addSoundcard();
    EXPECT_EQ(describeTransmitters(*narrow), "1 RemoteOrLocal 2 1981; 2 LocalOnly 2 1982; 3 LocalOnly 2 1983; 4 LocalOnly 2 1984");
}

TEST_F(DeviceChannels, ControllerCardsCarryTheInternalMusicAndSplitTheirReceivers)
{
    withLocalController(QStringLiteral("10.0.0.1"));
    auto first = addSoundcard();
    auto second = addSoundcard();
    auto internal = std::make_shared<Device>(root.get());
    internal->SetType(DeviceTypes::InternalAudioDevice);
    // Owner -1 marks this device as the controller's own, like the cards. It has to be in the site
    // before the output refers to it by ID further down.
    internal->SetOwnerDeviceID(-1);
    internal->SetIsBGMSource(true);
    root->AddDevice(internal);
    auto output = add(DeviceTypes::AudioOutputA);
    output->SetBGMDeviceID(internal->ID());
    // The music channel is set through the IAudioZone interface, while Zones() hands out a more
    // general pointer, hence the cast and the check that it succeeded.
    auto* zone = dynamic_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone*>(output->Zones().at(0).get());
    ASSERT_NE(zone, nullptr);
    // Only the first zone picks a music channel. That is why receiver 3, the first zone's music
    // receiver, gets bundle 1982 and receiver 4, the second zone's, stays on 0.
    zone->SetBGMChannelIndex(1);

    // A zone listens to the controller's own music: the controller card sends it on its second bundle.
    EXPECT_EQ(describeTransmitters(*first), "1 RemoteOrLocal 2 1981; 2 BGM 2 1982; 3 LocalOnly 2 1983; 4 LocalOnly 2 1984");
    EXPECT_EQ(describeReceivers(*output), "1 LocalOnly 1 0; 2 LocalOnly 1 0; 3 BGM 1 1982; 4 BGM 1 0");

    // With two cards the first receives locally and the second remotely.
    first->Receivers().at(0)->SetType(CobranetReceiverTypes::RemoteOnly);
    // The role written a line earlier is put back by the read: a card's active receivers follow
    // its place among the cards. Setting one to Unused on the second card does survive, as the
    // last check shows.
    EXPECT_EQ(first->Receivers().at(0)->Type(), CobranetReceiverTypes::LocalOnly);
    second->Receivers().at(1)->SetType(CobranetReceiverTypes::Unused);
    const auto& rx = second->Receivers();
    EXPECT_EQ(rx.at(0)->Type(), CobranetReceiverTypes::RemoteOnly);
    EXPECT_EQ(rx.at(1)->Type(), CobranetReceiverTypes::Unused);
}

TEST_F(DeviceChannels, TelephoneInterfaceShowsItsSoundcardsChannels)
{
    auto phone = add(DeviceTypes::TelephoneInterface);
    // Mic number 40 becomes bundle 1040 on the card's first transmitter, which shows that an owned
    // card takes its number from the phone and not from the range starting at 1981.
    phone->SetMicNumber(1, 40);
    auto card = std::make_shared<Device>(root.get());
    card->SetType(DeviceTypes::PCI_1);
    card->SetOwnerDeviceID(phone->ID());
    root->AddDevice(card);

    // The addresses are compared, not the contents: phone and card hand out the very same list, so
    // a change made through one is seen through the other.
    EXPECT_EQ(&phone->Transmitters(), &card->Transmitters());
    EXPECT_EQ(&phone->Receivers(), &card->Receivers());
    EXPECT_EQ(describeTransmitters(*phone), "1 LocalOnly 8 1040; 2 Unused 0 0; 3 Unused 0 0; 4 Unused 0 0");
    EXPECT_EQ(card->Receivers().at(0)->Type(), CobranetReceiverTypes::LocalOnly);
}

// A music source's listeners are tuned to its bundle: a new fill-out must not move it.
TEST_F(DeviceChannels, DuskoMusicSourceKeepsItsBundle)
{
    // The first read fixes bundle 1801 for the music. Another device then allocates a bundle of
    // its own, so the later fill-out runs in a site where the free range has moved on.
    auto dusko = add(DeviceTypes::DuskoCobranet);
    dusko->SetIsBGMSource(true);
    ASSERT_EQ(dusko->Transmitters().at(0)->Bundle(), 1801);
    add(DeviceTypes::AudioOutputA)->Transmitters();

    dusko->SetNumChannels(2);
    // The second input now carries music too; the other two keep the mic numbers they had.
    EXPECT_EQ(describeTransmitters(*dusko), "1 BGM 2 1801; 2 Unused 0 0; 3 LocalOnly 1 1002; 4 LocalOnly 1 1003");
    // One that has none yet takes a free one.
    dusko->RawTransmitters().at(0)->SetBundle(0);
    // Changing the channel count makes the next read fill out again. The bundle was cleared just
    // before, so a free one is taken, and that is 1801 once more because this device has given it
    // up.
    dusko->SetNumChannels(1);
    EXPECT_EQ(dusko->Transmitters().at(0)->Bundle(), 1801);
}

// Frame number and music role are inputs of the layout, so changing either after a read has to
// show in the next one. Frame 2 moves the second transmitter from 1933 to 1000 + 900 + 2 + 32 =
// 1934, and the music role changes only the first transmitter.
TEST_F(DeviceChannels, FillOutStartsAgainWhenALayoutInputChanges)
{
    auto frame = add(DeviceTypes::BrantisAmpFrame);
    EXPECT_EQ(describeTransmitters(*frame), "1 LocalOnly 1 0; 2 LocalOnly 1 1933");
    frame->SetFrameNumber(2);
    EXPECT_EQ(describeTransmitters(*frame), "1 LocalOnly 1 0; 2 LocalOnly 1 1934");
    frame->SetIsBGMSource(true);
    EXPECT_EQ(describeTransmitters(*frame), "1 BGM 1 1801; 2 LocalOnly 1 1934");
    // A type change alone keeps the layout.
    frame->SetType(DeviceTypes::BrantisRouterA);
    EXPECT_EQ(describeTransmitters(*frame), "1 BGM 1 1801; 2 LocalOnly 1 1934");
}

TEST_F(DeviceChannels, WholeSiteGetsConsecutiveBundlesAndZoneBlocks)
{
    auto local = withLocalController(QStringLiteral("10.0.0.1"));
    // The system number gives the thousands of a bundle: what would be 1981 and 1801 in system 1
    // becomes 2981 and 2801 here. It is set before any transmitter is read.
    local->SetSystemNumber(2);
    auto card = addSoundcard();
    auto first = add(DeviceTypes::AudioOutputA);
    auto second = add(DeviceTypes::NetAmpA);
    auto source = add(DeviceTypes::TEBRO);
    auto bridgeA = add(DeviceTypes::AudioBridgeCobranet);
    auto bridgeB = add(DeviceTypes::AudioBridgeCobranet);

    EXPECT_EQ(describeTransmitters(*card), "1 RemoteOrLocal 2 2981; 2 LocalOnly 2 2982; 3 LocalOnly 2 2983; 4 LocalOnly 2 2984");
    // These three devices share one run of free bundles, 2801 to 2803. They are read in the order
    // they were added, so the numbers follow that order.
    EXPECT_EQ(first->Transmitters().at(0)->Bundle(), 2801);
    EXPECT_EQ(second->Transmitters().at(0)->Bundle(), 2802);
    EXPECT_EQ(source->Transmitters().at(0)->Bundle(), 2803);
    // The bridges count on after the sound card's four bundles, two each in ID order.
    EXPECT_EQ(bridgeA->Transmitters().at(0)->Bundle(), 2985);
    EXPECT_EQ(bridgeA->Transmitters().at(16)->Bundle(), 2986);
    EXPECT_EQ(bridgeB->Transmitters().at(0)->Bundle(), 2987);
    EXPECT_EQ(bridgeB->Transmitters().at(16)->Bundle(), 2988);
    // Their zones take adjacent free blocks.
    const auto firstStart = first->Start();
    const auto secondStart = second->Start();
    // Start() is optional, and both values are dereferenced below, so the test stops here when
    // either zone block was not allocated.
    ASSERT_TRUE(firstStart && secondStart);
    // The absolute value allows either device to hold the lower block. A distance equal to the
    // zone count means that the blocks touch without overlapping.
    EXPECT_EQ(std::abs(*secondStart - *firstStart), first->MaxZones());
}

TEST_F(DeviceChannels, ReceiverLayoutOfEachType)
{
    struct Row {
        DeviceTypes type;
        const char* expected;
    };
    // Types with music receivers list the local ones first and the music ones after them, one of
    // each per zone: four zones on PelkoAmpA give IDs 1 to 4 and 5 to 8.
    const Row rows[] = {
        {DeviceTypes::AudioBridgeCobranetDante,
         "1 LocalOnly 1 0; 2 LocalOnly 1 0; 3 LocalOnly 1 0; 4 LocalOnly 1 0; 5 LocalOnly 1 0; 6 LocalOnly 1 0; 7 LocalOnly 1 0; 8 LocalOnly 1 0"},
        {DeviceTypes::DuskoCobranet, "1 LocalOnly 1 0; 2 LocalOnly 1 0; 3 LocalOnly 1 0; 4 LocalOnly 1 0"},
        {DeviceTypes::PelkoAmpA,
         "1 LocalOnly 1 0; 2 LocalOnly 1 0; 3 LocalOnly 1 0; 4 LocalOnly 1 0; 5 BGM 1 0; 6 BGM 1 0; 7 BGM 1 0; 8 BGM 1 0"},
        {DeviceTypes::CardAmpFrameB,
         "1 LocalOnly 1 0; 2 LocalOnly 1 0; 3 LocalOnly 1 0; 4 LocalOnly 1 0; 5 LocalOnly 1 0; 6 LocalOnly 1 0; 7 LocalOnly 1 0; 8 LocalOnly 1 0"},
        {DeviceTypes::Glimsy, ""},
        {DeviceTypes::QivIPSpeaker, ""},
    };
    // Unlike the transmitter table, the rows can share one root: without a music source every
    // expected bundle is 0, so nothing allocated for one device affects the next.
    for (const auto& row : rows) {
        auto device = add(row.type);
        SCOPED_TRACE(Types::EnumNames::toName(row.type).toStdString());
        EXPECT_EQ(describeReceivers(*device), QString::fromLatin1(row.expected));
        // The second read must find the layout complete and add no further receivers.
        EXPECT_EQ(describeReceivers(*device), QString::fromLatin1(row.expected));
    }
}

TEST_F(DeviceChannels, ListenersReceiveTheSourcesMusicBundle)
{
    auto source = add(DeviceTypes::TEBRO);
    ASSERT_EQ(source->Transmitters().at(0)->Bundle(), 1801);

    auto output = add(DeviceTypes::AudioOutputA);
    output->SetBGMDeviceID(source->ID());
    auto zones = output->Zones();
    ASSERT_FALSE(zones.isEmpty());
    auto* zone = dynamic_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone*>(zones.at(0).get());
    ASSERT_NE(zone, nullptr);
    // A zone that does not take the music leaves its receiver without a bundle.
    EXPECT_EQ(describeReceivers(*output), "1 LocalOnly 1 0; 2 LocalOnly 1 0; 3 BGM 1 0; 4 BGM 1 0");
    // Naming the source was not enough. Choosing a channel in the zone tunes that zone's music
    // receiver, ID 3, to 1801, while ID 4 stays on 0 because the second zone chose none.
    zone->SetBGMChannelIndex(1);
    EXPECT_EQ(describeReceivers(*output), "1 LocalOnly 1 0; 2 LocalOnly 1 0; 3 BGM 1 1801; 4 BGM 1 0");

    // A frame's music receiver takes as many channels as its source sends.
    auto music = add(DeviceTypes::GenericCobraNetAudioSource);
    music->SetNumChannels(2);
    const qint32 musicBundle = music->Transmitters().at(0)->Bundle();
    // Without this check a source that got no bundle would let the comparison with the frame's
    // receiver pass on 0 equal to 0.
    ASSERT_NE(musicBundle, 0);
    auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetBGMDeviceID(music->ID());
    const auto& rx = frame->Receivers();
    // Sixteen receivers exist in all: fourteen local ones, the music at index 15, and one more
    // that is not local, because the music's two channels use up the room of two receivers.
    ASSERT_EQ(rx.size(), 16);
    EXPECT_EQ(rx.at(15)->Type(), CobranetReceiverTypes::BGM);
    EXPECT_EQ(rx.at(15)->Bundle(), musicBundle);
    EXPECT_EQ(rx.at(15)->NumberOfChannels(), 2);
    // The music takes two of the sixteen channels: fourteen local receivers fill the rest.
    qint32 local = 0;
    for (const auto& receiver : rx)
        local += receiver->Type() == CobranetReceiverTypes::LocalOnly ? 1 : 0;
    EXPECT_EQ(local, 14);

    // Any other listener gets one stereo music receiver.
    auto speaker = add(DeviceTypes::YAVIK);
    speaker->SetBGMDeviceID(source->ID());
    // This receiver is created with two channels although the source sends one, and its bundle is
    // 0 even though the source is on 1801.
    EXPECT_EQ(describeReceivers(*speaker), "1 BGM 2 0");
}

TEST_F(DeviceChannels, NoReceiversOutsideACobranetSystemOnAnyRead)
{
    root->Cobranet = false;
    root->Soundcard = SoundcardTypes::DanteSoundcard8Channel;
    auto glimsy = add(DeviceTypes::Glimsy);
    // Naming a music device is what gives a listener its receiver in a CobraNet site. Set here, it
    // shows that the site's kind overrules it on each of the three reads.
    glimsy->SetBGMDeviceID(42);
    // Reads used to alternate between making a receiver and dropping it.
    for (int read = 0; read < 3; ++read)
        EXPECT_TRUE(glimsy->Receivers().isEmpty()) << read;
    EXPECT_EQ(add(DeviceTypes::AudioBridgeCobranetDante)->Receivers().at(0)->Type(), CobranetReceiverTypes::RemoteOnly);
}

TEST_F(DeviceChannels, NextChannelIDsAndMonitorBundle)
{
    EXPECT_EQ(add(DeviceTypes::StationM33)->NextTransmitterID(), 1);
    auto amplifier = add(DeviceTypes::NetAmpA);
    // Asking for the next ID counts the layout the type needs, even though the receivers were not
    // read before: two zones with a local and a music receiver each make four, so 5 is next.
    EXPECT_EQ(amplifier->NextReceiverID(), 5) << "after the four receivers its two zones need";
    EXPECT_EQ(amplifier->MonitorBundle(), 1801);

    auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetFrameNumber(1);
    EXPECT_EQ(frame->MonitorBundle(), 1933);
    frame->SetIsBGMSource(true);
    // The monitor bundle of a frame is its second transmitter's, 1000 + 900 + 1 + 32. Turning the
    // first transmitter into music therefore does not move it.
    EXPECT_EQ(frame->MonitorBundle(), 1933);

    auto cardFrame = add(DeviceTypes::CardAmpFrameB);
    EXPECT_EQ(cardFrame->NextTransmitterID(), 5) << "after the four transmitters its type needs";
    cardFrame->SetFrameNumber(4);
    EXPECT_EQ(cardFrame->MonitorBundle(), 1936);
    // A source that sends nothing but music has no monitor bundle, and that is reported as an
    // empty optional, not as 0.
    EXPECT_EQ(add(DeviceTypes::TEBRO)->MonitorBundle(), std::nullopt);
}

// Puts the site on a Dante sound card, the condition under which ordinary devices have Dante
// modules, and offers a builder for modules as a record would bring them.
class DeviceDanteModules : public DeviceFixture {
public:
    DeviceDanteModules() { root->Soundcard = SoundcardTypes::DanteSoundcard16Channel; }

    // Builds a module with one channel per given name and returns it unattached; the test adds it
    // to the device. An empty list leaves that side without channels.
    static std::shared_ptr<DanteModule> module(Device& owner, const QStringList& tx, const QStringList& rx)
    {
        auto made = std::make_shared<DanteModule>(&owner);
        for (qsizetype i = 0; i < tx.size(); ++i) {
            auto channel = std::make_shared<DanteTransmitter>(made.get());
            // Numbering from 7 instead of 1 makes it visible whether a channel was kept or
            // rewritten: a result of "7:Left" is the given channel, "1:Monitor" a renumbered one.
            channel->SetNumber(qint32(i + 7));
            channel->SetName(tx.at(i));
            made->AddDanteTransmitter(channel);
        }
        for (qsizetype i = 0; i < rx.size(); ++i) {
            auto channel = std::make_shared<DanteReceiver>(made.get());
            channel->SetNumber(qint32(i + 7));
            channel->SetName(rx.at(i));
            made->AddDanteReceiver(channel);
        }
        return made;
    }
};

TEST_F(DeviceDanteModules, FittedToTheTypesDefinitions)
{
    using List = QStringList;
    // Nothing was added here, so the modules come from the type's definition alone.
    EXPECT_EQ(describeModules(*add(DeviceTypes::NetAmpADante)), " / 1:Channel 1,2:Channel 2");
    EXPECT_EQ(describeModules(*add(DeviceTypes::NomraPttStation)), "1:Mic / ");

    // Exact definitions rename and trim.
    auto amplifier = add(DeviceTypes::PelkoAmpB);
    const auto given = module(*amplifier, List{"Out", "Extra"}, List{"A"});
    amplifier->AddDanteModule(given);
    // The modules are cached by property name. Dropping the cache makes the next read fit the
    // module just added to the type's definition.
    amplifier->InvalidateCache(QStringLiteral("DanteModules"));
    // Traced from the given module: "Out" becomes channel 1 "Monitor", "Extra" is dropped, "A"
    // becomes "AmpIn1", and "AmpIn2" is added. The second module is missing from the record and is
    // created whole.
    EXPECT_EQ(describeModules(*amplifier), "1:Monitor / 1:AmpIn1,2:AmpIn2 |  / 1:AmpIn3,2:AmpIn4");
    // Fitting edits the given module in place, so a pointer held to it stays the device's first
    // module.
    EXPECT_EQ(amplifier->DanteModules().at(0), given);

    // Minimum definitions only add: the operator's names and extra channels stay.
    auto speaker = add(DeviceTypes::WEMBO);
    speaker->AddDanteModule(module(*speaker, List{}, List{"Left"}));
    speaker->InvalidateCache(QStringLiteral("DanteModules"));
    // The given channel keeps number 7 and its name. One channel is missing, and the added one is
    // numbered by its position, 2, not counted on from 7.
    EXPECT_EQ(describeModules(*speaker), " / 7:Left,2:Ch2");

    // A generic device has exactly one module, channels as the operator set them.
    auto generic = add(DeviceTypes::GenericDanteDevice);
    generic->AddDanteModule(module(*generic, List{"T"}, List{}));
    generic->AddDanteModule(module(*generic, List{}, List{}));
    generic->InvalidateCache(QStringLiteral("DanteModules"));
    EXPECT_EQ(describeModules(*generic), "7:T / ");

    auto switcher = add(DeviceTypes::TovekSwitcher);
    switcher->AddDanteModule(module(*switcher, List{"T"}, List{}));
    // This type has no Dante modules, so the added one is gone on the read.
    EXPECT_TRUE(switcher->DanteModules().isEmpty());
}

TEST_F(DeviceDanteModules, CachedUntilDroppedAndRefittedOnTypeChange)
{
    auto device = add(DeviceTypes::NetAmpBDante);
    ASSERT_EQ(device->DanteModules().size(), 1);
    auto* module = dynamic_cast<DanteModule*>(device->DanteModules().at(0).get());
    ASSERT_NE(module, nullptr);
    // The rename goes through the object the device handed out, and the next read still shows it:
    // the cached module is returned, not a newly built one.
    module->DanteReceivers().at(0)->SetName(QStringLiteral("Renamed"));
    EXPECT_EQ(describeModules(*device), " / 1:Renamed");

    // A device re-typed after its first read used to keep the old type's modules.
    device->SetType(DeviceTypes::AudioBridgeDante);
    // The new type's definition applies without an explicit InvalidateCache. The raw module
    // pointer taken earlier is not used past the type change, because the old modules may be gone
    // by then.
    EXPECT_EQ(device->DanteModules().size(), 2);
    EXPECT_EQ(dynamic_cast<DanteModule*>(device->DanteModules().at(1).get())->DanteReceivers().size(), 16);
}

TEST_F(DeviceDanteModules, NoneOutsideADanteSystemButOnTheBridge)
{
    root->Soundcard = SoundcardTypes::CobranetSoundcard8Channel;
    root->Cobranet = true;
    auto amplifier = add(DeviceTypes::PelkoAmpB);
    // Read twice, so that a list created by one read and dropped by the next would be noticed.
    for (int read = 0; read < 2; ++read)
        EXPECT_TRUE(amplifier->DanteModules().isEmpty()) << read;
    EXPECT_EQ(add(DeviceTypes::AudioBridgeCobranetDante)->DanteModules().size(), 2);
}

} // namespace
} // namespace DeviceTests
