// The check a device passes before a save: each rule's exact message and the members it names, the
// neighbours that pass it, the limits the messages state, bundles that ran out, and a rule that
// fails by fault.

#include "DeviceFixture.h"
#include "config/devices/DeviceValidation.h"
#include "config/devices/endpoints/SipExtension.h"
#include "strings/ApplicationStrings.h"

#include <functional>
#include <stdexcept>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::DeviceValidation;
using ConfigurationObjects::Devices::SipExtension;
using Types::IntercomButtonActionType;
using Types::SipConfigurationModes;
using Types::SoundcardTypes;

// Runs devices through ValidateDevice and compares the first failure's message and member names
// with the expected ones. The main test walks a table of small arrangements, with a fresh system
// per row; the helpers here build the pieces that several rows need. Because just one failure
// comes back, an arrangement has to satisfy the rules that answer before the one it is about.
// Separate tests cover what a table row cannot show: changes between two checks, other languages,
// and a rule that throws.
class DeviceValidationTest : public DeviceFixture {
public:
    // The expected messages are fixed texts, so the language must not depend on the machine. It is
    // set through static calls and outlives the fixture, which is why the destructor has to reset
    // it for the tests that follow.
    DeviceValidationTest() { Types::ApplicationStrings::SetCulture(QString()); }
    ~DeviceValidationTest() override { Types::ApplicationStrings::ResetCulture(); }

    /// A device of `type` with an address of its own (10.0.0.n, n counting up).
    std::shared_ptr<Device> addAt(DeviceTypes type)
    {
        auto device = add(type);
        // Counts up before use, so the first address is 10.0.0.1. Distinct addresses keep the
        // duplicate address rule from answering in place of the rule under test.
        device->SetIP(QStringLiteral("10.0.0.%1").arg(++m_lastAddress));
        return device;
    }

    /// The message of the first failure and the members it names; "" when the device passes.
    static std::pair<QString, QStringList> outcome(Device& device)
    {
        // The rules stop at the first failure, so this is a single message and not a list. A
        // device that passes gives a result that tests false, and its message must not be read.
        const auto result = device.ValidateDevice();
        return result ? std::pair(result->ErrorMessage(), result->MemberNames()) : std::pair(QString(), QStringList());
    }

    /// An extension of `phone` with its number, allowed to call out or not.
    std::shared_ptr<SipExtension> extension(Device& phone, quint64 number, bool outgoing, bool isLocal = false)
    {
        // The second argument is fixed at false here. A row that needs it true, as for the
        // system's own extension 444, builds its SipExtension directly.
        auto made = std::make_shared<SipExtension>(&phone, false, isLocal);
        made->SetExtension(number);
        made->SetAllowOutgoingCalls(outgoing);
        phone.AddSipExtension(made);
        return made;
    }

    /// An intercom group whose first button dials `numbers`.
    std::shared_ptr<Device> dialingGroup(const QString& numbers)
    {
        // The group gets an address so that its buttons can be what fails. It must come with at
        // least one button action, as at(0) does not accept an empty list.
        auto group = addAt(DeviceTypes::IPEndpointGroup);
        auto& button = *group->ButtonActions().at(0);
        button.SetActionType(IntercomButtonActionType::DialNumber);
        button.SetNumbersToDial(numbers);
        return group;
    }

    /// An audio relay whose first input has phantom power on at `level`.
    std::shared_ptr<Device> relayWithInputLevel(qint32 level)
    {
        auto relay = addAt(DeviceTypes::AudioIoRelay);
        // The feed is found by its DeviceIndex and not by its position, so the order of the list
        // does not matter. If no feed had index 1, the relay would be returned unchanged.
        for (const auto& feed : relay->AudioFeeds()) {
            if (feed->DeviceIndex() == 1) {
                feed->InputLevel()->SetCurrentValue(level);
                feed->SetEnablePhantomPower(true);
            }
        }
        return relay;
    }

private:
    int m_lastAddress = 0;
};

// Arrange builds what the row needs and returns the one device to check, which need not be the
// first or the last one created. Members left out means that the failure is expected to name none.
struct RuleCase {
    const char* Name;
    // The arrangement works through a reference to the fixture, so the helpers and the root it
    // uses have to be public. It must also take the root from that reference when it runs, since
    // the system is replaced just before.
    std::function<std::shared_ptr<Device>(DeviceValidationTest&)> Arrange;
    /// Empty: the device passes every rule.
    QString Message;
    QStringList Members = {};
};

TEST_F(DeviceValidationTest, EachRuleAnswersItsMessageAndMembers)
{
    const QStringList ip{"IP"};
    const QStringList buttons{"ButtonActions"};
    const std::vector<RuleCase> cases{
        {"a station without an address", [](auto& t) { return t.add(DeviceTypes::StationM33); }, "Must provide an IP address"},
        {"a station with one", [](auto& t) { return t.addAt(DeviceTypes::StationM33); }, ""},
        {"a new LIR has its poll rate",
         [](auto& t) {
             // Checked while the row is being arranged. The rate of 30 comes from the new device
             // itself, and with it the device passes.
             auto lir = t.addAt(DeviceTypes::LIR);
             EXPECT_EQ(lir->PollRate(), 30);
             return lir;
         },
         ""},
        {"a second external gateway",
         [](auto& t) {
             // Neither device has an address, yet the answer is about their number: the one
             // returned finds another of its type in the system.
             t.add(DeviceTypes::ExtM920);
             return t.add(DeviceTypes::ExtM920);
         },
         "There can only be one External M920 Device defined per system."},
        {"a NetAmpA at its two zones", [](auto& t) { return t.addAt(DeviceTypes::NetAmpA); }, ""},
        {"a PelkoAmpA at its four zones", [](auto& t) { return t.addAt(DeviceTypes::PelkoAmpA); }, ""},
        {"a touch station without its CobraNet address", [](auto& t) { return t.addAt(DeviceTypes::TouchStationM61); },
         "Must provide a CobraNet IP Address", {"CobraNetIP"}},
        {"a bridge with only a local backup",
         [](auto& t) {
             auto bridge = t.add(DeviceTypes::AudioBridgeCobranet);
             // Giving one backup address makes the other one required. The general address message
             // is used, so the member name is what tells the user which field is empty.
             bridge->SetBackupLocalCobraNetIP(QStringLiteral("10.1.0.2"));
             return bridge;
         },
         "Must provide an IP address", {"BackupGlobalCobraNetIP"}},
        {"a Dante bridge without modules", [](auto& t) { return t.add(DeviceTypes::AudioBridgeDante); },
         "Must provide at least one Dante module name", {"DanteModules"}},
        {"a group mixing an IP speaker and a CobraNet speaker",
         [](auto& t) {
             auto group = t.addAt(DeviceTypes::CobraNetGroup);
             // Members join a group by carrying its ID as owner. One IP type and one CobraNet type
             // are enough to make the mix, and the group is the device that reports it.
             t.add(DeviceTypes::QivIPSpeaker)->SetOwnerDeviceID(group->ID());
             t.add(DeviceTypes::TEBRO)->SetOwnerDeviceID(group->ID());
             return group;
         },
         "Cannot have CobraNet and RTP devices on the same Broadcast Group.  Please remove either Cobranet or RTP devices."},
        {"a group member without a node ID",
         [](auto& t) {
             auto group = t.addAt(DeviceTypes::CobraNetGroup);
             auto speaker = t.add(DeviceTypes::TEBRO);
             speaker->SetOwnerDeviceID(group->ID());
             // Node ID 0 counts as none. Here the member is checked, not the group that owns it.
             speaker->SetNodeID(0);
             return speaker;
         },
         "Device wasn't given a Node ID, try deleting it and readding it."},
        {"a telephone interface with an unnumbered extension",
         [](auto& t) {
             auto phone = t.addAt(DeviceTypes::TelephoneInterface);
             // An extension made without a number. Its failure surfaces on the phone that holds
             // it, with "SIP Extension : " put in front.
             phone->AddSipExtension(std::make_shared<SipExtension>(phone.get()));
             return phone;
         },
         "SIP Extension : Must define Extension"},
        // Dial-number buttons of intercom groups.
        {"a button without numbers", [](auto& t) { return t.dialingGroup(QString()); }, "Must provide Number to Dial", buttons},
        {"a star inside the system",
         [](auto& t) { return t.dialingGroup(QStringLiteral("12*")); },
         "Numbers cannot include a star (*) when system is in \"Internal Only\" mode", buttons},
        {"a star outside it, with nobody to call out",
         [](auto& t) {
             // The same "12*" that the row before refuses for its star now gets past that rule. It
             // then fails because no extension may call out.
             t.root->Sip->Mode = SipConfigurationModes::ExternalViaExtensions;
             return t.dialingGroup(QStringLiteral("12*"));
         },
         "Cannot configure for Dialout.  No extensions have been configured to Allow Outgoing Calls. Please resolve.", buttons},
        {"dialling a direct extension of the telephone interface",
         [](auto& t) {
             auto phone = t.addAt(DeviceTypes::TelephoneInterface);
             // Extension 300 may call out, so the rule about outgoing calls is satisfied and the
             // dialled number itself is what fails. It stands second in "12,300", which shows that
             // the list is split and the later entries are looked at too.
             t.extension(*phone, 300, true);
             return t.dialingGroup(QStringLiteral("12,300"));
         },
         "Button Action cannot dial direct or prompting extensions", buttons},
        {"dialling one of the system's extensions",
         [](auto& t) {
             auto phone = t.addAt(DeviceTypes::TelephoneInterface);
             // The local extension 301 takes care of the outgoing calls. Number 444 is kept in the
             // system's store and not on the phone, so both places must be searched, and "444|12"
             // shows that a bar separates numbers as a comma does.
             t.extension(*phone, 301, true, true);
             auto direct = std::make_shared<SipExtension>(phone.get(), true, false);
             direct->SetExtension(444);
             t.root->Sip->ExtensionStore.append(direct);
             return t.dialingGroup(QStringLiteral("444|12"));
         },
         "Button Action cannot dial direct or prompting extensions", buttons},
        {"dialling out through a local extension",
         [](auto& t) {
             auto phone = t.addAt(DeviceTypes::TelephoneInterface);
             // A local extension may itself be dialled, unlike the direct 300 above, so "301,12"
             // passes.
             t.extension(*phone, 301, true, true);
             return t.dialingGroup(QStringLiteral("301,12"));
         },
         ""},
        {"a relay input whose phantom power the level suppresses", [](auto& t) { return t.relayWithInputLevel(0); },
         "Phantom power suppressed due to high level", {"AudioFeeds"}},
        {"a relay input below the level limit", [](auto& t) { return t.relayWithInputLevel(-4); }, ""},
        // Frame numbers and handles.
        {"frame number 0",
         [](auto& t) {
             auto frame = t.addAt(DeviceTypes::BrantisAmpFrame);
             // The numbers 0, 65 and 64 mark the edges of the range: the first two are just
             // outside, and 64 itself is allowed.
             frame->SetFrameNumber(0);
             return frame;
         },
         "Bad Frame Number.  Must be between 1 and 64."},
        {"frame number 65",
         [](auto& t) {
             auto frame = t.addAt(DeviceTypes::BrantisAmpFrame);
             frame->SetFrameNumber(65);
             return frame;
         },
         "Bad Frame Number.  Must be between 1 and 64."},
        {"frame number 64",
         [](auto& t) {
             auto frame = t.addAt(DeviceTypes::BrantisAmpFrame);
             frame->SetFrameNumber(64);
             return frame;
         },
         ""},
        {"two frames with one number",
         [](auto& t) {
             // The addresses differ, so the shared frame number 3 alone makes the two handles
             // equal.
             t.addAt(DeviceTypes::BrantisAmpFrame)->SetFrameNumber(3);
             auto second = t.addAt(DeviceTypes::BrantisAmpFrame);
             second->SetFrameNumber(3);
             return second;
         },
         "This frame shares a device handle with another device.  Please change the frame number."},
        {"two devices with one room number",
         [](auto& t) {
             // The room number of the message is the device's access code.
             t.add(DeviceTypes::QivIPSpeaker)->SetAccessCode(12);
             auto second = t.add(DeviceTypes::QivIPSpeaker);
             second->SetAccessCode(12);
             return second;
         },
         "Room number must be unique"},
        {"room number 0 is no room number",
         [](auto& t) {
             // Zero means that no room number was given, so any number of speakers may have it
             // without being duplicates.
             t.add(DeviceTypes::QivIPSpeaker)->SetAccessCode(0);
             auto second = t.add(DeviceTypes::QivIPSpeaker);
             second->SetAccessCode(0);
             return second;
         },
         ""},
        // Mic numbers.
        {"mic number 241 under 32 groups",
         [](auto& t) {
             auto station = t.add(DeviceTypes::StationM19);
             // The first number past 240. The message repeats the refused number as well as the
             // limit.
             station->SetMicNumber(241);
             return station;
         },
         "Bad mic number. (241) Mic numbers must be less than or equal to 240."},
        {"mic number 241 under 16 groups",
         [](auto& t) {
             // The limit follows the system's numbering scheme, so the number refused in the row
             // before is accepted here.
             t.root->Numbering = Types::CalderixNumberingScheme::sm16Group;
             auto station = t.add(DeviceTypes::StationM19);
             station->SetMicNumber(241);
             return station;
         },
         ""},
        {"a telephone interface past the station limit",
         [](auto& t) {
             auto phone = t.addAt(DeviceTypes::TelephoneInterface);
             // Well past 240 and still accepted, because the limit applies to mic stations and not
             // to telephone interfaces.
             phone->SetMicNumber(300);
             return phone;
         },
         ""},
        {"a mic number another device holds",
         [](auto& t) {
             auto first = t.add(DeviceTypes::StationM19);
             first->SetMicNumber(17);
             // The message names the other holder of the number, so that one needs a description
             // the test can expect.
             first->SetDescription(QStringLiteral("Lobby"));
             auto second = t.add(DeviceTypes::StationM19);
             second->SetMicNumber(17);
             return second;
         },
         "Duplicate Mic # (17) with device: Lobby"},
        // Addresses.
        {"an address another device has",
         [](auto& t) {
             auto first = t.addAt(DeviceTypes::NetAmpA);
             first->SetDescription(QStringLiteral("Hall amp"));
             auto second = t.add(DeviceTypes::NetAmpA);
             // The address is copied from the first device. A fixed one could drift apart from the
             // counter in addAt.
             second->SetIP(first->IP());
             return second;
         },
         "IP address is duplicate of device: Hall amp.  Please change the IP address.", ip},
        {"no address is nobody's duplicate",
         [](auto& t) {
             // Two devices without an address have the same empty setting, but that must not count
             // as sharing one. This type can also pass without any address.
             t.add(DeviceTypes::InternalAudioDevice);
             return t.add(DeviceTypes::InternalAudioDevice);
         },
         ""},
        {"an invalid MAC address",
         [](auto& t) {
             auto amp = t.addAt(DeviceTypes::NetAmpA);
             // Three pairs of digits where a MAC address has six.
             amp->SetMACAddress(QStringLiteral("00:11:22"));
             return amp;
         },
         "MAC Address is invalid", {"MACAddress"}},
        {"a MAC address another device has",
         [](auto& t) {
             auto first = t.addAt(DeviceTypes::NetAmpA);
             first->SetDescription(QStringLiteral("Hall amp"));
             first->SetMACAddress(QStringLiteral("00:1a:2b:3c:4d:5e"));
             auto second = t.addAt(DeviceTypes::NetAmpA);
             // Written without colons and in capitals, yet it is the address of the first device.
             // The comparison must work on the digits and not on the text as typed.
             second->SetMACAddress(QStringLiteral("001A2B3C4D5E"));
             return second;
         },
         "MAC address is a duplicate of device: Hall amp.  MAC address must be unique.", {"MACAddress"}},
        {"two virtual MAC addresses",
         [](auto& t) {
             // The word stands in place of an address and is accepted in capitals or small
             // letters. It is exempt from both the format rule and the rule that addresses be
             // unique.
             t.addAt(DeviceTypes::NetAmpA)->SetMACAddress(QStringLiteral("VIRTUAL"));
             auto second = t.addAt(DeviceTypes::NetAmpA);
             second->SetMACAddress(QStringLiteral("virtual"));
             return second;
         },
         ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // Replaced before Arrange runs, so devices, the SIP mode and the numbering scheme of one
        // row cannot reach the next. The address counter belongs to the fixture and goes on
        // counting.
        root = TestSupport::FakeMorv::Create();
        const auto device = row.Arrange(*this);
        const auto [message, members] = outcome(*device);
        // Compared as standard strings so that a failure prints readable text.
        EXPECT_EQ(message.toStdString(), row.Message.toStdString());
        EXPECT_EQ(members.join(u',').toStdString(), row.Members.join(u',').toStdString());
    }
}

TEST_F(DeviceValidationTest, TheControllersAddressIsRefusedUnlessTheControllerOwnsTheDevice)
{
    auto local = withLocalController(QStringLiteral("10.0.9.1"));
    const auto amp = add(DeviceTypes::NetAmpA);
    amp->SetIP(QStringLiteral("10.0.9.1"));
    const auto [message, members] = outcome(*amp);
    EXPECT_EQ(message, QStringLiteral("IP Address is duplicate of system: %1. Please change the IP address.").arg(local->DisplayString()));
    EXPECT_EQ(members, QStringList({"IP"}));
    // A controller is named as owner by its negated ID, so controller 1 is owner -1. The address
    // stays the same, and the ownership alone lifts the refusal.
    amp->SetOwnerDeviceID(-local->ID());
    EXPECT_EQ(outcome(*amp).first, QString()) << "a device of the controller shares its address";
}

TEST_F(DeviceValidationTest, ASoundCardStatesTheChannelLimitItApplies)
{
    root->Cobranet = true;
    const auto card = add(DeviceTypes::PCI_1);
    card->SetOwnerDeviceID(-1);
    // The two at calls below need both transmitters, so the test stops here if the card has fewer.
    ASSERT_GE(card->Transmitters().size(), 2);
    card->Transmitters().at(0)->SetNumberOfChannels(4);
    card->Transmitters().at(1)->SetNumberOfChannels(6);
    // Changes the system's card and then checks the same device again, so the limit has to be read
    // at the time of the check.
    const auto message = [&](SoundcardTypes soundcard) {
        root->Soundcard = soundcard;
        return outcome(*card).first;
    };
    // The two transmitters have 4 and 6 channels, 10 together: too many for 8, within 16. With 20
    // on the second they make 24, which passes 16 as well.
    EXPECT_EQ(message(SoundcardTypes::CobranetSoundcard8Channel), QStringLiteral("Too many transmitter channels. Maximum is 8."));
    // Rules out just the channel message by its first 12 characters, so another rule may still
    // have something to say about the card.
    EXPECT_NE(message(SoundcardTypes::CobranetSoundcard16Channel).left(12), QStringLiteral("Too many tra"));
    card->Transmitters().at(1)->SetNumberOfChannels(20);
    EXPECT_EQ(message(SoundcardTypes::CobranetSoundcard16Channel), QStringLiteral("Too many transmitter channels. Maximum is 16."));
}

TEST_F(DeviceValidationTest, TheLimitTextsAreCatalogueTextsInEveryLanguage)
{
    // Looks up the three texts in three cultures. An untranslated key would otherwise show up as
    // an empty message in front of the user.
    for (const char* culture : {"", "en-US", "zh-Hans"}) {
        SCOPED_TRACE(culture);
        for (const char* key : {"ttBadFrameNumberRange", "ttTooManyTransmitterChannelsLimit", "ttNoFreeCobraNetBundle"})
            EXPECT_FALSE(Types::ApplicationStrings::GetString(QString::fromLatin1(key), QString::fromLatin1(culture)).isEmpty()) << key;
    }
    // From here on the validation itself answers in Chinese. The limits 1 and 64 still appear in
    // the text, and the fixture's destructor restores the culture.
    Types::ApplicationStrings::SetCulture(QStringLiteral("zh-Hans"));
    const auto frame = addAt(DeviceTypes::BrantisAmpFrame);
    frame->SetFrameNumber(70);
    EXPECT_EQ(outcome(*frame).first, QStringLiteral("机框号错误。必须在 1 到 64 之间。"));
}

TEST_F(DeviceValidationTest, ATransmitterWithoutAFreeBundleFailsUntilOneIsFree)
{
    root->Cobranet = true;
    // Set before the amplifier is created, since a transmitter may get its bundle at that point.
    // With none left it keeps 0, which stands for no bundle.
    root->BundlesExhausted = true;
    const auto amp = addAt(DeviceTypes::NetAmpA);
    ASSERT_EQ(amp->Transmitters().size(), 1);
    EXPECT_EQ(amp->Transmitters().at(0)->Bundle(), 0);
    EXPECT_EQ(outcome(*amp).first, QStringLiteral("No free CobraNet bundle number for this device"));
    EXPECT_EQ(outcome(*amp).first, QStringLiteral("No free CobraNet bundle number for this device")) << "asked again, still none";

    root->BundlesExhausted = false;
    // The check is not purely a reader: it tries again to find a bundle for a transmitter at 0 and
    // stores the one it gets. That is why the same device passes without being touched in between.
    EXPECT_EQ(outcome(*amp).first, QString()) << "the next check finds the bundle that came free";
    EXPECT_NE(amp->Transmitters().at(0)->Bundle(), 0);
}

TEST_F(DeviceValidationTest, ATypeTheSoundCardRefusesFailsFirst)
{
    const auto amp = addAt(DeviceTypes::NetAmpA);
    amp->SetTotal(5);
    // The refusal is answered word for word, ahead of whatever the rules make of a Total of 5.
    amp->SetAdmissionFailure(QStringLiteral("This sound card does not offer NetAmpA"));
    EXPECT_EQ(outcome(*amp).first, QStringLiteral("This sound card does not offer NetAmpA"));
}

/// A device whose mic table cannot be read.
class BrokenDevice : public TestSupport::FakeDevice {
public:
    using FakeDevice::FakeDevice;
    // This is the question another device asks when it looks for a duplicate mic number, so the
    // fault arises in a neighbour and not in the device being checked.
    bool HasMicNumber(qint32) override { throw std::runtime_error("mic table unreadable"); }
};

TEST_F(DeviceValidationTest, ARuleThatFailsByFaultShowsItsMessageOnly)
{
    // The broken device has to be in the system before the station is checked, because the search
    // goes through the system's devices.
    root->AddDevice(std::make_shared<BrokenDevice>(root.get(), DeviceTypes::StationM19, 90));
    const auto station = add(DeviceTypes::StationM19);
    try {
        station->ValidateDevice();
        FAIL() << "the fault reaches the caller";
    } catch (const DeviceValidation::Error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Validation Error: mic table unreadable"));
    }
}

} // namespace
} // namespace DeviceTests
