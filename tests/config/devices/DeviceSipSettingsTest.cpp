// The telephone interface's extensions and SIP settings, and the stream settings of the network
// devices that carry them.
#include "DeviceFixture.h"

#include "config/devices/endpoints/SipExtension.h"
#include "core/Messages.h"

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::SipExtension;

class DeviceSipSettings : public DeviceFixture {
public:
    std::shared_ptr<SipExtension> extension(Device& owner, bool hasAction = false, bool isLocal = false)
    {
        auto made = std::make_shared<SipExtension>(&owner, hasAction, isLocal);
        owner.AddSipExtension(made);
        return made;
    }
};

TEST_F(DeviceSipSettings, PortsAreProposedPastTheTakenAndForbiddenOnes)
{
    const auto phone = add(DeviceTypes::TelephoneInterface);
    EXPECT_EQ(phone->NextSIPPort(), 5065u);
    EXPECT_EQ(phone->NextRTPPort(), 40006u);
    const auto first = extension(*phone);
    EXPECT_EQ(first->LocalSIPPort(), 5065u);
    EXPECT_EQ(first->LocalRTPPort(), 40006u);
    EXPECT_EQ(phone->NextSIPPort(), 5066u);
    EXPECT_EQ(phone->NextRTPPort(), 40012u);
    const auto second = extension(*phone);
    second->SetLocalRTPPort(40012);
    second->SetLocalSIPPort(5066);
    EXPECT_EQ(phone->NextRTPPort(), 40018u);
    for (quint32 port = 5067; port <= 5079; ++port)
        extension(*phone)->SetLocalSIPPort(port);
    EXPECT_EQ(phone->NextSIPPort(), 5082u) << "5080 and 5081 are never proposed";
}

TEST_F(DeviceSipSettings, TheExtensionListChangesOnlyWhenNeeded)
{
    const auto phone = add(DeviceTypes::TelephoneInterface);
    const auto local = std::make_shared<SipExtension>(phone.get(), false, true);
    phone->MarkClean();
    phone->AddSipExtension(local);
    phone->AddSipExtension(local);
    EXPECT_EQ(phone->SIPExtensions().size(), 1);
    EXPECT_TRUE(phone->IsDirty());
    phone->MarkClean();
    phone->RemoveSipExtension(std::make_shared<SipExtension>(phone.get()));
    phone->ClearSipExtensions();
    EXPECT_TRUE(phone->SIPExtensions().isEmpty());
    EXPECT_TRUE(phone->IsDirty());
    phone->MarkClean();
    phone->ClearSipExtensions();
    EXPECT_FALSE(phone->IsDirty()) << "nothing to clear";

    const auto direct = extension(*phone, true, false);
    const auto prompting = extension(*phone, false, false);
    const auto localToo = extension(*phone, false, true);
    const auto kinds = [&](const Device::ListFilter& filter) {
        QList<std::shared_ptr<SipExtension>> passed;
        for (const auto& item : {direct, prompting, localToo}) {
            if (filter(item))
                passed.append(item);
        }
        return passed;
    };
    EXPECT_EQ(kinds(Device::LocalSipExtensionsFilter()), QList({localToo}));
    EXPECT_EQ(kinds(Device::DirectSipExtensionsFilter()), QList({direct}));
    EXPECT_EQ(kinds(Device::PromptingSipExtensionsFilter()), QList({prompting}));
    EXPECT_FALSE(Device::LocalSipExtensionsFilter()(phone)) << "only extensions pass";

    phone->MarkClean();
    phone->SetCurrentlySelectedDirectActionSIPExtension(direct);
    EXPECT_EQ(phone->CurrentlySelectedDirectActionSIPExtension(), direct);
    EXPECT_FALSE(phone->IsDirty()) << "a selection is no edit";
}

TEST_F(DeviceSipSettings, OnlyARemovalChecksThatSomeExtensionMayStillCallOut)
{
    QStringList errors;
    QObject receiver;
    GUI::Messages::RegisterErrorHandler(&receiver, [&](const QString& text) { errors.append(text); });
    addDialOutIntercom();
    const auto phone = add(DeviceTypes::TelephoneInterface);
    const auto only = extension(*phone);
    ASSERT_TRUE(only->AllowOutgoingCalls());
    phone->ClearSipExtensions();
    EXPECT_TRUE(errors.isEmpty()) << "clearing is no removal";
    phone->AddSipExtension(only);
    phone->RemoveSipExtension(only);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(phone->SIPExtensions().isEmpty()) << "the removal stands";
}

TEST_F(DeviceSipSettings, TheServerSettingsAreTheSystemsForTheTelephoneInterfaceOnly)
{
    root->Sip->Domain = QStringLiteral("site.example");
    const auto phone = add(DeviceTypes::TelephoneInterface);
    const auto amplifier = add(DeviceTypes::NetAmpA);
    EXPECT_EQ(phone->UserDomain(), QStringLiteral("site.example"));
    EXPECT_EQ(phone->Proxy(), root->Sip->ProxyLocation);
    EXPECT_EQ(amplifier->UserDomain(), std::nullopt);
    EXPECT_EQ(amplifier->Proxy(), nullptr);
    phone->SetUserDomain(QStringLiteral("other.example"));
    EXPECT_EQ(root->Sip->Domain, QStringLiteral("other.example"));
    root->Sip->Mode = Types::SipConfigurationModes::ExternalViaTrunking;
    EXPECT_EQ(phone->UserDomain(), std::nullopt) << "a trunk carries no user domain";
}

TEST_F(DeviceSipSettings, EditingAnyOtherDeviceLeavesTheSitesDomainAlone)
{
    root->Sip->Domain = QStringLiteral("site.example");
    const auto amplifier = add(DeviceTypes::NetAmpA);
    const auto phone = add(DeviceTypes::TelephoneInterface);
    root->Sip->Mode = Types::SipConfigurationModes::ExternalViaTrunking;
    for (const auto& device : {amplifier, phone}) {
        device->BeginEdit();
        device->SetDescription(QStringLiteral("Changed"));
        device->SetUserDomain(QStringLiteral("elsewhere"));
        device->CancelEdit();
        EXPECT_EQ(root->Sip->Domain, QStringLiteral("site.example")) << device->DeviceTypeName().toStdString();
        device->SetUserDomain(std::nullopt);
        EXPECT_EQ(root->Sip->Domain, QStringLiteral("site.example")) << "a device that shows no domain writes none";
    }
}

TEST_F(DeviceSipSettings, TheLocalSipAddressFollowsTheIpUntilAnotherIsGiven)
{
    const auto phone = add(DeviceTypes::TelephoneInterface);
    phone->SetIP(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(phone->LocalSipIpAddress(), QStringLiteral("10.0.0.9"));
    phone->SetLocalSipIpAddress(QStringLiteral("10.0.0.9"));
    phone->SetIP(QStringLiteral("10.0.0.10"));
    EXPECT_EQ(phone->LocalSipIpAddress(), QStringLiteral("10.0.0.10")) << "its own IP is kept as none";
    phone->SetLocalSipIpAddress(QStringLiteral("192.168.1.2"));
    phone->SetIP(QStringLiteral("10.0.0.11"));
    EXPECT_EQ(phone->LocalSipIpAddress(), QStringLiteral("192.168.1.2"));
    EXPECT_TRUE(add(DeviceTypes::NetAmpA)->LocalSipIpAddress().isNull());
}

TEST_F(DeviceSipSettings, StreamSettingsStoreTheirTypesDefaultsOnTheFirstRead)
{
    using Types::RtpCodec;
    struct Case {
        DeviceTypes Type;
        std::optional<RtpCodec> Codec;
        std::optional<qint32> SampleRate, BitDepth;
        std::optional<bool> RtpMode;
        std::optional<qint32> LocalReceive, RemoteReceive, Report, Command;
    };
    const Case cases[] = {
        {DeviceTypes::Annuncicom100, RtpCodec::QIVPCMSW, 24000, {}, false, 3030, 12301, {}, {}},
        {DeviceTypes::Barionet50, {}, {}, {}, {}, {}, {}, 12302, 1234},
        {DeviceTypes::InternalAudioDevice, {}, 44100, 16, {}, {}, {}, {}, {}},
        {DeviceTypes::Glimsy, RtpCodec::PCMU, 16000, {}, {}, {}, {}, {}, 1234},
        {DeviceTypes::NetAmpA, {}, {}, {}, {}, {}, {}, {}, {}},
    };
    for (const auto& row : cases) {
        const auto device = add(row.Type);
        settle(*device);
        const auto name = device->DeviceTypeName().toStdString();
        EXPECT_EQ(device->Codec(), row.Codec) << name;
        EXPECT_EQ(device->SampleRate(), row.SampleRate) << name;
        EXPECT_EQ(device->BitDepth(), row.BitDepth) << name;
        EXPECT_EQ(device->RtpMode(), row.RtpMode) << name;
        EXPECT_EQ(device->LocalReceivePort(), row.LocalReceive) << name;
        EXPECT_EQ(device->RemoteReceivePort(), row.RemoteReceive) << name;
        EXPECT_EQ(device->ReportPort(), row.Report) << name;
        EXPECT_EQ(device->CommandPort(), row.Command) << name;
        EXPECT_FALSE(device->IsDirty()) << name << ": defaults are stored quietly";
    }

    const auto annuncicom = add(DeviceTypes::Annuncicom100);
    annuncicom->SetCodec(RtpCodec::PCMU);
    annuncicom->SetSampleRate(0);
    EXPECT_EQ(annuncicom->SampleRate(), 8000) << "0 counts as unset; other codecs take 8 kHz";
    const auto internal = add(DeviceTypes::InternalAudioDevice);
    internal->SetSampleRate(0);
    internal->SetBitDepth(0);
    EXPECT_EQ(internal->SampleRate(), 44100);
    EXPECT_EQ(internal->BitDepth(), 16);
    const auto glimsy = add(DeviceTypes::Glimsy);
    glimsy->SetSampleRate(0);
    EXPECT_EQ(glimsy->SampleRate(), 0) << "a Glimsy keeps a stored 0";
    annuncicom->MarkClean();
    annuncicom->SetLocalReceivePort(annuncicom->LocalReceivePort());
    EXPECT_FALSE(annuncicom->IsDirty());
}

TEST_F(DeviceSipSettings, AnIpSpeakerListensOnTheLocalControllersFirstTransmitter)
{
    const auto speaker = add(DeviceTypes::QivIPSpeaker);
    EXPECT_EQ(speaker->MulticastGroup(), std::nullopt) << "no local controller";
    const auto local = withLocalController(QStringLiteral("10.0.0.1"));
    ASSERT_FALSE(local->RtpTransmitters().isEmpty());
    EXPECT_EQ(speaker->MulticastGroup(), local->RtpTransmitters().first()->AudioIP());
    EXPECT_TRUE(speaker->MulticastGroup().has_value());
    EXPECT_EQ(add(DeviceTypes::NetAmpA)->MulticastGroup(), std::nullopt);
}

} // namespace
} // namespace DeviceTests
