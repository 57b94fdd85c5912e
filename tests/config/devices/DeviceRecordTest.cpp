// The device record: a saved device comes back through load and save field for field, the
// structured parts (sub-units, mic numbers, levels, zones, supervision) follow their rules, and a
// bad record loads without throwing and without losing the rest.

#include "DeviceFixture.h"

#include "config/devices/AudioSource.h"
#include "config/devices/Level.h"
#include "config/devices/LevelKeys.h"
#include "config/devices/endpoints/DanteModule.h"
#include "core/Messages.h"
#include "model/records/Device.h"
#include "support/RecordCompare.h"

#include <QMetaEnum>

#include <functional>
#include <limits>

namespace DeviceTests {
namespace {

using Record = Model::Devices::Device;
using Model::Devices::NetworkInformation;
using Model::Devices::SubUnit;

// Sets no SubUnitType, so the unit keeps what a new SubUnit has. The tests below count on the load
// taking such a unit as a CobraNet address. Without `mac` the MAC address stays absent, which is
// not the same as an empty text.
SubUnit cobranetUnit(const QString& address, std::optional<QString> mac = std::nullopt)
{
    SubUnit unit;
    NetworkInformation network;
    network.IpAddress = address;
    network.MacAddress = std::move(mac);
    unit.Network = network;
    return unit;
}

// The type must be spelled in lower case: the load does not take a unit marked "Dante" as a
// module, as SubUnitTypesDanteExactlyCobraNetInAnyCase shows.
SubUnit danteUnit(const QString& name, const QString& address)
{
    SubUnit unit;
    unit.SubUnitType = QStringLiteral("dante");
    NetworkInformation network;
    network.Name = name;
    network.IpAddress = address;
    unit.Network = network;
    return unit;
}

// Without a description the field stays absent instead of becoming an empty text.
Model::Zone zoneRecord(qint32 id, std::optional<QString> description = std::nullopt)
{
    Model::Zone zone;
    zone.ID = id;
    zone.Description = std::move(description);
    return zone;
}

// Most tests here go the same way: set up a device or a record, pass it through load() and save(),
// and compare. save() reads a device into a record, load() makes a device from one, and
// saveAndReload() joins the two. The devices that add() and load() make stay in the root until a
// test removes them.
class DeviceRecord : public DeviceFixture {
public:
    // The local controller is in place before a test makes its first device, so devices are loaded
    // and saved in a root that has one.
    DeviceRecord() { withLocalController(QStringLiteral("10.1.1.20")); }

    // Starts from an empty record, so a field that ApplyToModel does not write stays absent in the
    // result. The tests for absent fields and for absent lists depend on this.
    Record save(Device& device)
    {
        Record record;
        device.ApplyToModel(record);
        return record;
    }

    /// A new device in the root, loaded from `record`.
    std::shared_ptr<Device> load(const Record& record)
    {
        // The device joins the root before it is parsed, so that whatever it looks up there during
        // the load happens as a member of the device list.
        auto device = std::make_shared<Device>(root.get());
        root->AddDevice(device);
        device->ParseModel(record);
        return device;
    }

    /// `device` saved, then taken out of the root and loaded again into a new device.
    std::pair<Record, std::shared_ptr<Device>> saveAndReload(const std::shared_ptr<Device>& device)
    {
        const Record saved = save(*device);
        // The original leaves the root before the copy is loaded. Otherwise two devices with the
        // same saved numbers would stand side by side, and a number held by the original could
        // change what the copy gets. The caller's pointer keeps the original alive, so a test can
        // still compare the two afterwards.
        root->RemoveDevice(device);
        return {saved, load(saved)};
    }

    std::shared_ptr<ConfigurationObjects::Devices::DanteModule> danteModule(Device& owner, const QString& address)
    {
        auto module = std::make_shared<ConfigurationObjects::Devices::DanteModule>(&owner);
        module->SetName(QStringLiteral("Dante ") + address);
        module->SetIpAddress(address);
        return module;
    }

    static QStringList subUnitSummary(const Record& record)
    {
        QStringList summary;
        for (const auto& unit : record.SubUnits.value_or(QList<SubUnit>()))
            summary.append(unit.SubUnitType.value_or(QStringLiteral("?")) + QLatin1Char(' ') +
                           (unit.Network ? unit.Network->IpAddress.value_or(QStringLiteral("-")) : QStringLiteral("no network")));
        return summary;
    }
};

// ---- Round trips ----

TEST_F(DeviceRecord, EveryTypeComesBackThroughLoadAndSave)
{
    // The common settings on every type, in a CobraNet and in a Dante system: whatever a type keeps
    // of them must survive a reload, and the getters' stored defaults must come back as saved.
    const QMetaEnum types = QMetaEnum::fromType<DeviceTypes>();
    for (const bool cobranet : {true, false}) {
        // The flag and the sound card are changed together so that the root describes one kind of
        // system. A mix of the two would test a setup that neither pass means to cover.
        root->Cobranet = cobranet;
        root->Soundcard = cobranet ? Types::SoundcardTypes::CobranetSoundcard16Channel : Types::SoundcardTypes::DanteSoundcard16Channel;
        // The loop walks the enum through Qt's meta-object, so a type added to DeviceTypes is
        // tested without a change here. Unknown is left out, as it stands for no real type.
        for (int i = 0; i < types.keyCount(); ++i) {
            const auto type = static_cast<DeviceTypes>(types.value(i));
            if (type == DeviceTypes::Unknown)
                continue;
            SCOPED_TRACE(std::string(types.key(i)) + (cobranet ? " (CobraNet)" : " (Dante)"));
            auto device = add(type);
            // The children the type needs first, as an operator finds them. The transmitters
            // before the rest: a CobraNet audio source counts its inputs by them.
            device->Transmitters();
            device->OwnedObjects();
            device->SetDescription(QStringLiteral("Lobby %1").arg(i));
            device->SetLocation(QStringLiteral("Floor 2"));
            device->SetDeviceName(QStringLiteral("dev-%1").arg(i));
            device->SetIP(QStringLiteral("10.2.0.%1").arg(i + 1));
            // The index is padded to two digits, so index 7 gives 00:11:22:33:44:07. Padding keeps
            // the last group at the usual width for indexes below 10.
            device->SetMACAddress(QStringLiteral("00:11:22:33:44:%1").arg(i, 2, 10, QLatin1Char('0')));
            device->SetVersion(QStringLiteral("4.2"));
            device->SetDisabled(true);
            // Asked again after the settings, so that children they call for exist before the
            // save. If they first appeared in the loaded copy, the two records would differ.
            device->OwnedObjects();
            const auto [saved, loaded] = saveAndReload(device);
            // Compares what the original saved with what the copy saves. A value that the load
            // drops or changes shows up here; a setting that is not saved at all is missing from
            // both records and does not. RepresentativeDevicesComeBackWithTheirSettings therefore
            // also checks values on the loaded device.
            EXPECT_TRUE(TestSupport::RecordsEqual(saved, save(*loaded)));
            EXPECT_EQ(saved.Type, type);
            // saveAndReload has already removed the original. With the copy gone too, the next
            // type starts in a root without devices, and its numbers do not depend on the types
            // before it.
            root->RemoveDevice(loaded);
        }
    }
}

TEST_F(DeviceRecord, RepresentativeDevicesComeBackWithTheirSettings)
{
    // `setUp` runs on the device that is saved, `check` on the copy that is loaded. The fixture is
    // passed to `setUp` because the lambdas capture nothing and some of them need danteModule().
    // Each `check` picks a few telling values; the comparison of the records covers the other
    // saved fields.
    struct Case {
        const char* name;
        DeviceTypes type;
        std::function<void(DeviceRecord&, Device&)> setUp;
        std::function<void(Device&)> check;
    };
    const Case cases[] = {
        {"button station", DeviceTypes::StationM33,
         [](DeviceRecord&, Device& d) {
             d.SetMicNumber(1, 5);
             d.SetLanguage(Types::MicLanguages(1));
             d.SetLoginTimeout(45);
             d.SetMicLocal2ID(7);
             d.SetLockEnabled(true);
             d.SetMonitorEnabled(true);
             d.SetMicTemplateID(3);
         },
         [](Device& d) {
             EXPECT_EQ(d.GetMicNumber(1), 5);
             EXPECT_EQ(d.LoginTimeout(), 45);
             EXPECT_EQ(d.MicLocal2ID(), 7);
             EXPECT_EQ(d.MicTemplateID(), 3);
         }},
        {"touch station", DeviceTypes::TouchStationM61,
         [](DeviceRecord&, Device& d) {
             d.SetMicTemplateID(9);
             d.SetIsHorizontal(true);
             d.SetUserGroupID(4);
         },
         [](Device& d) {
             EXPECT_EQ(d.MicTemplateID(), 9);
             EXPECT_EQ(d.UserGroupID(), 4);
         }},
        {"card amplifier frame", DeviceTypes::CardAmpFrame,
         [](DeviceRecord&, Device& d) {
             // A number set by hand has to survive the reload. Had the copy numbered itself in the
             // then empty root, it would not be expected to arrive at 12.
             d.SetFrameNumber(12);
             d.SetBackupAmpInstalled(true);
             d.SetRecordZone(2);
         },
         [](Device& d) {
             EXPECT_EQ(d.FrameNumber(), 12);
             EXPECT_EQ(d.OptionalBackupAmpInstalled(), true);
             EXPECT_FALSE(d.AmpSlots().isEmpty());
         }},
        {"Brantis amplifier frame", DeviceTypes::BrantisAmpFrame,
         [](DeviceRecord&, Device& d) {
             d.SetFrameNumber(3);
             d.SetSubUnit(2);
         },
         [](Device& d) { EXPECT_EQ(d.SubUnit(), 2); }},
        {"logic unit with expansion board", DeviceTypes::LogicInputA,
         [](DeviceRecord&, Device& d) {
             d.SetHasExpansion(true);
         },
         [](Device& d) {
             EXPECT_EQ(d.HasExpansion(), true);
             // The number of logic inputs follows from the expansion flag, so the load has to
             // restore the flag for all 32 to be there.
             EXPECT_EQ(d.LogicInputs().size(), 32);
         }},
        {"logic frame", DeviceTypes::BrantisLogicIo, [](DeviceRecord&, Device& d) { d.SetPullUpResistor(false); },
         [](Device& d) {
             EXPECT_EQ(d.PullUpResistor(), false);
             EXPECT_FALSE(d.LogicInputs().isEmpty());
         }},
        {"CobraNet bridge", DeviceTypes::AudioBridgeCobranet,
         [](DeviceRecord&, Device& d) {
             d.SetLocalCobraNetIP(QStringLiteral("10.3.0.1"));
             d.SetGlobalCobraNetIP(QStringLiteral("10.3.0.2"));
             d.SetBackupLocalCobraNetIP(QStringLiteral("10.3.0.3"));
             d.SetBackupGlobalCobraNetIP(QStringLiteral("10.3.0.4"));
         },
         [](Device& d) { EXPECT_EQ(d.BackupGlobalCobraNetIP(), QStringLiteral("10.3.0.4")); }},
        {"CobraNet-Dante bridge", DeviceTypes::AudioBridgeCobranetDante,
         [](DeviceRecord&, Device& d) {
             d.SetCobraNetIP(QStringLiteral("10.4.0.1"));
             d.SetBackupCobranetIP(QStringLiteral("10.4.0.2"));
             // The type gives the bridge its two modules.
             ASSERT_EQ(d.DanteModules().size(), 2);
             // The modules exist already, because the test calls OwnedObjects before `setUp`; they
             // are given addresses here, not added. A failed ASSERT_EQ leaves only this lambda, so
             // the indexes below it are not reached but the test itself goes on.
             d.DanteModules().at(0)->SetIpAddress(QStringLiteral("10.4.0.11"));
             d.DanteModules().at(1)->SetIpAddress(QStringLiteral("10.4.0.12"));
         },
         [](Device& d) {
             ASSERT_EQ(d.DanteModules().size(), 2);
             EXPECT_EQ(d.DanteModules().at(1)->IpAddress(), QStringLiteral("10.4.0.12"));
         }},
        {"IP loudspeaker", DeviceTypes::QivIPSpeaker,
         [](DeviceRecord&, Device& d) {
             // A negative owner ID is a value to keep: it must come back as -1 and not as absent.
             d.SetOwnerDeviceID(-1);
             d.SetCodec(Types::RtpCodec(1));
             d.SetAccessCode(1234);
         },
         [](Device& d) {
             EXPECT_EQ(d.OwnerDeviceID(), -1);
             EXPECT_EQ(d.AccessCode(), 1234);
         }},
        {"WEMBO line", DeviceTypes::WEMBO,
         [](DeviceRecord& t, Device& d) {
             d.SetWEMBOType(Types::WEMBOType::WemboD);
             d.AddDanteModule(t.danteModule(d, QStringLiteral("10.5.0.20")));
         },
         [](Device& d) { EXPECT_EQ(d.WEMBOType(), Types::WEMBOType::WemboD); }},
        {"intercom group", DeviceTypes::IPEndpointGroup,
         [](DeviceRecord&, Device& d) {
             d.SetIntercomToneID(11);
             d.SetIntercomAnnouncementClassID(12);
             d.SetNodeIDOffset(512);
         },
         [](Device& d) {
             EXPECT_EQ(d.IntercomToneID(), 11);
             EXPECT_EQ(d.ButtonActions().size(), 4);
         }},
        {"Dante device numbering inputs past 16", DeviceTypes::GenericDanteDevice,
         [](DeviceRecord&, Device& d) { d.SetMicNumber(20, 777); }, [](Device& d) { EXPECT_EQ(d.GetMicNumber(20), 777); }},
        {"sign group", DeviceTypes::SignGroup, [](DeviceRecord&, Device& d) { d.SetTotal(3); },
         [](Device& d) { EXPECT_EQ(d.Total(), 3); }},
        {"sound card", DeviceTypes::PCI_1, [](DeviceRecord&, Device& d) { d.SetOwnerDeviceID(-1); },
         [](Device& d) { EXPECT_EQ(d.OwnerDeviceID(), -1); }},
        {"telephone interface", DeviceTypes::TelephoneInterface,
         [](DeviceRecord&, Device& d) {
             d.SetOwnerDeviceID(-1);
             d.SetPhoneMenuRepeatCount(4);
             d.SetDialoutRingingTimeoutSeconds(12.5f);
             d.SetIntercomRequestPromptID(21);
             d.SetLocalSipIpAddress(QStringLiteral("10.1.1.99"));
         },
         [](Device& d) {
             EXPECT_EQ(d.PhoneMenuRepeatCount(), 4);
             // 12.5 has an exact binary form, so comparing the floats with EXPECT_EQ needs no
             // tolerance. A value such as 12.6 could come back slightly changed if it passed
             // through another number type.
             EXPECT_EQ(d.DialoutRingingTimeoutSeconds(), 12.5f);
             EXPECT_EQ(d.LocalSipIpAddress(), QStringLiteral("10.1.1.99"));
         }},
        {"external supervised device", DeviceTypes::ExternalSupervisedDevice,
         [](DeviceRecord&, Device& d) {
             d.SetSupervisionMethod(Types::ExternalSupervisionMethod::SNMP);
             d.SetSupervisionDetails(QStringLiteral("community=site"));
         },
         [](Device& d) { EXPECT_EQ(d.SupervisionMethod(), Types::ExternalSupervisionMethod::SNMP); }},
        {"visual-alert speaker", DeviceTypes::Glimsy,
         [](DeviceRecord&, Device& d) {
             // The playlist is added before it is made the default, so that ID 4 names a playlist
             // the device has at that moment.
             d.AddAvailablePlaylist(ConfigurationObjects::Devices::GlimsyPlaylist(4, QStringLiteral("Fire"), true, true));
             d.SetDefaultPlaylistId(4);
             d.SetDefaultSignText(QStringLiteral("Exit"));
         },
         [](Device& d) { EXPECT_EQ(d.AvailablePlaylists().size(), 1); }},
    };
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard16Channel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = add(c.type);
        // Builds the children before `setUp`, as some cases change children that the type
        // provides. The second call after `setUp` adds those that the new settings require, so the
        // save sees a settled device.
        device->OwnedObjects();
        c.setUp(*this, *device);
        device->OwnedObjects();
        const auto [saved, loaded] = saveAndReload(device);
        EXPECT_TRUE(TestSupport::RecordsEqual(saved, save(*loaded)));
        // Needed beside the comparison above, which would also pass if a setting were missing from
        // both records.
        c.check(*loaded);
        root->RemoveDevice(loaded);
    }
}

// The record holds four fields that the device does not hand back, so a load followed by a save
// does not repeat its input in full. Code that rewrites a record this way cannot count on those
// fields surviving.
TEST_F(DeviceRecord, FieldsTheMappingDoesNotWriteStayAbsent)
{
    Record record;
    record.Type = DeviceTypes::CardAmpFrame;
    record.SoundCardIP = QStringLiteral("10.0.0.5");
    record.WCFPort = 8080;
    record.TTSEnabled = true;
    record.MonitorTest = Model::Devices::MonitorTest();
    const auto written = save(*load(record));
    EXPECT_FALSE(written.SoundCardIP);
    EXPECT_FALSE(written.WCFPort);
    EXPECT_FALSE(written.TTSEnabled);
    EXPECT_FALSE(written.MonitorTest) << "the monitor test travels as a document of its own";
    // Always written, even empty.
    EXPECT_TRUE(written.AudioFeeds);
    // An empty list that is written differs from one left out: on load an absent list keeps what
    // the device has, while an empty one clears it. Leaving out empty lists would let old entries
    // survive in a device that is parsed again.
    EXPECT_TRUE(written.CoControllerIPs);
    EXPECT_TRUE(written.SubUnits);
}

// ---- Sub-units ----

TEST_F(DeviceRecord, TheCobraNetDanteBridgeInterleavesItsAddressesAndModules)
{
    // The order in the record is main address, main module, backup address, backup module. The
    // backup module is written twice, last in SubUnits and alone in BackupSubUnits. Which module
    // is the backup follows from the order of the AddDanteModule calls, so swapping them swaps the
    // roles.
    auto bridge = add(DeviceTypes::AudioBridgeCobranetDante);
    bridge->SetCobraNetIP(QStringLiteral("10.4.0.1"));
    bridge->SetBackupCobranetIP(QStringLiteral("10.4.0.2"));
    bridge->AddDanteModule(danteModule(*bridge, QStringLiteral("10.4.0.11")));
    bridge->AddDanteModule(danteModule(*bridge, QStringLiteral("10.4.0.12")));
    const auto [saved, loaded] = saveAndReload(bridge);

    EXPECT_EQ(subUnitSummary(saved), (QStringList{QStringLiteral("cobranet 10.4.0.1"), QStringLiteral("dante 10.4.0.11"),
                                                  QStringLiteral("cobranet 10.4.0.2"), QStringLiteral("dante 10.4.0.12")}));
    ASSERT_TRUE(saved.BackupSubUnits);
    ASSERT_EQ(saved.BackupSubUnits->size(), 1);
    EXPECT_EQ(saved.BackupSubUnits->first().Network->IpAddress, QStringLiteral("10.4.0.12"));
    EXPECT_FALSE(saved.Network) << "the bridge's addresses travel in its sub-units";

    // The addresses return to their own properties by position: the first CobraNet unit is the
    // main address and the second the backup.
    EXPECT_EQ(loaded->CobraNetIP(), QStringLiteral("10.4.0.1"));
    EXPECT_EQ(loaded->BackupCobranetIP(), QStringLiteral("10.4.0.2"));
    ASSERT_EQ(loaded->DanteModules().size(), 2);
    EXPECT_EQ(loaded->DanteModules().at(0)->IpAddress(), QStringLiteral("10.4.0.11"));
    EXPECT_EQ(loaded->DanteModules().at(1)->IpAddress(), QStringLiteral("10.4.0.12"));
}

// From the main list only the first Dante unit is taken, here A. B and C are passed over even
// though the bridge has room for a second module, because that place is filled from
// BackupSubUnits. With D in that list the modules are A and D.
TEST_F(DeviceRecord, TheCobraNetDanteBridgeTakesOneMainModuleAndOneBackup)
{
    Record record;
    record.Type = DeviceTypes::AudioBridgeCobranetDante;
    record.SubUnits = QList<SubUnit>{cobranetUnit(QStringLiteral("10.4.0.1"), QStringLiteral("00-11-22-33-44-55")),
                                     danteUnit(QStringLiteral("A"), QStringLiteral("10.4.0.11")),
                                     danteUnit(QStringLiteral("B"), QStringLiteral("10.4.0.12")),
                                     danteUnit(QStringLiteral("C"), QStringLiteral("10.4.0.13"))};
    // The type's layout gives the bridge two modules; the second is not taken from the main list.
    const auto mainOnly = load(record);
    // Checked with ASSERT because at(0) on an empty list would abort the whole test program
    // instead of failing this one test.
    ASSERT_FALSE(mainOnly->DanteModules().isEmpty());
    EXPECT_EQ(mainOnly->DanteModules().at(0)->Name(), QStringLiteral("A"));
    for (const auto& module : mainOnly->DanteModules())
        EXPECT_NE(module->Name(), QStringLiteral("B")) << "further Dante sub-units are not the bridge's";

    record.BackupSubUnits = QList<SubUnit>{danteUnit(QStringLiteral("D"), QStringLiteral("10.4.0.14"))};
    const auto withBackup = load(record);
    ASSERT_EQ(withBackup->DanteModules().size(), 2);
    EXPECT_EQ(withBackup->DanteModules().at(1)->Name(), QStringLiteral("D"));
}

TEST_F(DeviceRecord, SubUnitsByType)
{
    // `subUnits` is the expected list in the form subUnitSummary gives, and its order counts.
    // `keepsNetwork` tells whether the device also writes its Network field: the three bridges do
    // not, as their addresses travel in sub-units, while the WEMBO line and the station do.
    struct Case {
        const char* name;
        DeviceTypes type;
        std::function<void(DeviceRecord&, Device&)> setUp;
        QStringList subUnits;
        bool keepsNetwork;
    };
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard16Channel;
    const Case cases[] = {
        {"the CobraNet bridge lists its four addresses", DeviceTypes::AudioBridgeCobranet,
         [](DeviceRecord&, Device& d) {
             d.SetLocalCobraNetIP(QStringLiteral("10.3.0.1"));
             d.SetGlobalCobraNetIP(QStringLiteral("10.3.0.2"));
             d.SetBackupLocalCobraNetIP(QStringLiteral("10.3.0.3"));
             d.SetBackupGlobalCobraNetIP(QStringLiteral("10.3.0.4"));
         },
         {"cobranet 10.3.0.1", "cobranet 10.3.0.2", "cobranet 10.3.0.3", "cobranet 10.3.0.4"}, false},
        {"a WEMBO line of size C lists its one further address, then its modules", DeviceTypes::WEMBO,
         [](DeviceRecord& t, Device& d) {
             d.SetIP(QStringLiteral("10.5.0.10"));
             d.SetWEMBOType(Types::WEMBOType::WemboC);
             d.AddDanteModule(t.danteModule(d, QStringLiteral("10.5.0.20")));
         },
         {"cobranet 10.5.0.11", "dante 10.5.0.20"}, true},
        {"a WEMBO line of size A lists its modules only", DeviceTypes::WEMBO,
         [](DeviceRecord& t, Device& d) {
             d.SetIP(QStringLiteral("10.5.0.10"));
             d.SetWEMBOType(Types::WEMBOType::WemboA);
             d.AddDanteModule(t.danteModule(d, QStringLiteral("10.5.0.20")));
         },
         {"dante 10.5.0.20"}, true},
        {"the Dante bridge lists its modules", DeviceTypes::AudioBridgeDante,
         [](DeviceRecord& t, Device& d) {
             d.AddDanteModule(t.danteModule(d, QStringLiteral("10.6.0.1")));
             d.AddDanteModule(t.danteModule(d, QStringLiteral("10.6.0.2")));
         },
         {"dante 10.6.0.1", "dante 10.6.0.2"}, false},
        {"a device of three addresses lists the two after its first", DeviceTypes::StationM19,
         [](DeviceRecord&, Device& d) {
             // The first address is saved in Network and the other two as sub-units, so the load
             // has to put the list together from both places in the same order.
             d.SetIPAddresses({QStringLiteral("10.7.0.1"), QStringLiteral("10.7.0.2"), QStringLiteral("10.7.0.3")});
         },
         {"cobranet 10.7.0.2", "cobranet 10.7.0.3"}, true},
        {"a device of one address lists none", DeviceTypes::StationM19,
         [](DeviceRecord&, Device& d) { d.SetIP(QStringLiteral("10.7.0.1")); }, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = add(c.type);
        c.setUp(*this, *device);
        const auto [saved, loaded] = saveAndReload(device);
        EXPECT_EQ(subUnitSummary(saved), c.subUnits);
        EXPECT_EQ(bool(saved.Network), c.keepsNetwork);
        // `device` is out of the root by now but still held by this pointer, so its addresses can
        // be read for the comparison.
        EXPECT_EQ(loaded->IPAddresses(), device->IPAddresses()) << "the addresses come back in their order";
        root->RemoveDevice(loaded);
    }
}

TEST_F(DeviceRecord, TheAddressListComesFromTheNetworkAndTheSubUnits)
{
    struct Case {
        const char* name;
        std::optional<QString> networkAddress;
        std::optional<QList<SubUnit>> subUnits;
        QStringList addresses;
    };
    SubUnit withoutNetwork;
    const Case cases[] = {
        {"no sub-units: the network address alone", QStringLiteral("10.8.0.1"), std::nullopt, {"10.8.0.1"}},
        {"nothing at all: no address", std::nullopt, std::nullopt, {"0.0.0.0"}},
        {"an address given twice is listed once", QStringLiteral("10.8.0.1"),
         QList<SubUnit>{cobranetUnit(QStringLiteral("10.8.0.2")), cobranetUnit(QStringLiteral("10.8.0.1")),
                        cobranetUnit(QStringLiteral("10.8.0.2"))},
         {"10.8.0.1", "10.8.0.2"}},
        {"a sub-unit without network information gives no address", QStringLiteral("10.8.0.1"),
         QList<SubUnit>{withoutNetwork, cobranetUnit(QStringLiteral("10.8.0.3"))}, {"10.8.0.1", "10.8.0.3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        record.Type = DeviceTypes::StationM19;
        // Network is filled only when the case has an address. The case with nothing at all
        // therefore tests a record without a Network, not one whose address is empty.
        if (c.networkAddress) {
            NetworkInformation network;
            network.IpAddress = c.networkAddress;
            record.Network = network;
        }
        record.SubUnits = c.subUnits;
        EXPECT_EQ(load(record)->IPAddresses(), c.addresses);
    }
}

TEST_F(DeviceRecord, ARecordWithoutSubUnitsLeavesTheDanteModules)
{
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard16Channel;
    auto device = add(DeviceTypes::GenericDanteDevice);
    // The test keeps its own pointer to the module, because it later compares identity, not
    // content. While this pointer lives, a module made by the load cannot take the same memory
    // address and pass for the old one.
    const auto module = danteModule(*device, QStringLiteral("10.9.0.1"));
    device->AddDanteModule(module);
    Record record = save(*device);
    // An absent list must leave the very same module object in place. Modules built anew with
    // equal values would fail the comparison below.
    record.SubUnits.reset();
    device->ParseModel(record);
    ASSERT_EQ(device->DanteModules().size(), 1);
    EXPECT_EQ(device->DanteModules().at(0), module);

    record.SubUnits = QList<SubUnit>{};
    device->ParseModel(record);
    // After an empty list the device may hold no module or others that its type provides. The
    // condition reads at(0) only when there is exactly one module and otherwise compares a null
    // pointer, so it allows for either outcome.
    EXPECT_NE(device->DanteModules().size() == 1 ? device->DanteModules().at(0) : nullptr, module) << "an empty list replaces them";
}

// ---- Mic numbers ----

TEST_F(DeviceRecord, MicNumbersLoadByPositionAndZeroLeavesAnInput)
{
    auto station = add(DeviceTypes::StationM33);
    station->SetMicNumber(1, 11);
    station->SetMicNumber(2, 12);
    Record record = save(*station);
    // A zero means that the record says nothing about this input, so 11 and 12 stay and only the
    // third input becomes 7. A number can therefore not be removed by loading a zero over it.
    record.MicNumbers = QList<qint32>{0, 0, 7};
    station->ParseModel(record);
    EXPECT_EQ(station->StoredMicNumbers()[0], 11);
    EXPECT_EQ(station->StoredMicNumbers()[1], 12);
    EXPECT_EQ(station->StoredMicNumbers()[2], 7);

    // More numbers than a device has inputs: the rest belong to no input and change nothing.
    QList<qint32> tooMany;
    // Makes the numbers 101 to 140. The 32nd, 100 + 32 = 132, fills the last slot, and the eight
    // after it have to be dropped without an exception.
    for (qint32 i = 1; i <= 40; ++i)
        tooMany.append(100 + i);
    record.MicNumbers = tooMany;
    EXPECT_NO_THROW(station->ParseModel(record));
    EXPECT_EQ(station->StoredMicNumbers()[31], 132);
}

// The list ends at the last input that has a number, and gaps before it are written as zeros:
// inputs 1 and 3 with 5 and 7 give 5, 0, 7. Without any number the list is absent, not empty. A
// zero read back leaves the input unset, which is why the loaded slots equal the original's.
TEST_F(DeviceRecord, MicNumbersSaveEveryInputWithoutTrailingZeros)
{
    struct Case {
        const char* name;
        QList<std::pair<qint32, qint32>> numbers;
        std::optional<QList<qint32>> saved;
    };
    const Case cases[] = {
        {"none: no list", {}, std::nullopt},
        {"inputs 1 and 2", {{1, 5}, {2, 6}}, QList<qint32>{5, 6}},
        {"a gap is a zero", {{1, 5}, {3, 7}}, QList<qint32>{5, 0, 7}},
        {"inputs past 16 are kept", {{1, 5}, {20, 9}, {32, 10}},
         QList<qint32>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A device of no type allocates no numbers of its own.
        auto device = add();
        for (const auto& [input, number] : c.numbers)
            device->SetMicNumber(input, number);
        const auto [saved, loaded] = saveAndReload(device);
        EXPECT_EQ(saved.MicNumbers, c.saved);
        EXPECT_EQ(loaded->StoredMicNumbers(), device->StoredMicNumbers());
        root->RemoveDevice(loaded);
    }
}

// ---- Levels ----

TEST_F(DeviceRecord, LevelsTakeTheRangeOfTheDevicesType)
{
    struct Case {
        const char* name;
        DeviceTypes type;
        double stored;
        qint32 minimum, maximum, value;
    };
    const Case cases[] = {
        {"an IP loudspeaker's microphone level is 0 to 9", DeviceTypes::QivIPSpeaker, 5, 0, 9, 5},
        {"and a value beyond it is held at 9", DeviceTypes::QivIPSpeaker, 10, 0, 9, 9},
        {"other devices' levels are -60 to 10", DeviceTypes::StationM33, -20, -60, 10, -20},
    };
    const QString key = QString::fromLatin1(ConfigurationObjects::Devices::LevelKeys::LevelMic);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        record.Type = c.type;
        Model::Level level;
        level.CurrentValue = c.stored;
        // The dictionary is optional in the record: emplace() creates an empty one and returns it,
        // so that the level can be inserted in the same statement.
        record.LevelsDictionary.emplace().insert(key, level);
        const auto device = load(record);
        const auto* loaded = device->LevelsDictionary().get(key);
        // Two things can be missing: the entry for the key, and the level inside the entry. Both
        // are checked before the level is used.
        ASSERT_TRUE(loaded && *loaded);
        EXPECT_EQ((*loaded)->Minimum(), c.minimum);
        EXPECT_EQ((*loaded)->Maximum(), c.maximum);
        EXPECT_EQ((*loaded)->CurrentValue(), c.value);
    }
}

// ---- Zones and the description ----

TEST_F(DeviceRecord, ADeviceOfOneZoneSharesItsDescription)
{
    struct Case {
        const char* name;
        std::optional<QString> deviceDescription;
        QList<Model::Zone> zones;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"a blank device description takes the zone's", QStringLiteral("  "), {zoneRecord(1, QStringLiteral("Hall"))},
         QStringLiteral("Hall")},
        {"a device description of its own is kept", QStringLiteral("Lobby"), {zoneRecord(1, QStringLiteral("Hall"))},
         QStringLiteral("Lobby")},
        {"two zones: the device's own, even empty", QString(), {zoneRecord(1, QStringLiteral("Hall")), zoneRecord(2, QStringLiteral("Bar"))},
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        record.Type = DeviceTypes::AudioOutputA;
        record.Description = c.deviceDescription;
        record.Zones = c.zones;
        const auto device = load(record);
        // value_or makes an absent description and an empty one compare equal, as the test does
        // not care which of the two the device returns.
        EXPECT_EQ(device->Description().value_or(QString()), c.expected.value_or(QString()));
        if (c.zones.size() == 1) {
            ASSERT_FALSE(device->Zones().isEmpty());
            EXPECT_EQ(device->Zones().first()->Description(), c.expected) << "the single zone carries the device's description";
        }
    }
}

TEST_F(DeviceRecord, AZoneListedTwiceKeepsTheFirstAndIsReported)
{
    QStringList errors;
    QObject listener;
    // The handler writes to `errors` by reference. `listener` is declared after the list and is
    // thus destroyed before it.
    GUI::Messages::RegisterErrorHandler(&listener, [&](const QString& text) { errors.append(text); });
    Record record;
    record.Type = DeviceTypes::BrantisAmpFrame;
    record.ID = 8;
    record.Zones = QList<Model::Zone>{zoneRecord(1, QStringLiteral("First")), zoneRecord(2, QStringLiteral("Other")),
                                      zoneRecord(1, QStringLiteral("Second"))};
    const auto device = load(record);
    qsizetype withIdOne = 0;
    // Counts the zones with ID 1 instead of checking the size of the whole list. The first entry
    // has to win, so "Second" must not overwrite "First", and the one message must name the zone.
    for (const auto& zone : device->Zones()) {
        if (zone->ID() == 1) {
            ++withIdOne;
            EXPECT_EQ(zone->Description(), QStringLiteral("First"));
        }
    }
    EXPECT_EQ(withIdOne, 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("zone 1"))) << errors.first().toStdString();
}

// ---- Supervision method ----

TEST_F(DeviceRecord, TheSupervisionMethodIsReadByItsExactName)
{
    struct Case {
        std::optional<QString> text;
        Types::ExternalSupervisionMethod expected;
    };
    const Case cases[] = {
        {QStringLiteral("SNMP"), Types::ExternalSupervisionMethod::SNMP},
        {QStringLiteral("snmp"), Types::ExternalSupervisionMethod::QIVNet},
        {QStringLiteral(" SNMP "), Types::ExternalSupervisionMethod::QIVNet},
        {QStringLiteral("2"), Types::ExternalSupervisionMethod::QIVNet},
        {QStringLiteral(""), Types::ExternalSupervisionMethod::QIVNet},
        {std::nullopt, Types::ExternalSupervisionMethod::QIVNet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("(absent)")).toStdString());
        auto device = add(DeviceTypes::ExternalSupervisedDevice);
        device->SetSupervisionMethod(Types::ExternalSupervisionMethod::QIVNet);
        Record record = save(*device);
        record.SupervisionMethod = c.text;
        device->ParseModel(record);
        EXPECT_EQ(device->SupervisionMethod(), c.expected);
    }
}

// ---- Lists: absent keeps, empty clears ----

TEST_F(DeviceRecord, AnAbsentListKeepsTheDevicesAndAnEmptyOneClearsIt)
{
    auto gateway = add(DeviceTypes::ExtM920);
    Record record = save(*gateway);
    // Filled by hand, as a new gateway has no co-controllers to save. The same record is then
    // changed twice, so that between the three loads nothing differs except this list.
    record.CoControllerIPs = QList<QString>{QStringLiteral("10.10.0.1"), QStringLiteral("10.10.0.2")};
    gateway->ParseModel(record);
    ASSERT_EQ(gateway->CoControllers().size(), 2);

    record.CoControllerIPs.reset();
    gateway->ParseModel(record);
    EXPECT_EQ(gateway->CoControllers().size(), 2);

    record.CoControllerIPs = QList<QString>{};
    gateway->ParseModel(record);
    EXPECT_TRUE(gateway->CoControllers().isEmpty());
}

// ---- The caller's record ----

TEST_F(DeviceRecord, LoadingLeavesTheRecordAsGiven)
{
    auto frame = add(DeviceTypes::BrantisAmpFrame);
    frame->SetFrameNumber(4);
    Record record = save(*frame);
    Model::Devices::MonitorTest test;
    record.MonitorTest = test;
    // The copy is taken after the monitor test has been put in, since save() does not write that
    // field. The load must not alter its input, because a caller may go on using the record.
    const Record before = record;
    load(record);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, record));
    ASSERT_TRUE(record.MonitorTest);
}

// ---- Inputs ----

TEST_F(DeviceRecord, AudioFeedsAreSavedByIndexWithoutTheLocalChoices)
{
    auto frame = add(DeviceTypes::CardAmpFrame);
    Record record = save(*frame);
    ASSERT_TRUE(record.AudioFeeds);
    // Starting at 0 and asking for strictly larger values checks three things at once: indexes
    // start at 1 or above, they rise, and none appears twice. 1, 2, 4 would pass; 1, 1 or a
    // leading 0 would not.
    qint32 previous = 0;
    for (const auto& feed : *record.AudioFeeds) {
        EXPECT_GT(feed.DeviceIndex, previous);
        previous = feed.DeviceIndex;
    }
}

// ---- Children the device keeps in its record ----

TEST_F(DeviceRecord, PlaylistMappingsComeBackByCategory)
{
    // The root has two categories but the record maps only category 3, to playlist 7 with
    // direction "NE". The device still makes a mapping for category 5, and the save has to leave
    // that one out of both lists so that they equal the input.
    root->AlertImageCategoryStore.Append(std::make_shared<TestSupport::FakeAlertImageCategory>(3));
    root->AlertImageCategoryStore.Append(std::make_shared<TestSupport::FakeAlertImageCategory>(5));
    Record record;
    record.Type = DeviceTypes::Glimsy;
    Model::Devices::GlimsyPlaylist playlist;
    playlist.Id = 7;
    playlist.HasDirection = true;
    record.Playlists = QList<Model::Devices::GlimsyPlaylist>{playlist};
    record.AlertImageToPlaylistID = Model::OrderedMap<qint32, qint32>{{3, 7}};
    record.AlertImageToDirection = Model::OrderedMap<qint32, std::optional<QString>>{{3, QStringLiteral("NE")}};
    const auto device = load(record);
    const auto written = save(*device);
    ASSERT_TRUE(written.AlertImageToPlaylistID && written.AlertImageToDirection);
    EXPECT_TRUE(written.AlertImageToPlaylistID->entries() == record.AlertImageToPlaylistID->entries());
    EXPECT_TRUE(written.AlertImageToDirection->entries() == record.AlertImageToDirection->entries())
        << "category 5 has no direction and is left out";
    EXPECT_EQ(device->AlertImagePlaylistMappings().size(), 2) << "one mapping per category of the root";
}

TEST_F(DeviceRecord, CobraNetChannelsComeBackWithTheirBundles)
{
    root->Cobranet = true;
    root->Soundcard = Types::SoundcardTypes::CobranetSoundcard16Channel;
    auto frame = add(DeviceTypes::BrantisAmpFrame);
    // The frame number is set before the bundle. A later change of the number would have the
    // frame's bundles chosen again and could replace the 2345 set by hand.
    frame->SetFrameNumber(2);
    // The frame's second transmitter carries its monitor audio on a bundle of its own.
    ASSERT_GE(frame->Transmitters().size(), 2);
    frame->Transmitters().at(1)->SetBundle(2345);
    const auto [saved, loaded] = saveAndReload(frame);
    ASSERT_TRUE(saved.Transmitters);
    EXPECT_TRUE(TestSupport::RecordsEqual(saved, save(*loaded)));
    bool found = false;
    // Looks through all transmitters, since the test asks only that the bundle survives and not at
    // which position.
    for (const auto& transmitter : loaded->Transmitters())
        found = found || transmitter->Bundle() == 2345;
    EXPECT_TRUE(found) << "the loaded transmitter keeps its bundle";
}

TEST_F(DeviceRecord, TheMusicBundleIsWrittenForCobraNetListeners)
{
    root->Cobranet = true;
    root->Soundcard = Types::SoundcardTypes::CobranetSoundcard16Channel;
    auto source = add(DeviceTypes::BrantisAmpFrame);
    // The source must be marked before its transmitters are read, as the BGM transmitter searched
    // for below belongs to a music source.
    source->SetIsBGMSource(true);
    std::optional<qint32> bundle;
    for (const auto& transmitter : source->Transmitters()) {
        if (transmitter->Type() == Types::CobranetTransmitterTypes::BGM)
            bundle = transmitter->Bundle();
    }
    ASSERT_TRUE(bundle) << "a music source sends on a BGM transmitter";

    auto listener = add(DeviceTypes::BrantisAmpFrame);
    // The listener stores only the source's ID. The bundle in its record is found through that ID,
    // so the source has to be in the root when the listener is saved.
    listener->SetBGMDeviceID(source->ID());
    EXPECT_EQ(save(*listener).BGMBundle, bundle);
    EXPECT_FALSE(save(*source).BGMBundle) << "a device that listens to nothing has no music bundle";
}

// "COBRANET" still gives the bridge its address, while "Dante" is not recognised as "dante". The
// misspelled unit X stands before A on purpose: if it were accepted, X and not A would be the
// first module.
TEST_F(DeviceRecord, SubUnitTypesDanteExactlyCobraNetInAnyCase)
{
    Record record;
    record.Type = DeviceTypes::AudioBridgeCobranetDante;
    SubUnit upper = cobranetUnit(QStringLiteral("10.4.0.1"));
    upper.SubUnitType = QStringLiteral("COBRANET");
    SubUnit notDante = danteUnit(QStringLiteral("X"), QStringLiteral("10.4.0.9"));
    notDante.SubUnitType = QStringLiteral("Dante");
    record.SubUnits = QList<SubUnit>{upper, notDante, danteUnit(QStringLiteral("A"), QStringLiteral("10.4.0.11"))};
    const auto bridge = load(record);
    EXPECT_EQ(bridge->CobraNetIP(), QStringLiteral("10.4.0.1"));
    ASSERT_FALSE(bridge->DanteModules().isEmpty());
    EXPECT_EQ(bridge->DanteModules().at(0)->Name(), QStringLiteral("A"));
}

// ---- Bad input ----

TEST_F(DeviceRecord, AnOddRecordLoadsAndSavesWithoutThrowing)
{
    // `make` shapes an empty record, so each case holds just the fields it names. The test asks
    // for no particular result, only that neither the load nor the save throws.
    struct Case {
        const char* name;
        std::function<void(Record&)> make;
    };
    const Case cases[] = {
        {"a type number with no member", [](Record& r) { r.Type = static_cast<DeviceTypes>(999); }},
        {"no type at all", [](Record& r) { r.Type.reset(); }},
        {"negative and huge numbers",
         [](Record& r) {
             r.Type = DeviceTypes::CardAmpFrame;
             r.ID = -5;
             r.FrameNumber = std::numeric_limits<qint32>::max();
             r.NumChannels = -3;
             r.Start = std::numeric_limits<qint32>::min();
             r.Total = 100000;
             r.AccessCode = -1;
             r.MicNumbers = QList<qint32>{-1, std::numeric_limits<qint32>::max()};
         }},
        {"zones for a type that makes none",
         [](Record& r) {
             r.Type = DeviceTypes::LIR;
             // The same ID twice, on a type that makes no zones of its own: reading the list must
             // cope with both at once.
             r.Zones = QList<Model::Zone>{zoneRecord(1), zoneRecord(1)};
         }},
        {"a level entry without a level",
         [](Record& r) {
             r.Type = DeviceTypes::QivIPSpeaker;
             r.LevelsDictionary.emplace().insert(QStringLiteral("Unknown key"), std::nullopt);
         }},
        {"sub-units without network information",
         [](Record& r) {
             r.Type = DeviceTypes::AudioBridgeCobranetDante;
             r.SubUnits = QList<SubUnit>{SubUnit(), SubUnit()};
             r.BackupSubUnits = QList<SubUnit>{SubUnit()};
         }},
        {"an unknown sub-unit type",
         [](Record& r) {
             r.Type = DeviceTypes::StationM19;
             SubUnit unit = cobranetUnit(QStringLiteral("10.0.0.1"));
             unit.SubUnitType = QStringLiteral("madi");
             r.SubUnits = QList<SubUnit>{unit};
         }},
    };
    QObject listener;
    // Some of these records can raise error messages, such as the one for a zone listed twice.
    // They are received here and dropped, as their text is checked elsewhere.
    GUI::Messages::RegisterErrorHandler(&listener, [](const QString&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record record;
        c.make(record);
        // Declared outside the macro so that it can be used after it. If the load throws, the
        // pointer stays null and the save is skipped, so one bad case is reported once and the
        // loop goes on.
        std::shared_ptr<Device> device;
        EXPECT_NO_THROW(device = load(record));
        if (device) {
            Record written;
            EXPECT_NO_THROW(device->ApplyToModel(written));
        }
    }
}

} // namespace
} // namespace DeviceTests
