// A device's edit snapshot, its copy and its merge: what a cancel brings back, what stays, what a
// copy shares, and that merged inputs, levels and zones belong to the device that takes them.

#include "DeviceFixture.h"
#include "config/devices/AudioZone.h"
#include "config/devices/DeviceRecordSteps.h"
#include "config/devices/ExtM920Zone.h"
#include "config/devices/Level.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "core/Messages.h"
#include "support/ConfigurationFixture.h"
#include "support/RecordCompare.h"
#include "support/ScriptedDialogHost.h"
#include "support/SiteLoad.h"

#include <QRegularExpression>

#include <stdexcept>
#include <typeinfo>

namespace DeviceTests {
namespace {

using ConfigurationObjects::Devices::AudioZone;
using ConfigurationObjects::Devices::CobranetTransmitter;
using ConfigurationObjects::Devices::SipExtension;

// Collects the messages that CancelEdit reports, so a test can compare the exact text of a failed
// cancel. The other tests use it as a plain device fixture.
class DeviceEditingTest : public DeviceFixture {
public:
    DeviceEditingTest()
    {
        // The handler captures this fixture and writes into its list, so it may run only while the
        // fixture exists.
        GUI::Messages::RegisterErrorHandler(&m_window, [this](const QString& text) { errors.append(text); });
    }

    QStringList errors;

private:
    // Stands in for the window under which the error handler is registered; nothing is shown with
    // it.
    QObject m_window;
};

TEST_F(DeviceEditingTest, CancelBringsBackWhatTheOperatorChanged)
{
    root->Cobranet = true;
    const auto amp = add(DeviceTypes::NetAmpA);
    amp->SetIP(QStringLiteral("10.0.0.7"));
    amp->SetDescription(QStringLiteral("Lobby"));
    amp->SetStart(100);
    // Mic inputs are numbered from 1 and StoredMicNumbers() is indexed from 0: inputs 2, 20 and 31
    // are checked below at 1, 19 and 30. Input 31 gets no number before the edit, so that a cancel
    // has to clear a value as well as restore some.
    amp->SetMicNumber(2, 41);
    amp->SetMicNumber(20, 42);
    // This read lays the transmitters out before the snapshot is taken, so the bundle remembered
    // next is one the edit can change and the cancel can bring back.
    ASSERT_EQ(amp->Transmitters().size(), 1);
    const qint32 bundle = amp->Transmitters().at(0)->Bundle();
    const auto mac = amp->MACAddress();

    amp->BeginEdit();
    amp->SetDescription(QStringLiteral("Hall"));
    amp->SetStart(200);
    // The transmitter is changed in place, not replaced. A snapshot that kept only the pointer
    // would hold the edited bundle too, so the check on Bundle() proves that the values were
    // copied.
    amp->Transmitters().at(0)->SetBundle(bundle + 5);
    amp->SetDeviceName(QStringLiteral("amp-7"));
    amp->SetModel(QStringLiteral("X2"));
    amp->SetMACAddress(QStringLiteral("001a2b3c4d5e"));
    amp->SetIPAddresses({QStringLiteral("10.0.0.7"), QStringLiteral("10.0.0.8")});
    amp->SetDisabled(true);
    amp->SetMicNumber(2, 42);
    amp->SetMicNumber(20, 43);
    amp->SetMicNumber(31, 44);
    // What the device reports and what its group decides stay as they are now.
    amp->SetVersion(QStringLiteral("2.1"));
    amp->CancelEdit();

    EXPECT_FALSE(amp->IsEditing());
    EXPECT_EQ(amp->Description(), QStringLiteral("Lobby"));
    EXPECT_EQ(amp->Start(), 100);
    // The size is checked again so that a cancel that adds the restored transmitter beside the
    // edited one would fail.
    ASSERT_EQ(amp->Transmitters().size(), 1);
    EXPECT_EQ(amp->Transmitters().at(0)->Bundle(), bundle);
    // Device name and model were never set before the edit, so the cancel has to return them to
    // empty optionals and not to empty strings.
    EXPECT_EQ(amp->DeviceName(), std::nullopt);
    EXPECT_EQ(amp->Model(), std::nullopt);
    EXPECT_EQ(amp->MACAddress(), mac);
    EXPECT_EQ(amp->IPAddresses(), QStringList({"10.0.0.7"}));
    EXPECT_FALSE(amp->Disabled());
    const auto& mics = amp->StoredMicNumbers();
    EXPECT_EQ(mics[1], 41);
    EXPECT_EQ(mics[19], 42);
    EXPECT_EQ(mics[30], std::nullopt);
    EXPECT_EQ(amp->Version(), QStringLiteral("2.1"));

    amp->SetDescription(QStringLiteral("After"));
    // The first cancel used up the snapshot, so this one must do nothing. If it restored again,
    // the description would go back to "Lobby".
    amp->CancelEdit();
    EXPECT_EQ(amp->Description(), QStringLiteral("After")) << "no snapshot is left to restore";

    amp->BeginEdit();
    // The owner is changed within the edit and is still -1 after the cancel: it is left out of the
    // snapshot on purpose, like the version above.
    amp->SetOwnerDeviceID(-1);
    amp->CancelEdit();
    EXPECT_EQ(amp->OwnerDeviceID(), -1) << "the owner decides that, not the edit";
}

TEST_F(DeviceEditingTest, CancelRestoresTheStreamPhoneAndSignSettings)
{
    // One setting per row, addressed by its Qt property name, so that one loop can edit and
    // compare settings of different types.
    struct Case {
        DeviceTypes Type;
        const char* Property;
        QVariant Edited;
    };
    // The variants hold the optional itself, such as std::optional<qint32>, to match the
    // property's declared type; Disabled is a plain bool. A new row needs the exact type of its
    // property.
    const std::vector<Case> cases{
        {DeviceTypes::Annuncicom100, "SampleRate", QVariant::fromValue(std::optional<qint32>(16000))},
        {DeviceTypes::Annuncicom100, "LocalReceivePort", QVariant::fromValue(std::optional<qint32>(5004))},
        {DeviceTypes::TelephoneInterface, "PhoneMenuRepeatCount", QVariant::fromValue(std::optional<qint32>(5))},
        {DeviceTypes::TelephoneInterface, "DialoutRingingTimeoutSeconds", QVariant::fromValue(std::optional<float>(12.5f))},
        {DeviceTypes::Glimsy, "DefaultPlaylistId", QVariant::fromValue(std::optional<qint32>(4))},
        {DeviceTypes::StationM33, "DeviceName", QVariant::fromValue(std::optional<QString>(QStringLiteral("mic-3")))},
        {DeviceTypes::StationM33, "Disabled", QVariant(true)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Property);
        const auto device = add(row.Type);
        const QVariant before = device->property(row.Property);
        device->BeginEdit();
        // QObject::setProperty returns false when no declared property takes the value, as with a
        // misspelt name, so such a row stops here.
        ASSERT_TRUE(device->setProperty(row.Property, row.Edited));
        // A device that ignored the edit would pass the last comparison without anything being
        // restored, so the value has to differ first.
        ASSERT_FALSE(device->property(row.Property) == before) << "the edit took";
        device->CancelEdit();
        EXPECT_TRUE(device->property(row.Property) == before);
    }
}

TEST_F(DeviceEditingTest, ACancelWithNothingEditedLeavesAPlainDeviceClean)
{
    const auto station = add(DeviceTypes::StationM33);
    station->SetIP(QStringLiteral("10.0.0.4"));
    settle(*station);
    // Taking the snapshot reads the device and cancelling writes it back. With nothing edited,
    // neither step may leave a plain device marked as changed.
    station->BeginEdit();
    station->CancelEdit();
    EXPECT_FALSE(station->GetIsDirty());
}

// A gated setting's getter answers what is stored while the snapshot reads: an edit that opens
// the gate (a change of type) and sets the value is undone by a cancel, and leaves no hidden value
// that would show again with the next change of type.
TEST_F(DeviceEditingTest, ACancelTakesBackAGatedValueSetWhileTheGateWasOpen)
{
    const auto device = add(DeviceTypes::StationM33);
    device->BeginEdit();
    // The device starts as a type that does not carry these settings. Changing the type inside the
    // edit opens the gate, so the two setters below store values the original type would not show.
    device->SetType(DeviceTypes::Annuncicom100);
    device->SetTimeSlice(45);
    device->SetMasterDeviceID(7);
    device->CancelEdit();
    ASSERT_EQ(device->Type(), DeviceTypes::StationM33);
    // After the cancel the gate is closed again and a leftover value could not be seen. Changing
    // the type once more, now outside an edit, uncovers whatever is still stored: 45 would mean a
    // leftover, 20 is the default.
    device->SetType(DeviceTypes::Annuncicom100);
    EXPECT_EQ(device->TimeSlice(), 20) << "the type's default, not the cancelled 45";
    // The master reference needs a type of its own to be visible, so the gate is opened a second
    // time before it is read.
    device->SetType(DeviceTypes::ExtBrantisZone);
    EXPECT_EQ(device->MasterDeviceID(), std::nullopt) << "the cancelled reference is gone";
}

// The settings whose change reaches further than the property (the action slots, the zones) and
// the WEMBO size: a value set while a type change opened the gate is taken back too.
TEST_F(DeviceEditingTest, ACancelTakesBackASlotOrZoneSettingSetWhileTheGateWasOpen)
{
    // Runs one round: a NetAmpA is edited into the carrier type, given the setting, cancelled, and
    // then made the carrier type again. The returned device therefore shows what is stored behind
    // the gate, and each expectation below is the setting's default.
    const auto cancelled = [this](DeviceTypes carrier, const std::function<void(Device&)>& set) {
        const auto device = add(DeviceTypes::NetAmpA);
        device->BeginEdit();
        device->SetType(carrier);
        set(*device);
        device->CancelEdit();
        EXPECT_EQ(device->Type(), DeviceTypes::NetAmpA);
        // Without this second change the getters could answer their default because the gate is
        // closed, and the checks would prove nothing.
        device->SetType(carrier);
        return device;
    };
    EXPECT_EQ(cancelled(DeviceTypes::StationM33, [](Device& d) { d.SetPalloType2(Types::PalloType::JENO); })->PalloType2(),
              Types::PalloType::None);
    EXPECT_EQ(cancelled(DeviceTypes::StationM33, [](Device& d) { d.SetIsOutputDevice(true); })->IsOutputDevice(), false);
    EXPECT_EQ(cancelled(DeviceTypes::LogicInputA, [](Device& d) { d.SetHasExpansion(true); })->HasExpansion(), false);
    EXPECT_EQ(cancelled(DeviceTypes::WEMBO, [](Device& d) { d.SetWEMBOType(Types::WEMBOType::WemboF); })->WEMBOType(),
              Types::WEMBOType::WemboA);
}

// A default a carried setting takes on its first read is no change: a cancel after an edit that
// only read it leaves the device clean.
TEST_F(DeviceEditingTest, ACancelAfterTheFirstReadOfACarriedDefaultLeavesTheDeviceClean)
{
    const auto station = add(DeviceTypes::StationM33);
    // The dirty flag is cleared first, so that the check at the end reports only what the edit and
    // its reads caused.
    station->MarkClean();
    station->BeginEdit();
    // These three reads are the whole edit. Each may store its default the first time, which makes
    // the stored state differ from the snapshot without any change by the operator.
    EXPECT_EQ(station->LockEnabled(), false);
    EXPECT_EQ(station->Language(), Types::MicLanguages::English);
    EXPECT_EQ(station->PalloType3(), Types::PalloType::None);
    station->CancelEdit();
    EXPECT_FALSE(station->IsDirty());
    EXPECT_EQ(station->LockEnabled(), false);
}

TEST_F(DeviceEditingTest, ASecondBeginEditKeepsTheFirstSnapshot)
{
    const auto station = add(DeviceTypes::StationM33);
    station->SetLocation(QStringLiteral("First"));
    station->BeginEdit();
    station->SetLocation(QStringLiteral("Second"));
    // Edits do not nest: the second call must not take a new snapshot. If it did, the cancel would
    // bring back "Second" instead of "First".
    station->BeginEdit();
    station->SetLocation(QStringLiteral("Third"));
    station->CancelEdit();
    EXPECT_EQ(station->Location(), QStringLiteral("First"));
}

TEST_F(DeviceEditingTest, AnExtensionComesBackWithItsNumberAndSettings)
{
    const auto phone = add(DeviceTypes::TelephoneInterface);
    auto extension = std::make_shared<SipExtension>(phone.get());
    extension->SetExtension(301);
    extension->SetSIPUser(QStringLiteral("front-desk"));
    extension->SetAllowOutgoingCalls(true);
    phone->AddSipExtension(extension);

    phone->BeginEdit();
    // The edit goes through the object the test still holds. After the cancel the checks read from
    // the phone's list, because the restored extension need not be this same object.
    extension->SetExtension(399);
    extension->SetSIPUser(QStringLiteral("changed"));
    phone->CancelEdit();

    ASSERT_EQ(phone->SIPExtensions().size(), 1);
    const auto restored = phone->SIPExtensions().at(0);
    EXPECT_EQ(restored->Extension(), 301u);
    EXPECT_EQ(restored->SIPUser(), QStringLiteral("front-desk"));
    EXPECT_TRUE(restored->AllowOutgoingCalls());
    // The restored extension has to point back at this phone. The cast converts the phone to the
    // interface type that Owner() returns, so that the two pointers can be compared.
    EXPECT_EQ(restored->Owner(), static_cast<ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner*>(phone.get()));
}

TEST_F(DeviceEditingTest, ADirectExtensionsActionIsNotMadeTwiceByAnEdit)
{
    const auto phone = add(DeviceTypes::TelephoneInterface);
    auto direct = std::make_shared<SipExtension>(phone.get(), true, false);
    direct->SetExtension(410);
    phone->AddSipExtension(direct);
    (void)direct->DefinedAction();
    // Both counts are taken after the DefinedAction() call above, so the extension's action is
    // already included. Any growth from here on is caused by the edit or its cancel.
    const auto actions = root->ActionStore.size();
    const auto deviceActions = phone->Actions().size();

    phone->BeginEdit();
    direct->SetExtension(411);
    phone->CancelEdit();
    ASSERT_EQ(phone->SIPExtensions().size(), 1);
    EXPECT_EQ(phone->SIPExtensions().at(0)->Extension(), 410u);
    // Bringing the extension back must take up its existing action. Creating a second one would
    // raise the site's count, the device's, or both.
    EXPECT_EQ(root->ActionStore.size(), actions);
    EXPECT_EQ(phone->Actions().size(), deviceActions);
}

TEST_F(DeviceEditingTest, ADeviceWithOneZoneTakesTheRestoredZonesDescription)
{
    const auto amp = add(DeviceTypes::NetAmpB);
    ASSERT_EQ(amp->Zones().size(), 1);
    // With a single zone the device takes its description from that zone, so the setting is made
    // on the zone and read from the device.
    amp->Zones().at(0)->SetDescription(QStringLiteral("Foyer"));
    EXPECT_EQ(amp->Description(), QStringLiteral("Foyer"));

    amp->BeginEdit();
    amp->Zones().at(0)->SetDescription(QStringLiteral("Changed"));
    amp->CancelEdit();
    ASSERT_EQ(amp->Zones().size(), 1);
    EXPECT_EQ(amp->Zones().at(0)->Description(), QStringLiteral("Foyer"));
    EXPECT_EQ(amp->Description(), QStringLiteral("Foyer"));

    // The cancel may put another zone object in the list, so the zone is fetched anew. The change
    // shows that the restored zone still passes its description on to the device.
    amp->Zones().at(0)->SetDescription(QStringLiteral("Renamed later"));
    EXPECT_EQ(amp->Description(), QStringLiteral("Renamed later")) << "the device still follows its one zone";
}

/// A device whose location cannot be written while `Refuse` holds.
class FragileDevice : public Device {
public:
    using Device::Device;
    // The cancel writes through the virtual setter, which is how this override gets in its way. It
    // throws before the base class is called, so a refused write leaves the stored location as it
    // was.
    void SetLocation(const std::optional<QString>& value) override
    {
        if (Refuse)
            throw std::runtime_error("the location store is read-only");
        Device::SetLocation(value);
    }
    // Off at first, so the test can set and edit the location normally and make only the cancel
    // fail.
    bool Refuse = false;
};

TEST_F(DeviceEditingTest, AFailedCancelIsReportedAndKeepsTheSnapshot)
{
    // Built by hand because the test needs the derived class; the type is set and the device added
    // to the site in separate steps.
    auto device = std::make_shared<FragileDevice>(root.get());
    device->SetType(DeviceTypes::StationM33);
    root->AddDevice(device);
    device->SetDescription(QStringLiteral("Lobby"));
    device->SetLocation(QStringLiteral("Ground floor"));
    device->SetPollRate(5);

    device->BeginEdit();
    device->SetDescription(QStringLiteral("Hall"));
    device->SetLocation(QStringLiteral("Roof"));
    // Switched on only after the last edit, so the first write to be refused is the one the cancel
    // makes.
    device->Refuse = true;
    device->CancelEdit();
    // The exception does not leave CancelEdit: it is caught and reported as a fixed prefix
    // followed by the exception's own text.
    EXPECT_EQ(errors, QStringList({"Error cancelling device edit: the location store is read-only"}));
    // Description comes back before Location fails, so a failed cancel leaves the device partly
    // restored. The location still holds the edited "Roof" until a later cancel succeeds.
    EXPECT_EQ(device->Description(), QStringLiteral("Lobby")) << "what was restored before the failure stays restored";
    EXPECT_EQ(device->Location(), QStringLiteral("Roof"));

    device->Refuse = false;
    device->CancelEdit();
    EXPECT_EQ(device->Location(), QStringLiteral("Ground floor")) << "the snapshot was kept for the next cancel";
    // Still one entry: the second cancel ran through without reporting anything.
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(DeviceEditingTest, ACopyHasItsOwnListsAndSharesTheCoControllers)
{
    const auto untyped = add();
    // A device that was never given a type has to stay without one in its copy.
    EXPECT_EQ(untyped->Clone()->Type(), DeviceTypes::Unknown);

    const auto speaker = add(DeviceTypes::WEMBO);
    speaker->SetDeviceName(QStringLiteral("wembo-3"));
    EXPECT_EQ(speaker->Clone()->DeviceName(), QStringLiteral("wembo-3"));

    root->Cobranet = true;
    const auto amp = add(DeviceTypes::NetAmpA);
    amp->SetIPAddresses({QStringLiteral("10.0.0.7"), QStringLiteral("10.0.0.8")});
    // This read also makes sure the original has its transmitter before it is cloned; without it
    // there might be none to copy.
    ASSERT_EQ(amp->Transmitters().size(), 1);
    const auto copy = amp->Clone();
    // The copy carries the original's ID, so it is a second object for the same device and not a
    // new device in the site.
    EXPECT_EQ(copy->ID(), amp->ID());
    // The address is changed on the copy only. The original's two addresses stay, which shows that
    // the lists are separate.
    copy->SetIP(QStringLiteral("10.0.0.9"));
    EXPECT_EQ(amp->IPAddresses(), QStringList({"10.0.0.7", "10.0.0.8"}));
    // Read through RawTransmitters(), which does not lay the list out, so the check sees what
    // Clone() copied and not what a fill-out would have made.
    ASSERT_EQ(copy->RawTransmitters().size(), 1);
    EXPECT_NE(copy->RawTransmitters().at(0), amp->RawTransmitters().at(0));
    // A copied transmitter has to be owned by the copy. One that still pointed at the original
    // would refer to the wrong device.
    EXPECT_EQ(copy->RawTransmitters().at(0)->Owner(), static_cast<ConfigurationObjects::Devices::Interfaces::ICobranetTransmitterOwner*>(copy.get()));
    EXPECT_EQ(copy->RawTransmitters().at(0)->Bundle(), amp->RawTransmitters().at(0)->Bundle());

    const auto gateway = add(DeviceTypes::ExtM920);
    gateway->AddCoController(std::make_shared<ConfigurationObjects::Devices::CoController>());
    const auto gatewayCopy = gateway->Clone();
    ASSERT_EQ(gatewayCopy->CoControllers().size(), 1);
    // Here the pointers are equal on purpose: co-controllers are shared between a device and its
    // copy, unlike transmitters and external zones, so a change to one shows in both.
    EXPECT_EQ(gatewayCopy->CoControllers().at(0), gateway->CoControllers().at(0));

    // The copy's external zones are copies of the copy's own.
    const auto& zones = gatewayCopy->ExtM920Zones();
    // Without this check the loop below would pass on an empty list without comparing anything.
    ASSERT_FALSE(zones.isEmpty());
    ASSERT_EQ(zones.size(), gateway->ExtM920Zones().size());
    for (qsizetype i = 0; i < zones.size(); ++i) {
        EXPECT_NE(zones.at(i), gateway->ExtM920Zones().at(i));
        EXPECT_EQ(zones.at(i)->ParentDevice(), static_cast<ConfigurationObjects::Devices::Interfaces::IDevice*>(gatewayCopy.get()));
    }
}

TEST_F(DeviceEditingTest, MergeTakesTheAddressListOnlyWhenItHasAnEmptySlot)
{
    const auto mine = add(DeviceTypes::NetAmpA);
    mine->SetIPAddresses({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")});
    // The found device is built on the same root but not added to it, so it serves only as the
    // source of the merge.
    const auto found = std::make_shared<Device>(root.get(), DeviceTypes::NetAmpA);
    found->SetIPAddresses({QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.6")});
    mine->MergeFrom(*found);
    EXPECT_EQ(mine->IPAddresses(), QStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3"}));

    found->SetIPAddresses({QStringLiteral("10.0.0.5"), QStringLiteral("0.0.0.0")});
    mine->MergeFrom(*found);
    EXPECT_EQ(mine->IPAddresses(), QStringList({"10.0.0.5", "0.0.0.0"}));
}

TEST_F(DeviceEditingTest, MergeMatchesTransmittersByIDAndAllocatesTheOthersID)
{
    root->Cobranet = true;
    const auto mine = add(DeviceTypes::NetAmpA);
    ASSERT_EQ(mine->Transmitters().size(), 1);
    const auto kept = mine->Transmitters().at(0);
    const auto found = std::make_shared<Device>(root.get(), DeviceTypes::NetAmpA);
    ASSERT_EQ(found->Transmitters().size(), 1);
    // Matching goes by ID, so the found transmitter is given the ID of the one to be updated. The
    // extra one below has ID 7, which matches nothing and is therefore added.
    found->Transmitters().at(0)->SetID(kept->ID());
    found->Transmitters().at(0)->SetNumberOfChannels(4);
    auto extra = std::make_shared<CobranetTransmitter>(found.get());
    extra->SetID(7);
    extra->SetNumberOfChannels(2);
    extra->SetBundle(1500);
    found->AddTransmitter(extra);

    mine->MergeFrom(*found);
    EXPECT_EQ(mine->ID(), found->ID()) << "the other device's ID, allocated when it had none";
    // Read raw on purpose: Transmitters() would fit the list to the type, and a NetAmpA is cut
    // down to a single transmitter there, so the merged extra would be lost before the check.
    ASSERT_EQ(mine->RawTransmitters().size(), 2);
    EXPECT_EQ(mine->RawTransmitters().at(0), kept) << "a matched transmitter stays and takes the values";
    EXPECT_EQ(kept->NumberOfChannels(), 4);
    const auto added = mine->RawTransmitters().at(1);
    // The extra transmitter is copied: the new one has the same ID and bundle but is another
    // object, owned by this device.
    EXPECT_NE(added, extra);
    EXPECT_EQ(added->ID(), 7);
    EXPECT_EQ(added->Bundle(), 1500);
    EXPECT_EQ(added->Owner(), static_cast<ConfigurationObjects::Devices::Interfaces::ICobranetTransmitterOwner*>(mine.get()));
}

TEST_F(DeviceEditingTest, MergeMatchesAmplifierSlotsByNumber)
{
    const auto mine = add(DeviceTypes::CardAmpFrame);
    const auto found = add(DeviceTypes::CardAmpFrame);
    ASSERT_GE(mine->AmpSlots().size(), 3);
    ASSERT_GE(found->AmpSlots().size(), 3);
    // The slot is held by pointer before the merge, so the test can tell an updated slot from a
    // replaced one.
    const auto myThird = mine->AmpSlots().at(2);
    found->AmpSlots().at(2)->SetAmpType(Types::AmpTypes::AmpCardHigh);
    found->AmpSlots().at(2)->SetBackupEnabled(true);

    mine->MergeFrom(*found);
    EXPECT_EQ(mine->AmpSlots().at(2), myThird) << "the slot with that number takes the values";
    EXPECT_EQ(myThird->AmpType(), Types::AmpTypes::AmpCardHigh);
    // Compared with what the found slot reports and not with true, so the check asks only that
    // both slots agree.
    EXPECT_EQ(myThird->BackupEnabled(), found->AmpSlots().at(2)->BackupEnabled());
    EXPECT_EQ(mine->AmpSlots().size(), found->AmpSlots().size());
}

TEST_F(DeviceEditingTest, MergedInputsAndLevelsBelongToThisDevice)
{
    const auto mine = add(DeviceTypes::CardAmpFrame);
    const auto found = add(DeviceTypes::CardAmpFrame);
    // The input list is remembered as pointers, so the comparison after the merge also notices
    // inputs that were replaced by equal copies.
    const auto before = mine->AudioFeeds().items();
    const auto none = std::make_shared<Device>(root.get());
    ASSERT_TRUE(none->AudioFeeds().isEmpty());
    // A first merge from a device without inputs: an empty list means there is nothing to take,
    // not that the inputs should be removed.
    mine->MergeFrom(*none);
    EXPECT_EQ(mine->AudioFeeds().items(), before) << "a device without inputs leaves the inputs alone";

    ASSERT_FALSE(found->AudioFeeds().isEmpty());
    ASSERT_FALSE(found->Zones().isEmpty());
    auto* theirZone = dynamic_cast<AudioZone*>(found->Zones().at(0).get());
    ASSERT_NE(theirZone, nullptr);
    ASSERT_FALSE(theirZone->LevelsDictionary().isEmpty());
    const auto [key, theirLevel] = *theirZone->LevelsDictionary().entries().begin();
    // Changes the first level of the found device's first zone to a value that can be recognised.
    // The key is kept so that the same level can be looked up in this device's zone after the
    // merge.
    theirLevel->SetCurrentValue(-12);

    mine->MergeFrom(*found);
    for (const auto& feed : mine->AudioFeeds()) {
        EXPECT_FALSE(found->AudioFeeds().items().contains(feed)) << "inputs are copies";
        // Each input names the device it belongs to, and after the merge that has to be this one;
        // a copied reference to the found device would be wrong.
        EXPECT_EQ(feed->SourceDevice(), static_cast<ConfigurationObjects::Devices::Interfaces::IAudioSourceDevice*>(mine.get()));
    }
    EXPECT_EQ(mine->AudioFeeds().size(), found->AudioFeeds().size());
    auto* myZone = dynamic_cast<AudioZone*>(mine->Zones().at(0).get());
    ASSERT_NE(myZone, nullptr);
    const auto myLevel = myZone->LevelsDictionary().value(key);
    ASSERT_NE(myLevel, nullptr);
    EXPECT_NE(myLevel, theirLevel) << "levels are copies";
    EXPECT_EQ(myLevel->CurrentValue(), -12);
    // The level is owned by the zone that holds it, not by the device, so the copy must have this
    // device's zone as its owner.
    EXPECT_EQ(myLevel->Owner(), static_cast<GUI::IQivViewModelBase*>(myZone));
    // Changing the found level after the merge proves the separation: the merged value stays -12.
    theirLevel->SetCurrentValue(-20);
    EXPECT_EQ(myLevel->CurrentValue(), -12);
}

TEST_F(DeviceEditingTest, AZoneAMergeAddsBelongsToThisDevice)
{
    // Groups without members keep the zones they are given.
    const auto mine = add(DeviceTypes::CobraNetGroup);
    ASSERT_TRUE(mine->Zones().isEmpty());
    const auto found = std::make_shared<Device>(root.get(), DeviceTypes::CobraNetGroup);
    // GenerateZone only creates the zone; AddZone then puts it in the list. The ID 5 and the name
    // are what the merge has to carry over.
    const auto annex = found->GenerateZone(5, QStringLiteral("Annex"));
    ASSERT_NE(annex, nullptr);
    found->AddZone(annex);

    mine->MergeFrom(*found);
    ASSERT_EQ(mine->Zones().size(), 1);
    const auto added = mine->Zones().at(0);
    // The zone is new to this device, so the merge adds a copy. The found device keeps its own,
    // and the copy's owner is the device that took it.
    EXPECT_NE(added, annex);
    EXPECT_EQ(added->ID(), 5);
    EXPECT_EQ(added->Description(), QStringLiteral("Annex"));
    EXPECT_EQ(added->Owner(), static_cast<ConfigurationObjects::Devices::Interfaces::IZoneOwner*>(mine.get()));
}

// The merge's steps are columns of the record rows, run by rank. The merge kept its former table's
// order when it moved there (setters with side effects, such as the music role before the channel
// count, need it): the former table, once, as the order the ranks must give.
TEST(DeviceMergeOrder, TheRowsMergeInTheOrderOfTheFormerMergeTable)
{
    // Names with capitals are properties, and the lower-case phrases such as "mic numbers" are
    // parts merged by their own steps. The position matters: IsBGMSource stands before NumChannels
    // because a new music role sets the channel count anew.
    const QList<QByteArray> former{
        "BGMDeviceID", "audio feeds", "CommandPort", "UserGroupID", "DefaultChannelLevel", "DefaultPlaylistId", "Description",
        "HasExpansion", "BackupPelkoDeviceID", "TovekDeviceID", "EmergencyPagingBundle", "EmergencyPagingButtonNumber",
        "EmergencyPagingEnabled", "EmergencyPagingEntryCode", "ExternalSource", "ExternalSourceBus", "SupervisionDetails",
        "SupervisionMethod", "FirstBGMInput", "IsBGMSource", "Language", "Location", "LockEnabled", "TestMicCapsule", "MACAddress",
        "Model", "mic numbers", "NonQivDdc", "NumChannels", "VoskelBus", "PollRate", "PullUpResistor", "RecordZone", "ReportPort",
        "PalloType1", "PalloType2", "PalloType3", "WEMBOType", "Start", "Total", "MicLocal1ID", "MicLocal2ID", "MicLocal3ID",
        "MicLocal4ID", "transmitters", "amplifier slots", "zones", "address list"};
    // The lists are compared with their order, so adding, removing or moving a merge step fails
    // here until the list above is changed to match.
    EXPECT_EQ(ConfigurationObjects::Devices::DeviceRecordSteps::MergeOrder(), former);
}

TEST_F(DeviceEditingTest, TheMergedPropertiesAreThePropertiesTheFormerMergeTableCopied)
{
    // The former table copied these as they are; the user group, the mic number of the first input,
    // the local zone groups and the child lists it took as parts, which are no merged property.
    QStringList former{"BGMDeviceID", "CommandPort", "DefaultChannelLevel", "DefaultPlaylistId", "Description", "HasExpansion",
                       "BackupPelkoDeviceID", "TovekDeviceID", "EmergencyPagingBundle", "EmergencyPagingButtonNumber",
                       "EmergencyPagingEnabled", "EmergencyPagingEntryCode", "ExternalSource", "ExternalSourceBus", "SupervisionDetails",
                       "SupervisionMethod", "FirstBGMInput", "IsBGMSource", "Language", "Location", "LockEnabled", "TestMicCapsule",
                       "MACAddress", "Model", "NonQivDdc", "NumChannels", "VoskelBus", "PollRate", "PullUpResistor", "RecordZone",
                       "ReportPort", "PalloType1", "PalloType2", "PalloType3", "WEMBOType", "Start", "Total"};
    QStringList merged;
    for (const QMetaProperty& property : add(DeviceTypes::StationM33)->MergedProperties())
        merged.append(QString::fromLatin1(property.name()));
    // Only the set of properties counts here, so both lists are sorted; the order is checked by
    // the test before this one. As these are lists, a property that appears twice would still be
    // noticed.
    former.sort();
    merged.sort();
    EXPECT_EQ(merged, former);
}

TEST_F(DeviceEditingTest, MergeFromSomethingElseChangesNothing)
{
    const auto station = add(DeviceTypes::StationM33);
    station->SetLocation(QStringLiteral("Lobby"));
    // Marks the device clean so that the later check on the dirty flag shows any write made before
    // the exception.
    station->MarkClean();
    // The fake implements the device interface but is not a Device. The merge needs the concrete
    // class and casts to it by reference, which throws std::bad_cast on a mismatch instead of
    // yielding null.
    TestSupport::FakeDevice other(root.get(), DeviceTypes::StationM33, 44);
    EXPECT_THROW(station->MergeFrom(static_cast<ConfigurationObjects::Devices::Interfaces::IDevice&>(other)), std::bad_cast);
    // MergeFrom can be called with either base type, and the casts select the overload, so both
    // entry points are checked for the same refusal.
    EXPECT_THROW(station->MergeFrom(static_cast<GUI::QivViewModelBase&>(other)), std::bad_cast);
    // The refusal has to come before the first value is taken: the station is neither marked as
    // changed nor altered.
    EXPECT_FALSE(station->IsDirty());
    EXPECT_EQ(station->Location(), QStringLiteral("Lobby"));
}

// What a merge of a device found on the network leaves as the configured device has it, each with
// its reason. A found device carries what the network reports of it (its kind, addresses, MAC
// address, Dante modules) and, for everything else, the defaults of its kind: taking those would
// put the defaults in place of what the site configured.
struct NotMergedFromAFoundDevice {
    const char* where; // a path pattern of the written site
    const char* why;
};

// The first and last patterns are matched against the paths of the written site. The middle entry
// is a description, since tones are compared from the objects, and its reason is fetched below by
// index 1, so the rows must keep their order.
const NotMergedFromAFoundDevice notMergedFromAFoundDevice[] = {
    {R"(^Devices\[\d+\]\.Zones\[\d+\]\.Eq\.Bands\[\d+\]\.Type$)",
     "A zone takes only its background-music channel, levels and description from the found device's zone; its EQ "
     "bands (a type of Disabled or Peaking among them) stay as configured."},
    {"(the monitor tests' runs, read from the objects)",
     "The monitor test is the configured device's own: a found device's test tones are its kind's defaults."},
    {R"(^Actions\[\d+\]\.DestinationType$)",
     "Actions belong to the site's action list, not to the device: where a device's action sends its call stays as "
     "configured."},
};

TEST(FoundDeviceMerge, TheConfiguredEqTestTonesAndActionsStay)
{
    GUI::Messages::SetDialogHost(std::make_shared<TestSupport::ScriptedDialogHost>());
    // The refresh flag is shared by all devices, so its value is remembered here and put back at
    // the end.
    const bool refreshBefore = Device::RefreshActionList();
    auto root = TestSupport::LoadSite(ConfigurationFixture::build());
    // The test tones travel in a document of their own: read from the objects, each set apart
    // from its kind's default.
    const auto tones = [&root] {
        // Gathers one entry per test run, in device and run order, with an unset frequency kept as
        // an empty optional. Two results can then be compared as whole lists.
        QList<std::optional<quint32>> found;
        for (const auto& device : root->DeviceList())
            if (const auto test = dynamic_cast<Device&>(*device).MonTest())
                for (const auto& run : test->TestRuns())
                    found.append(run->Frequency());
        return found;
    };
    // Moves each tone one below its value, with 1000 assumed where none is set, so that becomes
    // 999. If the merge took the found device's defaults, the tones would differ from this list.
    for (const auto& device : root->DeviceList())
        if (const auto test = dynamic_cast<Device&>(*device).MonTest())
            for (const auto& run : test->TestRuns())
                run->SetFrequency(run->Frequency().value_or(1000) - 1);
    const QList<std::optional<quint32>> tonesBefore = tones();
    // A site without monitor tests would make the comparison of the tones pass on two empty lists.
    ASSERT_FALSE(tonesBefore.isEmpty()) << "the site has monitor tests";
    // Written after the tones were shifted and before the first merge, so the differences found
    // later come from the merges alone.
    const Model::Morv before = TestSupport::WrittenSite(*root);
    for (const auto& configured : root->DeviceList()) {
        auto* device = dynamic_cast<Device*>(configured.get());
        ASSERT_NE(device, nullptr);
        // Found on the network: a device of the same kind, matched to the configured one.
        auto found = std::make_shared<Device>(root.get());
        // Only kind and ID are given. All else on the found device is its kind's default, so a
        // value wrongly taken by the merge shows up as a default in the written site.
        found->SetType(device->Type());
        found->SetID(device->ID());
        device->MergeFrom(*found);
    }
    const Model::Morv after = TestSupport::WrittenSite(*root);
    QStringList changed;
    // Only differences whose path matches a row are collected. A merge may change other places in
    // the site without failing this test.
    for (const auto& difference : TestSupport::allDifferences(before, after))
        for (const auto& row : notMergedFromAFoundDevice)
            if (QRegularExpression(QString::fromLatin1(row.where)).match(difference.path).hasMatch())
                changed.append(difference.path + QStringLiteral(": ") + difference.expected + QStringLiteral(" -> ") + difference.actual);
    // At most twelve differences are printed, which keeps the message readable when a whole kind
    // of setting is lost.
    EXPECT_TRUE(changed.isEmpty()) << changed.mid(0, 12).join(u'\n').toStdString();
    EXPECT_EQ(tones(), tonesBefore) << notMergedFromAFoundDevice[1].why;
    // The site holds what the rows name.
    bool bands = false, destinations = false;
    for (const auto& device : before.Devices.value_or(QList<Model::Devices::Device>{})) {
        for (const auto& zone : device.Zones.value_or(QList<Model::Zone>{}))
            bands = bands || (zone.Eq && zone.Eq->Bands && !zone.Eq->Bands->isEmpty());
    }
    for (const auto& action : before.Actions.value_or(QList<Model::MorvAction>{}))
        destinations = destinations || (action.DeviceID && action.DestinationType);
    EXPECT_TRUE(bands);
    EXPECT_TRUE(destinations);
    // The flag and the dialog host reach beyond this test, so both are reset for the tests that
    // run after it in the same process.
    Device::SetRefreshActionList(refreshBefore);
    GUI::Messages::SetDialogHost(nullptr);
}

} // namespace
} // namespace DeviceTests
