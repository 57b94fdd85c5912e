// Where a device sits on the network: the primary address it derives, the CobraNet slots of the
// bridges, the Dante addresses, the address run of a WEMBO line, the MAC address, the owner
// relation and the identity settings.

#include "DeviceFixture.h"

#include "core/annotations/AnnotationValidator.h"

#include <functional>

namespace DeviceTests {
namespace {

class DeviceAddressing : public DeviceFixture {
public:
    /// A USB_1 sound card of the local controller, which sits at `controllerIp`.
    std::shared_ptr<Device> soundcard(const QString& controllerIp)
    {
        auto local = std::dynamic_pointer_cast<TestSupport::FakeLocalController>(root->Local);
        if (!local)
            local = withLocalController(controllerIp);
        auto card = add(DeviceTypes::USB_1);
        card->SetOwnerDeviceID(-1);
        return card;
    }
};

TEST_F(DeviceAddressing, ThePrimaryAddressByTypeOwnerAndController)
{
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Device>(DeviceAddressing&)> build;
        const char* ip;
    };
    const Case cases[] = {
        {"the LIR lives inside the controller, whatever is stored",
         [](DeviceAddressing& t) {
             auto lir = t.add(DeviceTypes::LIR);
             lir->SetIPAddresses({QStringLiteral("10.9.9.9")});
             return lir;
         },
         "127.0.0.1"},
        {"the first sound card takes the address after its controller's",
         [](DeviceAddressing& t) { return t.soundcard(QStringLiteral("10.1.1.20")); }, "10.1.1.21"},
        {"past 240 the third byte steps",
         [](DeviceAddressing& t) { return t.soundcard(QStringLiteral("10.1.1.245")); }, "10.1.2.245"},
        {"a controller without an address gives its sound card none",
         [](DeviceAddressing& t) { return t.soundcard(QStringLiteral("0.0.0.0")); }, "0.0.0.0"},
        {"a second sound card derives nothing",
         [](DeviceAddressing& t) {
             t.soundcard(QStringLiteral("10.1.1.20"));
             return t.soundcard(QStringLiteral("10.1.1.20"));
         },
         "0.0.0.0"},
        {"a sound card with an address stored keeps it, also 0.0.0.0",
         [](DeviceAddressing& t) {
             auto card = t.soundcard(QStringLiteral("10.1.1.20"));
             card->SetIPAddresses({QStringLiteral("0.0.0.0")});
             return card;
         },
         "0.0.0.0"},
        {"the first stand-by sound card takes the address after the stand-by system's",
         [](DeviceAddressing& t) {
             auto local = t.withLocalController(QStringLiteral("10.1.1.20"));
             auto standby = t.withStandby(*local);
             standby->SetIP(QStringLiteral("10.1.1.30"));
             auto card = t.add(DeviceTypes::USB_1);
             card->SetOwnerDeviceID(-2);
             return card;
         },
         "10.1.1.31"},
        {"a sound card of a device takes the address after the device's",
         [](DeviceAddressing& t) {
             auto owner = t.add(DeviceTypes::StationM19);
             owner->SetIP(QStringLiteral("10.2.0.9"));
             auto card = t.add(DeviceTypes::PCI_1);
             card->SetOwnerDeviceID(owner->ID());
             return card;
         },
         "10.2.0.10"},
        {"a sign group takes the controller's broadcast address",
         [](DeviceAddressing& t) {
             t.withLocalController(QStringLiteral("10.3.0.1"))->SetNetmask(QStringLiteral("255.255.0.0"));
             return t.add(DeviceTypes::SignGroup);
         },
         "10.3.255.255"},
        {"a sign group keeps its address when the controller moves",
         [](DeviceAddressing& t) {
             auto local = t.withLocalController(QStringLiteral("10.3.0.1"));
             local->SetNetmask(QStringLiteral("255.255.0.0"));
             auto group = t.add(DeviceTypes::SignGroup);
             group->IP();
             local->SetIP(QStringLiteral("10.4.0.1"));
             return group;
         },
         "10.3.255.255"},
        {"a sign group without a local controller has none",
         [](DeviceAddressing& t) { return t.add(DeviceTypes::SignGroup); }, "0.0.0.0"},
        {"a controller device answers with the controller's address",
         [](DeviceAddressing& t) {
             t.withLocalController(QStringLiteral("10.5.0.1"));
             auto phone = t.add(DeviceTypes::TelephoneInterface);
             phone->SetOwnerDeviceID(-1);
             return phone;
         },
         "10.5.0.1"},
        {"an owned relay follows its owner, also after the owner moved",
         [](DeviceAddressing& t) {
             auto owner = t.add(DeviceTypes::StationM19);
             owner->SetIP(QStringLiteral("10.6.0.1"));
             auto relay = t.add(DeviceTypes::LogicRelayA);
             relay->SetOwnerDeviceID(owner->ID());
             EXPECT_EQ(relay->IP(), QStringLiteral("10.6.0.1"));
             owner->SetIP(QStringLiteral("10.6.0.2"));
             return relay;
         },
         "10.6.0.2"},
        {"an external zone derives nothing",
         [](DeviceAddressing& t) {
             t.withLocalController(QStringLiteral("10.7.0.1"));
             return t.add(DeviceTypes::ExtBrantisZone);
         },
         "0.0.0.0"},
        {"devices that own each other end at their stored address",
         [](DeviceAddressing& t) {
             auto first = t.add(DeviceTypes::LogicRelayA);
             auto second = t.add(DeviceTypes::LogicRelayA);
             first->SetIPAddresses({QStringLiteral("10.8.0.1")});
             first->SetOwnerDeviceID(second->ID());
             second->SetOwnerDeviceID(first->ID());
             return first;
         },
         "10.8.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        root->DeviceStore.Clear();
        root->Local.reset();
        const auto device = c.build(*this);
        EXPECT_EQ(device->IP(), QString::fromLatin1(c.ip));
    }
}

TEST_F(DeviceAddressing, TheCobraNetSlotsOfTheBridgesAndStations)
{
    const auto bridge = add(DeviceTypes::AudioBridgeCobranet);
    bridge->SetLocalCobraNetIP(QStringLiteral("10.0.0.1"));
    bridge->SetGlobalCobraNetIP(QStringLiteral("10.0.0.2"));
    EXPECT_EQ(bridge->IPAddresses(), QStringList({"10.0.0.1", "10.0.0.2"}));
    bridge->SetBackupGlobalCobraNetIP(QStringLiteral("10.0.0.4"));
    EXPECT_EQ(bridge->BackupLocalCobraNetIP(), std::nullopt) << "a backup pair needs both";
    EXPECT_EQ(bridge->IPAddresses(), QStringList({"10.0.0.1", "10.0.0.2"}));
    bridge->SetBackupLocalCobraNetIP(QStringLiteral("10.0.0.3"));
    EXPECT_EQ(bridge->IPAddresses(), QStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"}));
    EXPECT_EQ(bridge->IP(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(announced(*bridge, [&] { bridge->SetBackupGlobalCobraNetIP(std::nullopt); }),
              QStringList({"BackupLocalCobraNetIP", "BackupGlobalCobraNetIP", "IP"}));
    EXPECT_EQ(bridge->IPAddresses(), QStringList({"10.0.0.1", "10.0.0.2"})) << "clearing one backup clears both";
    EXPECT_EQ(bridge->BackupLocalCobraNetIP(), std::nullopt);

    const auto mixed = add(DeviceTypes::AudioBridgeCobranetDante);
    mixed->SetCobraNetIP(QStringLiteral("10.1.0.1"));
    mixed->SetBackupCobranetIP(QStringLiteral("10.1.0.3"));
    EXPECT_EQ(mixed->IP(), QStringLiteral("10.1.0.1"));
    EXPECT_EQ(mixed->BackupCobranetIP(), QStringLiteral("10.1.0.3"));

    const auto touch = add(DeviceTypes::TouchStationM61);
    touch->SetIP(QStringLiteral("10.2.0.1"));
    touch->SetCobraNetIP(QStringLiteral("10.2.0.2"));
    EXPECT_EQ(touch->IPAddresses(), QStringList({"10.2.0.1", "10.2.0.2"}));
    EXPECT_EQ(touch->IP(), QStringLiteral("10.2.0.1"));

    const auto station = add(DeviceTypes::StationM19);
    station->SetIP(QStringLiteral("10.3.0.1"));
    EXPECT_EQ(announced(*station, [&] {
                  station->SetCobraNetIP(QStringLiteral("10.3.0.2"));
                  station->SetLocalCobraNetIP(QStringLiteral("10.3.0.3"));
                  station->SetBackupCobranetIP(QStringLiteral("10.3.0.4"));
              }),
              QStringList()) << "other types have no CobraNet slots";
    EXPECT_EQ(station->CobraNetIP(), std::nullopt);
    EXPECT_EQ(station->GlobalCobraNetIP(), std::nullopt);
    EXPECT_EQ(station->IPAddresses(), QStringList({"10.3.0.1"}));

    // Reading a slot changes nothing: the list grows only when a slot is written.
    const auto quiet = add(DeviceTypes::TouchStationM61);
    quiet->SetIP(QStringLiteral("10.4.0.1"));
    EXPECT_EQ(quiet->CobraNetIP(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(quiet->IPAddresses(), QStringList({"10.4.0.1"}));
}

TEST_F(DeviceAddressing, MissingDanteModulesReadAsNoAddress)
{
    // Outside a Dante system these types hold no modules: the module slots must read as no
    // address, not fail.
    const auto frame = add(DeviceTypes::CardAmpFrame);
    frame->SetIPAddresses({QStringLiteral("10.1.0.1")});
    EXPECT_EQ(frame->IP(), QStringLiteral("10.1.0.1"));
    EXPECT_EQ(frame->IPAddresses(), QStringList({"10.1.0.1", "0.0.0.0"}));
    const auto amplifier = add(DeviceTypes::PelkoAmpB);
    amplifier->SetIPAddresses({QStringLiteral("10.2.0.1"), QStringLiteral("10.2.0.8"), QStringLiteral("10.2.0.9")});
    EXPECT_EQ(amplifier->IPAddresses(), QStringList({"10.2.0.1"})) << "one slot per module";

    // In a Dante system a record may bring fewer modules than the type has: the others are made
    // without an address.
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard8Channel;
    const auto bridge = add(DeviceTypes::AudioBridgeCobranetDante);
    bridge->AddDanteModule(std::make_shared<FakeDanteModule>(QStringLiteral("10.0.0.2")));
    bridge->SetCobraNetIP(QStringLiteral("10.0.0.1"));
    bridge->SetBackupCobranetIP(QStringLiteral("10.0.0.3"));
    EXPECT_EQ(bridge->IPAddresses(), QStringList({"10.0.0.1", "10.0.0.2", "10.0.0.3", "0.0.0.0"}));

    const auto danteFrame = add(DeviceTypes::CardAmpFrame);
    danteFrame->AddDanteModule(std::make_shared<FakeDanteModule>(QStringLiteral("10.1.0.2")));
    danteFrame->SetIPAddresses({QStringLiteral("10.1.0.1")});
    EXPECT_EQ(danteFrame->IP(), QStringLiteral("10.1.0.1"));
    EXPECT_EQ(danteFrame->IPAddresses(), QStringList({"10.1.0.1", "10.1.0.2"}));

    const auto danteAmplifier = add(DeviceTypes::PelkoAmpB);
    danteAmplifier->AddDanteModule(std::make_shared<FakeDanteModule>(QStringLiteral("10.2.0.2")));
    danteAmplifier->AddDanteModule(std::make_shared<FakeDanteModule>(QStringLiteral("")));
    danteAmplifier->SetIPAddresses({QStringLiteral("10.2.0.1"), QStringLiteral("10.2.0.8"), QStringLiteral("10.2.0.9")});
    EXPECT_EQ(danteAmplifier->IP(), QStringLiteral("10.2.0.1"));
    EXPECT_EQ(danteAmplifier->IPAddresses(), QStringList({"10.2.0.1", "10.2.0.2", "0.0.0.0"}));

    const auto line = add(DeviceTypes::WEMBO);
    line->SetWEMBOType(Types::WEMBOType::WemboE);
    EXPECT_EQ(line->IPAddresses(), QStringList()) << "a line without an address adds no range";
    EXPECT_EQ(line->WEMBOIPs(), QString());
}

TEST_F(DeviceAddressing, TheSingleModuleTypesLiveInTheirModule)
{
    const auto amplifier = add(DeviceTypes::NetAmpADante);
    amplifier->SetIP(QStringLiteral("10.0.0.5"));
    EXPECT_EQ(amplifier->IPAddresses(), QStringList({"0.0.0.0", "0.0.0.0"})) << "no module yet";
    // A Dante system keeps the module.
    root->Soundcard = Types::SoundcardTypes::DanteSoundcard8Channel;
    const auto module = std::make_shared<FakeDanteModule>();
    amplifier->AddDanteModule(module);
    amplifier->SetIP(QStringLiteral("10.0.0.6"));
    EXPECT_EQ(module->Address, QStringLiteral("10.0.0.6"));
    EXPECT_EQ(amplifier->IP(), QStringLiteral("10.0.0.6"));
    EXPECT_EQ(amplifier->IPAddresses(), QStringList({"10.0.0.6", "10.0.0.6"}));
}

TEST_F(DeviceAddressing, TheAddressRunOfAWemboLine)
{
    struct Case {
        std::optional<QString> start;
        qint32 count;
        QStringList range;
    };
    const Case ranges[] = {
        {QStringLiteral("10.0.0.254"), 3, {"10.0.0.255", "10.0.0.0", "10.0.0.1"}},
        {QStringLiteral("10.0.0.254"), 0, {}},
        {QStringLiteral("10.0.0.254"), -2, {}},
        {QStringLiteral("not an address"), 2, {}},
        {QStringLiteral("fe80::1"), 2, {}},
        {std::nullopt, 2, {}},
    };
    for (const auto& c : ranges)
        EXPECT_EQ(Device::GetIpAddressRange(c.start, c.count), c.range) << c.start.value_or(QStringLiteral("none")).toStdString();

    struct Line {
        Types::WEMBOType size;
        QStringList addresses;
        const char* also;
    };
    const Line lines[] = {
        {Types::WEMBOType::WemboE, {"10.0.0.10", "10.0.0.11", "10.0.0.12", "10.0.0.13"}, "Also uses 10.0.0.11 ... 10.0.0.13"},
        {Types::WEMBOType::WemboC, {"10.0.0.10", "10.0.0.11"}, "Also uses 10.0.0.11"},
        {Types::WEMBOType::WemboB, {"10.0.0.10"}, ""},
    };
    for (const auto& l : lines) {
        const auto line = add(DeviceTypes::WEMBO);
        line->SetIP(QStringLiteral("10.0.0.10"));
        line->SetWEMBOType(l.size);
        EXPECT_EQ(line->IPAddresses(), l.addresses);
        EXPECT_EQ(line->WEMBOIPs(), QString::fromLatin1(l.also));
    }
}

TEST_F(DeviceAddressing, MacAddresses)
{
    const auto station = add(DeviceTypes::StationM19);
    EXPECT_EQ(station->MACAddress(), QString());
    station->SetMACAddress(QStringLiteral(" 00:1A-2b:3C:4d:5E "));
    EXPECT_EQ(station->MACAddress(), QStringLiteral("001a2b3c4d5e"));

    struct Case {
        std::optional<QString> mac;
        bool required;
        bool valid;
    };
    const Case cases[] = {
        {QStringLiteral("Virtual"), false, true}, {QStringLiteral("VIRTUAL"), false, true},
        {QStringLiteral(""), false, true},        {std::nullopt, false, true},
        {QStringLiteral("virtual"), true, false}, {QStringLiteral(""), true, false},
        {QStringLiteral("001A2B3C4D5E"), true, true}, {QStringLiteral("001a2b3c4d5"), false, false},
        {QStringLiteral("00-1a-2b-3c-4d-5e"), false, false}, {QStringLiteral("001a2b3c4d5g"), false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::IsValidMacAddress(c.mac, c.required), c.valid) << c.mac.value_or(QStringLiteral("none")).toStdString() << " " << c.required;

    const auto owner = add(DeviceTypes::SignGroup);
    const auto speaker = add(DeviceTypes::QivIPSpeaker);
    speaker->SetMACAddress(QStringLiteral("001a2b3c4d5f"));
    speaker->SetOwnerDeviceID(owner->ID());
    EXPECT_EQ(speaker->MACAddress(), QStringLiteral("001a2b3c4d5f"));
    const auto relay = add(DeviceTypes::LogicRelayA);
    relay->SetMACAddress(QStringLiteral("001a2b3c4d60"));
    relay->SetOwnerDeviceID(owner->ID());
    EXPECT_EQ(relay->MACAddress(), QStringLiteral("Virtual"));
    EXPECT_EQ(add(DeviceTypes::TelephoneInterface)->MACAddress(), QStringLiteral("Virtual"));
    EXPECT_EQ(add(DeviceTypes::AudioBridgeDante)->MACAddress(), std::nullopt);
}

TEST_F(DeviceAddressing, TheOwnerRelation)
{
    const auto group = add(DeviceTypes::IPEndpointGroup);
    const auto speaker = add(DeviceTypes::NetSpeaker);
    const auto other = add(DeviceTypes::NetSpeaker);
    EXPECT_EQ(group->DeviceList(), QList<Device::DevicePtr>());

    speaker->MarkClean();
    EXPECT_EQ(announced(*speaker, [&] { speaker->SetOwnerDeviceID(speaker->ID()); }), QStringList()) << "a device never owns itself";
    EXPECT_FALSE(speaker->IsDirty());

    EXPECT_EQ(announced(*speaker, [&] { speaker->SetOwnerDevice(group); }), QStringList({"OwnerDeviceID", "OwnerDevice", "Zones"}));
    EXPECT_TRUE(speaker->IsDirty());
    EXPECT_EQ(speaker->OwnerDevice(), std::static_pointer_cast<Device::DevicePtr::element_type>(group));
    EXPECT_EQ(group->DeviceList(), QList<Device::DevicePtr>({speaker}));

    // The member lists of all devices are dropped when any owner changes.
    other->SetOwnerDeviceID(group->ID());
    EXPECT_EQ(group->DeviceList(), QList<Device::DevicePtr>({speaker, other}));

    speaker->SetOwnerDeviceID(4711);
    EXPECT_EQ(speaker->OwnerDevice(), nullptr) << "an owner that is not there";
    EXPECT_EQ(speaker->OwnerDeviceID(), 4711);
}

TEST_F(DeviceAddressing, AddressListsForTheAddressChecks)
{
    withLocalController(QStringLiteral("10.0.0.1"));
    const auto phone = add(DeviceTypes::TelephoneInterface);
    phone->SetOwnerDeviceID(-1);
    EXPECT_EQ(phone->AllIpAddresses(), QStringList()) << "the controller answers for its own devices";
    const auto card = add(DeviceTypes::PCI_1);
    card->SetOwnerDeviceID(-1);
    card->SetIPAddresses({QStringLiteral("10.0.0.2")});
    EXPECT_EQ(card->AllIpAddresses(), QStringList({"10.0.0.2"}));

    const auto station = add(DeviceTypes::TouchStationM61);
    station->SetIPAddresses({QStringLiteral("10.0.0.9"), QStringLiteral("garbage")});
    EXPECT_EQ(station->AllIpAddresses(), QStringList({"10.0.0.9"}));
    ASSERT_EQ(station->AllTypedIpAddresses().size(), 1);
    EXPECT_EQ(station->AllTypedIpAddresses().first(), ConfigurationObjects::Tools::IPv4Address(10, 0, 0, 9));
    EXPECT_EQ(station->SortableIPAddress(), QStringLiteral("010000000009"));
    station->SetIP(QStringLiteral("garbage"));
    EXPECT_EQ(station->SortableIPAddress(), QString());
}

TEST_F(DeviceAddressing, ACobraNetAddressMustBeSetWhereThePrimaryMayNot)
{
    const auto messages = [](Device& device) {
        QStringList texts;
        for (const auto& failure : GUI::DataAnnotations::AnnotationValidator::Validate(device))
            texts.append(failure->ErrorMessage());
        return texts;
    };
    const auto station = add(DeviceTypes::TouchStationM61);
    EXPECT_EQ(station->IP(), QStringLiteral("0.0.0.0"));
    station->SetCobraNetIP(QStringLiteral("0.0.0.0"));
    EXPECT_EQ(messages(*station), QStringList({"CobraNetIP must be a valid IP Address"}));
    station->SetCobraNetIP(QStringLiteral("10.0.0.2"));
    station->SetIP(QStringLiteral("10.0.0.300"));
    EXPECT_EQ(messages(*station).size(), 1) << "a malformed primary address";
    station->SetIP(QStringLiteral("10.0.0.3"));
    EXPECT_EQ(messages(*station), QStringList());

    const auto bridge = add(DeviceTypes::AudioBridgeCobranet);
    bridge->SetGlobalCobraNetIP(QStringLiteral("10.1.0.2"));
    EXPECT_EQ(messages(*bridge), QStringList({"LocalCobraNetIP must be a valid IP Address"}));
}

TEST_F(DeviceAddressing, IdentitySettings)
{
    const auto speaker = add(DeviceTypes::QivIPSpeaker);
    for (const auto& [given, stored] : {std::pair{40000, 32767}, std::pair{-5, 0}, std::pair{501, 501}}) {
        speaker->SetAccessCode(given);
        EXPECT_EQ(speaker->AccessCode(), stored) << given;
    }
    speaker->SetAccessCode(std::nullopt);
    EXPECT_EQ(speaker->AccessCode(), 0);
    EXPECT_EQ(add(DeviceTypes::LogicRelayA)->AccessCode(), std::nullopt);
    EXPECT_TRUE(speaker->IsDynamicIP());

    const auto station = add(DeviceTypes::StationM19);
    EXPECT_EQ(station->Location(), QString());
    EXPECT_EQ(station->Version(), QString());
    station->MarkClean();
    EXPECT_EQ(announced(*station, [&] { station->SetVersion(QStringLiteral("5.2")); }), QStringList({"Version"}));
    EXPECT_FALSE(station->IsDirty()) << "the device reports its version; it is no change";
    EXPECT_EQ(announced(*station, [&] { station->SetDeviceName(QStringLiteral("pa-1")); }), QStringList({"DisplayString", "DeviceName"}));
    EXPECT_TRUE(station->IsDirty());
}

} // namespace
} // namespace DeviceTests
