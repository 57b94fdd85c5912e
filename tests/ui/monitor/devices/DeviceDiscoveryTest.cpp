// Found devices against the configuration and the list of new devices: the matching tests, the
// new entry made from a record, and whole poll sequences against the test controller, where
// every device must be listed once whatever the form of its MAC, and one bad record must not
// stop the rest.
#include "DiscoveryFixture.h"

#include "config/devices/StubDevice.h"
#include "config/devices/endpoints/DanteTransmitter.h"

#include <gtest/gtest.h>

namespace {

using namespace DiscoveryTests;
using ConfigurationObjects::Devices::StubDevice;

class DeviceDiscoveryTest : public DiscoveryFixture {};

void nameFirstModule(Device& device, const char* name)
{
    ASSERT_FALSE(device.DanteModules().isEmpty()) << "the type lays out Dante modules";
    std::dynamic_pointer_cast<DanteModule>(device.DanteModules().at(0))->SetName(text(name));
}

TEST_F(DeviceDiscoveryTest, NewAndSeenFollowTheKeysTheAliasesAndTheDanteNames)
{
    configure(DeviceTypes::BackupPelkoAmpA, "00:1D:AB:0C:00:01", "10.0.0.1");
    configure(DeviceTypes::QivIPSpeaker, "00 1d ab 0c 00 02", "10.0.0.2");
    configure(DeviceTypes::LogicRelayA, "virtual", "10.0.0.3");
    configure(DeviceTypes::LogicRelayA, "Virtual", "10.0.0.4");
    configure(DeviceTypes::Barionet50, nullptr, "10.0.0.5");
    nameFirstModule(*configure(DeviceTypes::CardAmpFrame, "00:1d:ab:0c:00:06", "10.0.0.6"), "Frame-Six");
    auto entry = DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::QivIPSpeaker, "001dab0c0007", "10.0.0.7",
                                                            [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule("amp-9")}; }));
    DeviceDiscovery::NewDeviceList().Append(entry);
    discovery->FillDeviceLookup(*root);

    struct Row {
        const char* Name;
        DeviceTypes Type;
        const char* Mac;
        const char* Ip;
        const char* DanteName;
        bool New;
        bool Seen;
    };
    const Row rows[] = {
        {"the amplifier's main variant, MAC in another form", DeviceTypes::PelkoAmpA, "001DAB0C0001", "10.9.9.9", nullptr, false, true},
        {"another type with the same MAC", DeviceTypes::StationM33, "001dab0c0001", "10.0.0.1", nullptr, true, false},
        {"a network speaker is no alias of a configured IP speaker", DeviceTypes::NetSpeaker, "00-1D-AB-0C-00-02", nullptr, nullptr, true, false},
        {"but is one of a listed IP speaker", DeviceTypes::NetSpeaker, "00:1d:ab:0c:00:07", "10.0.0.7", nullptr, true, true},
        {"a listed entry found by its Dante name, any case", DeviceTypes::QivIPSpeaker, "aabbccddeeff", "10.1.1.1", "AMP-9", true, true},
        {"two virtual devices told apart by address", DeviceTypes::LogicRelayA, "VIRTUAL", "10.0.0.4", nullptr, false, true},
        {"a virtual device at no configured address", DeviceTypes::LogicRelayA, "virtual", "10.0.0.9", nullptr, true, false},
        {"a device without a MAC found by its address", DeviceTypes::Barionet50, nullptr, "10.0.0.5", nullptr, false, true},
        {"a bridge is known by its module's name alone", DeviceTypes::AudioBridgeDante, "ffffffffffff", nullptr, "frame-six", false, true},
        {"a bridge of an unused name is new, whatever its MAC", DeviceTypes::AudioBridgeDante, "00:1d:ab:0c:00:06", nullptr, "other", true, false},
        {"a generic Dante device known by a configured name", DeviceTypes::GenericDanteDevice, "ffffffffffff", nullptr, "FRAME-SIX", false, true},
        {"a generic Dante device of an unused name goes by its MAC", DeviceTypes::GenericDanteDevice, "ffffffffffff", nullptr, "new", true, false},
        {"a frame by its MAC, without separators", DeviceTypes::CardAmpFrame, "001DAB0C0006", nullptr, nullptr, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(discovery->DeviceIsNew(text(row.Ip), row.Type, text(row.Mac), text(row.DanteName)), row.New);
        EXPECT_EQ(discovery->DeviceHasBeenSeen(text(row.Ip), row.Type, text(row.Mac), text(row.DanteName)), row.Seen);
    }
}

TEST_F(DeviceDiscoveryTest, AListedEntryIsUpdatedWhenAShownValueChanges)
{
    const auto base = [](DiscoveredDevice& r) {
        r.DeviceName = QStringLiteral("Lobby");
        r.Version = QStringLiteral("2.1");
        r.MicNumber = 3;
    };
    DeviceDiscovery::NewDeviceList().Append(DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::StationM33, "00:1d:ab:0c:00:01", "10.0.0.1", base)));
    DeviceDiscovery::NewDeviceList().Append(DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::Barionet50, nullptr, "10.0.0.2", base)));
    struct Row {
        const char* Name;
        const char* Mac;
        const char* Ip;
        std::function<void(DiscoveredDevice&)> Change;
        bool Updated;
    };
    const Row rows[] = {
        {"nothing changed, MAC in another form", "001DAB0C0001", "10.0.0.1", {}, false},
        {"the name only in case", "001dab0c0001", "10.0.0.1", [](DiscoveredDevice& r) { r.DeviceName = QStringLiteral("LOBBY"); }, false},
        {"a new version", "001dab0c0001", "10.0.0.1", [](DiscoveredDevice& r) { r.Version = QStringLiteral("2.2"); }, true},
        {"a new address", "001dab0c0001", "10.0.0.9", {}, true},
        {"no mic number", "001dab0c0001", "10.0.0.1", [](DiscoveredDevice& r) { r.MicNumber.reset(); }, true},
        {"a device without a MAC, by its address", nullptr, "10.0.0.2", [](DiscoveredDevice& r) { r.Location = QStringLiteral("Hall"); }, true},
        {"no entry at all", "ffffffffffff", "10.0.0.1", [](DiscoveredDevice& r) { r.Version = QStringLiteral("9"); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        DiscoveredDevice record = found(DeviceTypes::StationM33, row.Mac, row.Ip, base);
        if (row.Change)
            row.Change(record);
        EXPECT_EQ(discovery->DeviceHasUpdatedValues(record), row.Updated);
    }
}

TEST_F(DeviceDiscoveryTest, ANewEntryTakesTheRecordsValuesAndAModuleAddressByPosition)
{
    const DiscoveredDevice record = found(DeviceTypes::CardAmpFrame, "00:1D:AB:0C:00:01", "10.0.0.1", [](DiscoveredDevice& r) {
        r.IpAddresses->append(QStringLiteral("10.0.0.2"));
        r.DeviceName = QStringLiteral("Frame");
        r.GroupNumber = 4;
        r.MicNumber = 2;
        r.WEMBOType = Types::WEMBOType::WemboC;
        r.DanteModules = QList{danteModule("f-a", {QStringLiteral("t1"), QStringLiteral("t2")}, {QStringLiteral("r1")}), danteModule("f-b"),
                               danteModule(nullptr)};
    });
    const auto stub = DeviceDiscovery::CreateNewStubDevice(record);
    EXPECT_EQ(stub->Type(), DeviceTypes::CardAmpFrame);
    EXPECT_EQ(stub->MACAddress(), "00:1D:AB:0C:00:01") << "the entry keeps the MAC as reported";
    EXPECT_EQ(stub->IPAddresses(), (QStringList{"10.0.0.1", "10.0.0.2"}));
    EXPECT_EQ(stub->DeviceName(), "Frame");
    EXPECT_EQ(stub->SystemNumber(), 4);
    EXPECT_EQ(stub->MicNumber(), 2);
    EXPECT_EQ(stub->WEMBOType(), Types::WEMBOType::WemboC);
    ASSERT_EQ(stub->DanteModules().size(), 3);
    auto first = std::dynamic_pointer_cast<DanteModule>(stub->DanteModules().at(0));
    EXPECT_EQ(first->Name(), "f-a");
    EXPECT_EQ(first->IpAddress(), "10.0.0.2") << "the first module takes the second address";
    ASSERT_EQ(first->DanteTransmitters().size(), 2);
    EXPECT_EQ(first->DanteTransmitters().at(1)->Name(), "t2");
    EXPECT_EQ(first->DanteReceivers().size(), 1);
    EXPECT_EQ(stub->DanteModules().at(1)->IpAddress(), "10.0.0.2") << "the last address serves the next module";
    EXPECT_EQ(stub->DanteModules().at(2)->IpAddress(), "0.0.0.0") << "a module beyond the addresses gets none";
    EXPECT_EQ(stub->DanteModules().at(2)->Name(), std::nullopt);

    const auto bare = DeviceDiscovery::CreateNewStubDevice(found(DeviceTypes::Barionet50, nullptr, nullptr));
    EXPECT_TRUE(bare->IPAddresses().isEmpty());
    EXPECT_EQ(bare->MACAddress(), std::nullopt);
    EXPECT_EQ(bare->IP(), QString());
}

// ---- poll sequences ----

struct Poll {
    QList<DiscoveredDevice> Answer;
    QStringList Listed;
};

TEST_F(DeviceDiscoveryTest, PollSequencesListEveryDeviceOnce)
{
    const DiscoveredDevice amp = found(DeviceTypes::PelkoAmpB, "00:1D:AB:0C:00:01", "10.0.0.1",
                                       [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule("amp-1")}; });
    const DiscoveredDevice relay = found(DeviceTypes::LogicRelayA, nullptr, "10.0.0.2");
    const auto withMac = [](DiscoveredDevice record, const char* mac) {
        record.Macs = QList<QString>{QString::fromLatin1(mac)};
        return record;
    };
    const auto offline = [](DiscoveredDevice record) {
        record.IsOnline = false;
        return record;
    };
    const DiscoveredDevice unnamed = found(DeviceTypes::CardAmpFrame, "001dab0c0003", "10.0.0.3",
                                           [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule(nullptr)}; });
    const DiscoveredDevice named = found(DeviceTypes::CardAmpFrame, "001dab0c0003", "10.0.0.3",
                                         [](DiscoveredDevice& r) { r.DanteModules = QList{danteModule("frame-3")}; });
    const DiscoveredDevice crowded = found(DeviceTypes::GenericDanteDevice, "001dab0c0004", "10.0.0.4", [](DiscoveredDevice& r) {
        r.DanteModules = QList{danteModule("g-1"), danteModule("g-2"), danteModule("g-3")};
    });
    const DiscoveredDevice empty = found(DeviceTypes::Barionet50, nullptr, nullptr);
    const QString ampShown = QStringLiteral("PelkoAmpB 00:1D:AB:0C:00:01");

    struct Row {
        const char* Name;
        QList<Poll> Polls;
    };
    const Row rows[] = {
        {"an answer without records empties the list", {{{amp, relay}, {ampShown, "LogicRelayA @10.0.0.2"}}, {{}, {}}}},
        {"one MAC with colons on three polls", {{{amp}, {ampShown}}, {{amp}, {ampShown}}, {{amp}, {ampShown}}}},
        {"the same MAC in other forms",
         {{{amp}, {ampShown}}, {{withMac(amp, "001dab0c0001")}, {ampShown}}, {{withMac(amp, "00-1d-ab-0c-00-01")}, {ampShown}}}},
        {"a device without a MAC", {{{relay}, {"LogicRelayA @10.0.0.2"}}, {{relay}, {"LogicRelayA @10.0.0.2"}}}},
        {"a record twice in one answer", {{{amp, amp, relay, relay}, {ampShown, "LogicRelayA @10.0.0.2"}}}},
        {"an offline record drops its entry at once", {{{amp, relay}, {ampShown, "LogicRelayA @10.0.0.2"}}, {{offline(amp), relay}, {"LogicRelayA @10.0.0.2"}}}},
        {"a frame waits for its module's name", {{{unnamed}, {}}, {{named}, {"CardAmpFrame 001dab0c0003"}}}},
        {"more modules than addresses, then the next record", {{{crowded, relay}, {"GenericDanteDevice 001dab0c0004", "LogicRelayA @10.0.0.2"}}}},
        {"no lists at all", {{{empty}, {"Barionet50 @"}}, {{empty}, {"Barionet50 @"}}}},
        {"outside the system's family, or a sound card",
         {{{found(DeviceTypes::TEBRO, "001dab0c0009", "10.0.0.9"), found(DeviceTypes::PCI_1, "001dab0c0010", "10.0.0.10")}, {}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        forgetAll();
        int n = 0;
        for (const Poll& step : row.Polls) {
            SCOPED_TRACE(++n);
            poll(step.Answer);
            EXPECT_EQ(listed(), step.Listed);
        }
        EXPECT_TRUE(errors.isEmpty()) << joined(errors);
    }

    // The module beyond the addresses keeps none.
    poll({crowded});
    ASSERT_EQ(listed().size(), 1);
    EXPECT_EQ(DeviceDiscovery::NewDeviceList().at(0)->DanteModules().at(2)->IpAddress(), "0.0.0.0");
}

TEST_F(DeviceDiscoveryTest, PollsFindConfiguredDevicesAndRefreshThem)
{
    auto amp = configure(DeviceTypes::PelkoAmpB, "001d ab0c 0001", "10.0.0.1");
    ASSERT_FALSE(amp->DanteModules().isEmpty());
    auto module = std::dynamic_pointer_cast<DanteModule>(amp->DanteModules().at(0));
    module->SetName(QStringLiteral("amp-first-0a1b2c"));
    auto speaker = configure(DeviceTypes::QivIPSpeaker, "00:1D:AB:0C:00:02", "10.0.0.2");
    auto bareSpeaker = configure(DeviceTypes::QivIPSpeaker, nullptr, "10.0.0.30");
    root->MarkClean();

    const DiscoveredDevice reported = found(DeviceTypes::PelkoAmpB, "00:1D:AB:0C:00:01", "10.0.0.1", [](DiscoveredDevice& r) {
        r.Version = QStringLiteral("3.0");
        r.DeviceName = QStringLiteral("Amp");
        r.DanteModules = QList{danteModule("amp-first-ffeedd", {QStringLiteral("out-1"), QStringLiteral("out-2")})};
    });
    const DiscoveredDevice netSpeaker = found(DeviceTypes::NetSpeaker, "001dab0c0002", "10.0.0.20", [](DiscoveredDevice& r) {
        r.Location = QStringLiteral("Foyer");
    });
    poll({reported, netSpeaker, found(DeviceTypes::NetSpeaker, nullptr, "10.0.0.21")});

    EXPECT_EQ(listed(), QStringList{"NetSpeaker @10.0.0.21"});
    EXPECT_EQ(bareSpeaker->Type(), DeviceTypes::QivIPSpeaker) << "a record without a MAC converts no speaker";
    EXPECT_EQ(amp->Version(), "3.0");
    EXPECT_EQ(amp->DeviceName(), "Amp");
    EXPECT_EQ(module->Name(), "amp-first-ffeedd") << "found by the name without its last six characters";
    ASSERT_EQ(module->DanteTransmitters().size(), 2);
    auto second = std::dynamic_pointer_cast<ConfigurationObjects::Devices::DanteTransmitter>(module->DanteTransmitters().at(1));
    EXPECT_EQ(second->Number(), 2);
    EXPECT_EQ(second->Name(), "out-2");
    EXPECT_EQ(speaker->Type(), DeviceTypes::NetSpeaker);
    EXPECT_EQ(speaker->IP(), "10.0.0.20");
    EXPECT_EQ(speaker->Location(), "Foyer");

    // Channels alone leave a clean module clean.
    module->MarkClean();
    auto channelsOnly = reported;
    (*channelsOnly.DanteModules)[0].Transmitters = QList<QString>{QStringLiteral("out-9")};
    poll({channelsOnly});
    EXPECT_EQ(module->DanteTransmitters().at(0)->Name(), "out-9");
    EXPECT_FALSE(module->GetIsDirty());
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

TEST_F(DeviceDiscoveryTest, AFailedQuestionChangesNothingAndAClosedPageHearsNoAnswer)
{
    poll({found(DeviceTypes::LogicRelayA, "001dab0c0001", "10.0.0.1")});
    ASSERT_EQ(listed().size(), 1);
    controller.failCall(QStringLiteral("GetOnlineDevices"), TestSupport::FakeController::Failure::WithStatus(500));
    discovery->FillDeviceLookup(*root);
    TestSupport::awaitTask(DeviceDiscovery::PollAsync(discovery, context));
    EXPECT_TRUE(errors.contains(QStringLiteral("Error getting devices"))) << joined(errors);
    EXPECT_EQ(listed().size(), 1);

    // The answer comes after its page has gone: nothing is merged, nothing reported.
    errors.clear();
    controller.queueSoapResults(QStringLiteral("GetOnlineDevices"), {wire({})});
    controller.failCall(QStringLiteral("GetOnlineDevices"), TestSupport::FakeController::Failure::Delayed(100));
    auto pending = DeviceDiscovery::PollAsync(discovery, context);
    discovery.reset();
    TestSupport::awaitTask(std::move(pending));
    EXPECT_EQ(listed().size(), 1);
    EXPECT_FALSE(errors.contains(QStringLiteral("Error getting devices"))) << joined(errors);
}

TEST_F(DeviceDiscoveryTest, RecordsOfNoKnownTypeOrWithoutAContextAreIgnored)
{
    discovery->DeviceReceived_Handler(found(DeviceTypes(9999), "001dab0c0001", "10.0.0.1"));
    EXPECT_TRUE(listed().isEmpty());
    DeviceDiscovery unattached;
    unattached.DeviceReceived_Handler(found(DeviceTypes::LogicRelayA, "001dab0c0001", "10.0.0.1"));
    unattached.Merge({found(DeviceTypes::LogicRelayA, "001dab0c0001", "10.0.0.1")});
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(unattached.DeviceIsNew(text("10.0.0.1"), DeviceTypes::LogicRelayA, text("001dab0c0001"), std::nullopt));
}

} // namespace

namespace {

using namespace DiscoveryTests;

/// A configured device that cannot take what the controller reports of it.
class RefusingDevice : public Device {
public:
    using Device::Device;
    void SetVersion(const std::optional<QString>&) override { throw std::runtime_error("refused"); }
};

TEST_F(DeviceDiscoveryTest, ARecordThatCannotBeMergedDoesNotStopTheRest)
{
    auto refusing = std::make_shared<RefusingDevice>(root.get(), DeviceTypes::LogicRelayA);
    refusing->SetMACAddress(QStringLiteral("001dab0c0001"));
    root->AddDevice(refusing);
    poll({found(DeviceTypes::LogicRelayA, "001dab0c0009", "10.0.0.9")});
    ASSERT_EQ(listed().size(), 1);

    // The refused refresh is reported once; the records after it are still listed, the ones no
    // longer reported still pruned.
    const DiscoveredDevice refused = found(DeviceTypes::LogicRelayA, "00:1D:AB:0C:00:01", "10.0.0.1");
    poll({refused, refused, found(DeviceTypes::LogicRelayA, "001dab0c0002", "10.0.0.2")});
    EXPECT_EQ(errors, QStringList{"Error getting devices"});
    EXPECT_EQ(listed(), QStringList{"LogicRelayA 001dab0c0002"});
}

} // namespace
