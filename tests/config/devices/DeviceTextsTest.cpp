// The description and the summary line of a device.
#include "DeviceFixture.h"

#include "config/devices/AudioZone.h"
#include "core/types/EnumNames.h"

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::AudioZone;

// Checks the two texts a device shows: the description, which may be derived from its owner
// instead of the stored text, and the summary line joined from its settings. The tests build
// devices in the fixture's system, through add or owned, and then compare what the device answers.
// Owner and ID decide the derived names, so they are set before a text is read. Device and zone
// share one description when there is a single zone, and writes are tried from both sides.
class DeviceTexts : public DeviceFixture {
public:
    // The owner goes in as a plain ID, so a case can pass a negative one or none without an owner
    // object existing. The stored text "Own" makes it visible in a comparison whether the answer
    // was stored or derived.
    std::shared_ptr<Device> owned(DeviceTypes type, qint32 id, std::optional<qint32> owner, const QString& stored = QStringLiteral("Own"))
    {
        auto made = add(type);
        made->SetID(id);
        made->SetOwnerDeviceID(owner);
        made->SetDescription(stored);
        return made;
    }
};

TEST_F(DeviceTexts, SoundCardsAndInterfacesAreNamedAfterTheirOwner)
{
    const auto rack = add(DeviceTypes::NetAmpA);
    rack->SetID(1);
    rack->SetDescription(QStringLiteral("Rack"));
    // The card with the higher ID is created first on purpose. Were the names given by creation
    // order, ID 7 would become the local card; by ID, 3 is local and 7 is remote.
    const auto remote = owned(DeviceTypes::PCI_1, 7, 1);
    const auto local = owned(DeviceTypes::PCI_1, 3, 1);
    EXPECT_EQ(local->Description(), QStringLiteral("Rack (Local PCI)")) << "ordered by ID";
    EXPECT_EQ(remote->Description(), QStringLiteral("Rack (Remote PCI)"));
    const auto third = owned(DeviceTypes::PCI_1, 9, 1);
    EXPECT_EQ(third->Description(), QStringLiteral("Own")) << "a third card shows its own text";

    // Owner -1 refers to the local controller and -2 to the stand-by system. Where the owner
    // cannot be found, a card's text keeps the space before its bracket, as in " (PCI)", because
    // the owner's name is simply empty.
    struct Case {
        const char* Name;
        DeviceTypes Type;
        std::optional<qint32> Owner;
        bool WithLocal;
        bool WithStandby;
        QString Expected;
    };
    const Case cases[] = {
        {"a card without owner", DeviceTypes::PCI_1, std::nullopt, true, false, " (PCI)"},
        {"the local controller's one card", DeviceTypes::PCI_1, -1, true, false, "Local (PCI)"},
        {"owner -1 without a local controller", DeviceTypes::PCI_1, -1, false, false, " (PCI)"},
        {"a Dante card of the missing stand-by system", DeviceTypes::USB_1, -2, true, false, " (Dante Soundcard)"},
        {"a Dante card of the stand-by system", DeviceTypes::USB_1, -2, true, true, "Stand-by (Dante Soundcard)"},
        {"the local LIR", DeviceTypes::LIR, -1, true, false, "Local (LIR)"},
        {"a LIR without a local controller", DeviceTypes::LIR, -1, false, false, " (LIR)"},
        {"a stand-alone LIR", DeviceTypes::LIR, std::nullopt, true, false, "Own"},
        {"the local telephone interface", DeviceTypes::TelephoneInterface, -1, true, false, "Local (Telephone Interface)"},
        {"the local internal audio device", DeviceTypes::InternalAudioDevice, -1, true, false, "Local (Internal Audio Device)"},
        {"an internal audio device without a local controller", DeviceTypes::InternalAudioDevice, -1, false, false, "Own"},
        {"an ordinary device", DeviceTypes::NetAmpA, -1, true, false, "Own"},
    };
    for (const auto& row : cases) {
        // Rows start with no devices and no controllers. A controller left from the row before
        // would give an owner name to a row that expects none.
        root->DeviceStore.Clear();
        root->ControllerList.clear();
        root->Local = nullptr;
        if (row.WithLocal) {
            const auto controller = withLocalController(QStringLiteral("10.0.0.1"));
            if (row.WithStandby)
                withStandby(*controller);
        }
        const auto subject = owned(row.Type, 20, row.Owner);
        EXPECT_EQ(subject->Description(), row.Expected) << row.Name;
    }
}

TEST_F(DeviceTexts, ADeviceWithOneZoneSharesItsDescription)
{
    const auto fresh = add(DeviceTypes::NetAmpA);
    EXPECT_EQ(fresh->Description(), QString()) << "the empty text, not none";
    EXPECT_TRUE(fresh->Description().has_value());

    const auto device = add();
    const auto zone = std::make_shared<AudioZone>(device.get(), 1, QStringLiteral("Lobby"));
    device->AddZone(zone);
    EXPECT_EQ(device->Description(), QStringLiteral("Lobby"));
    device->SetDescription(QStringLiteral("Hall"));
    EXPECT_EQ(zone->Description(), QStringLiteral("Hall"));
    // The zone is renamed behind the device, whose own text was already "Hall". A setter that
    // returned early on an equal value would leave the zone at "Foyer".
    zone->SetDescription(QStringLiteral("Foyer"));
    device->SetDescription(QStringLiteral("Hall"));
    EXPECT_EQ(zone->Description(), QStringLiteral("Hall")) << "renamed even when the device's own text is unchanged";
}

TEST_F(DeviceTexts, TheSummaryLineJoinsItsPartsInOrder)
{
    const auto group = add(DeviceTypes::CobraNetGroup);
    group->SetStart(2000);
    // The endpoint count comes from the devices that name the group as owner, so three owned
    // speakers give "3 Endpoints".
    for (int member = 0; member < 3; ++member)
        add(DeviceTypes::TEBRO)->SetOwnerDevice(group);
    EXPECT_EQ(group->ExtraInfo(), QStringLiteral("3 Endpoints, Start Zone: 2000"));

    const auto wembo = add(DeviceTypes::WEMBO);
    wembo->SetDeviceName(QStringLiteral("Hall line"));
    EXPECT_TRUE(wembo->ExtraInfo().startsWith(QStringLiteral("Device Name: Hall line, Type: "))) << wembo->ExtraInfo().toStdString();

    const auto speaker = add(DeviceTypes::QivIPSpeaker);
    speaker->SetIP(QStringLiteral("10.0.0.8"));
    speaker->SetAccessCode(12);
    // Fixing just the end leaves the parts before it free to change without breaking this check.
    EXPECT_TRUE(speaker->ExtraInfo().endsWith(QStringLiteral("Room Number: 12, IP: 10.0.0.8"))) << speaker->ExtraInfo().toStdString();
    EXPECT_FALSE(speaker->ExtraInfo().contains(QStringLiteral("Action Overrides"))) << "none without actions";

    const auto source = add(DeviceTypes::ExtBrantisSource);
    source->SetInputOutputChannel(Types::QUELMChannelNumber{});
    // The expected channel name is looked up from the same enum value, so the test does not depend
    // on how that value is spelled.
    const auto channelName = Types::EnumNames::toName(Types::QUELMChannelNumber{});
    EXPECT_TRUE(source->ExtraInfo().endsWith(QStringLiteral("Channel: ") + channelName)) << source->ExtraInfo().toStdString();
    const auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetIsBGMSource(true);
    frame->SetNumChannels(2);
    EXPECT_TRUE(frame->ExtraInfo().endsWith(QStringLiteral("BGM SOURCE(2 Channels)"))) << frame->ExtraInfo().toStdString();

    const auto station = add(DeviceTypes::StationM33);
    // Of the two arguments, 17 is the one the summary line shows as the mic number.
    station->SetMicNumber(1, 17);
    EXPECT_TRUE(station->ExtraInfo().contains(QStringLiteral("Mic 17"))) << station->ExtraInfo().toStdString();
}

} // namespace
} // namespace DeviceTests
