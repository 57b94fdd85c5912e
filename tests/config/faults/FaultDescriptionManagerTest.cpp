/*
 * Tests the fault description manager, its entries and the trigger keys that refer to them.
 * FaultCatalogueTest ties a manager to a fake root and builds entries and devices; an entry takes
 * part only once a test adds it to a list. From the stored lists and the root's devices the
 * manager derives the trigger choices, the device list and the descriptions that suit one device.
 * TriggerKeyTest adds a local controller and a relay zone, then checks how keys find their
 * description through these choices. Other tests cover validation, sorting and the way to records
 * and back.
 */
#include "config/faults/FaultDescriptionManager.h"

#include "config/actions/SnmpEndpoint.h"
#include "config/devices/Device.h"
#include "config/devices/RelayZone.h"
#include "config/faults/FaultTriggerKey.h"
#include "support/FakeMorv.h"
#include "support/FakeReferences.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

#include <algorithm>

using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::RelayZone;
using ConfigurationObjects::Faults::FaultDescription;
using ConfigurationObjects::Faults::FaultDescriptionManager;
using ConfigurationObjects::Faults::FaultTriggerKey;
using Kind = Types::FaultDescriptionType;

namespace {

// The device ID that stands for the system itself. It is 2147483647, the top of the qint32 range,
// as the trigger key text further down shows.
constexpr qint32 kSystem = FaultDescriptionManager::DEVICE_ID_LOCAL_SYSTEM;

// The four values that identify an entry; an empty one is not set. Tests also fill it by position,
// so the member order matters: {LIR, {}, 2, 3} is a device type, no device, fault type 2 and
// number 3.
struct Keys {
    std::optional<Types::DeviceTypes> deviceType = {};
    std::optional<qint32> device = {};
    std::optional<qint32> faultType = {};
    std::optional<qint32> faultNumber = {};
};

class FaultCatalogueTest : public ::testing::Test {
protected:
    // The trigger key tests hand their keys a zone and not the manager, so the root has to lead to
    // it.
    FaultCatalogueTest() { root->Faults = &manager; }

    // Sets whatever keys it is given, even those that do not suit the kind, which the validation
    // test needs. The entry is not added to a list.
    std::shared_ptr<FaultDescription> entry(Kind kind, const Keys& keys, const QString& text = QStringLiteral("text"))
    {
        auto made = std::make_shared<FaultDescription>(&manager, kind);
        made->SetDeviceFaultType(keys.deviceType);
        made->SetFaultDeviceID(keys.device);
        made->SetFaultType(keys.faultType);
        made->SetFaultNumber(keys.faultNumber);
        made->SetDescription(text);
        return made;
    }
    // Takes no ID, so tests ask the result for ID() instead of assuming a number.
    std::shared_ptr<Device> device(const QString& name, std::optional<Types::DeviceTypes> type = std::nullopt)
    {
        auto made = std::make_shared<Device>(root.get());
        made->SetDescription(name);
        made->SetType(type);
        root->AddDevice(made);
        return made;
    }
    QStringList texts()
    {
        QStringList all;
        // Reads the derived choices, not the stored lists, so generated entries such as the
        // wildcard are included. An entry without a description counts as an empty text.
        for (const auto& d : manager.FaultDescriptions())
            all.append(d->Description().value_or(QString()));
        return all;
    }

    // Must stay declared before the manager, which takes its pointer when it is constructed.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    FaultDescriptionManager manager{root.get()};
};

TEST_F(FaultCatalogueTest, NewManagerOffersTheWildcardAlone)
{
    // The wildcard is made for the choices and never stored: the generic list is empty while the
    // choices hold one entry.
    EXPECT_TRUE(manager.GenericDescriptions().isEmpty());
    EXPECT_EQ(texts(), QStringList{QStringLiteral("All Faults")});
    EXPECT_EQ(manager.FaultDescriptions().front()->DisplayString(), QStringLiteral("(*/*): All Faults"));
    EXPECT_EQ(manager.DisplayString(), QStringLiteral("Fault Description Manager"));
}

TEST_F(FaultCatalogueTest, TriggerChoicesCoverSystemAndUncoveredDevices)
{
    auto local = std::make_shared<TestSupport::FakeLocalController>();
    local->SetDescription(QStringLiteral("Main"));
    root->Local = local;
    const auto amp = device(QStringLiteral("Amp"));
    const auto relay = device(QStringLiteral("Relay"));
    manager.AddGenericDescription(entry(Kind::Generic, {.faultType = 1}, QStringLiteral("Generic")));
    manager.AddDeviceTypeSpecificDescription(
        entry(Kind::DevTypeSpecific, {Types::DeviceTypes::LIR, {}, 2, 3}, QStringLiteral("Type")));
    const QString ampText = QStringLiteral("Fault From Device (") + amp->DisplayString() + QLatin1Char(')');
    const QString relayText = QStringLiteral("Fault From Device (") + relay->DisplayString() + QLatin1Char(')');
    // The order is fixed: wildcard, system, devices without an entry of their own, then the stored
    // entries by kind.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("All Faults"), QStringLiteral("Fault From System (Main)"), ampText,
                                    relayText, QStringLiteral("Generic"), QStringLiteral("Type")}));

    // A device-specific entry covers its device; one of the system covers it only without codes.
    manager.AddDeviceSpecificDescription(entry(Kind::DevSpecific, {.device = amp->ID(), .faultType = 4, .faultNumber = 1},
                                               QStringLiteral("Amp fault")));
    // This entry has a fault type, so it stands for one fault of the system and the general system
    // choice stays. The entry with the device alone, added further down, replaces that choice.
    manager.AddDeviceSpecificDescription(
        entry(Kind::DevSpecific, {.device = kSystem, .faultType = 2}, QStringLiteral("System fault")));
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("All Faults"), QStringLiteral("Fault From System (Main)"), relayText,
                                    QStringLiteral("Generic"), QStringLiteral("Type"), QStringLiteral("Amp fault"),
                                    QStringLiteral("System fault")}));
    manager.AddDeviceSpecificDescription(entry(Kind::DevSpecific, {.device = kSystem}, QStringLiteral("System")));
    EXPECT_FALSE(texts().contains(QStringLiteral("Fault From System (Main)")));

    // A result already handed out does not follow later changes.
    const auto held = manager.FaultDescriptions();
    manager.ClearDeviceSpecificDescriptions();
    // The seven are the wildcard, the relay device, Generic, Type, Amp fault, System fault and
    // System. A new call would give six, since clearing brings back the system and amp choices and
    // drops three entries.
    EXPECT_EQ(held.size(), 7);
}

TEST_F(FaultCatalogueTest, ListsGiveTheKindAndRefuseEqualEntries)
{
    auto specific = entry(Kind::Generic, {.faultType = 5, .faultNumber = 7});
    // Adding changes the entry itself: it was built as generic and takes the kind of the list.
    manager.AddSpecificDescription(specific);
    EXPECT_EQ(specific->Type(), Kind::Specific);

    manager.MarkClean();
    // The text differs but kind and keys are equal, so the entry is refused, and a refused entry
    // must not mark the manager as changed.
    manager.AddSpecificDescription(entry(Kind::Specific, {.faultType = 5, .faultNumber = 7}, QStringLiteral("other")));
    EXPECT_EQ(manager.SpecificDescriptions().size(), 1);
    EXPECT_FALSE(manager.IsDirty());
    // The same keys of another kind are another entry until the list makes it its own.
    manager.AddSpecificDescription(entry(Kind::Generic, {.faultType = 5, .faultNumber = 7}));
    // The comparison runs before the kind is changed, so the entry gets in and the list now holds
    // two equal ones.
    EXPECT_EQ(manager.SpecificDescriptions().size(), 2);

    // Picks the list by the entry's own kind, unlike the calls that name a list.
    manager.AddFaultDescription(entry(Kind::Exception, {.device = 3, .faultType = 1, .faultNumber = 1}));
    EXPECT_EQ(manager.FaultExceptions().size(), 1);
    // Removal goes by equality, not by object, and takes out one match at a time: of the two equal
    // entries one remains.
    manager.RemoveSpecificDescription(entry(Kind::Specific, {.faultType = 5, .faultNumber = 7}));
    EXPECT_EQ(manager.SpecificDescriptions().size(), 1);
}

// Keeping the derived device list in step used to make a clean configuration report changes.
TEST_F(FaultCatalogueTest, DeviceListFollowsTheRootWithoutDirtyingTheManager)
{
    auto local = std::make_shared<TestSupport::FakeLocalController>();
    local->SetDescription(QStringLiteral("Main"));
    root->Local = local;
    const auto amp = device(QStringLiteral("Amp"));
    // Marked clean before the first read, so a dirty flag afterwards could only come from bringing
    // the device list up to date.
    manager.MarkClean();
    const auto& devices = manager.FaultDeviceList();
    ASSERT_EQ(devices.size(), 2);
    // The system always leads the list as a device of its own, although the root's store does not
    // hold it.
    EXPECT_EQ(devices.at(0)->ID(), kSystem);
    EXPECT_EQ(devices.at(0)->Description(), QStringLiteral("Local System (Main)"));
    EXPECT_EQ(devices.at(1), amp);
    EXPECT_FALSE(manager.GetIsDirty());

    root->DeviceStore.Remove(amp);
    // Only the system is left. The list is asked for again, since the update is expected by the
    // time of this call.
    EXPECT_EQ(manager.FaultDeviceList().size(), 1);
    EXPECT_FALSE(manager.GetIsDirty());
}

TEST_F(FaultCatalogueTest, ValidationTidiesByKindThenChecks)
{
    const auto amp = device(QStringLiteral("Amp"));
    struct Row {
        Kind kind;
        Keys given;
        QString text;
        Keys tidied;
        QString message;
    };
    // Tidying clears keys that the kind does not use: a generic entry keeps its fault type alone,
    // so {LIR, 3, 5, 7} becomes {-, -, 5, -}. An empty description is reported before that step
    // and leaves the keys as given. Device 999 is not in the root, so it is refused but not
    // cleared, while the system ID passes as a device.
    const QList<Row> rows{
        {Kind::Generic, {Types::DeviceTypes::LIR, 3, 5, 7}, QStringLiteral("x"), {{}, {}, 5, {}}, QString()},
        {Kind::Generic, {}, QStringLiteral("x"), {}, QStringLiteral("Must provide a fault type")},
        {Kind::Specific, {Types::DeviceTypes::LIR, 3, 5, {}}, QString(), {Types::DeviceTypes::LIR, 3, 5, {}},
         QStringLiteral("Must provide a description")},
        {Kind::Specific, {Types::DeviceTypes::LIR, 3, 5, {}}, QStringLiteral("x"), {{}, {}, 5, {}},
         QStringLiteral("Must provide a Fault Number")},
        {Kind::DevTypeSpecific, {{}, 3, 5, 7}, QStringLiteral("x"), {{}, {}, 5, 7}, QStringLiteral("Must provide a Device Type")},
        {Kind::DevTypeSpecific, {Types::DeviceTypes::LIR, {}, {}, 7}, QStringLiteral("x"), {Types::DeviceTypes::LIR, {}, {}, 7},
         QStringLiteral("Must provide a fault type")},
        {Kind::DevSpecific, {Types::DeviceTypes::LIR, 999, 5, 7}, QStringLiteral("x"), {{}, 999, 5, 7},
         QStringLiteral("Must provide a Fault Device")},
        {Kind::Exception, {{}, amp->ID(), 5, 7}, QStringLiteral("x"), {{}, amp->ID(), 5, 7}, QString()},
        {Kind::DevSpecific, {{}, kSystem, 5, {}}, QStringLiteral("x"), {{}, kSystem, 5, {}},
         QStringLiteral("Must provide a Fault Number")},
    };
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = rows.at(i);
        auto d = entry(row.kind, row.given, row.text);
        // Works on the entry in place and returns nothing when it is valid, so both the message
        // and the changed keys are checked.
        const auto result = FaultDescription::ValidateFaultDescription(*d);
        EXPECT_EQ(result ? result->ErrorMessage() : QString(), row.message);
        EXPECT_EQ(d->DeviceFaultType(), row.tidied.deviceType);
        EXPECT_EQ(d->FaultDeviceID(), row.tidied.device);
        EXPECT_EQ(d->FaultType(), row.tidied.faultType);
        EXPECT_EQ(d->FaultNumber(), row.tidied.faultNumber);
    }
}

// The packed sort key wrapped in 32 bits, so the system's entry sorted before the wildcard and
// device-type entries went negative.
TEST_F(FaultCatalogueTest, OrderAndDisplayTexts)
{
    auto wildcard = entry(Kind::Generic, {}, QStringLiteral("All Faults"));
    auto device5 = entry(Kind::DevSpecific, {{}, 5, 2, 17}, QStringLiteral("Device"));
    // Generic by kind but with a device key; it still sorts behind device 5, so the keys decide
    // the order here and not the kind.
    auto system = entry(Kind::Generic, {{}, kSystem, {}, {}}, QStringLiteral("System"));
    auto type22 = entry(Kind::DevTypeSpecific, {Types::DeviceTypes::Annuncicom100, {}, 2, 17}, QStringLiteral("Type"));
    QList<std::shared_ptr<FaultDescription>> sorted{type22, system, device5, wildcard};
    // Compares the entries behind the pointers; comparing the pointers would sort by address.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    EXPECT_EQ(sorted, (QList<std::shared_ptr<FaultDescription>>{wildcard, device5, system, type22}));

    // A missing code shows as an asterisk. The colon belongs to entries without a device type;
    // those with one put the type in brackets and leave the colon out.
    EXPECT_EQ(entry(Kind::Generic, {{}, {}, 3, {}}, QStringLiteral("X"))->DisplayString(), QStringLiteral("(3/*): X"));
    EXPECT_EQ(type22->DisplayString(), QStringLiteral("[Annuncicom100](2/17) Type"));
    // A device type number without a member shows as the number.
    auto unnamed = entry(Kind::DevTypeSpecific, {Types::DeviceTypes(2), {}, 1, 1}, QStringLiteral("Odd"));
    EXPECT_EQ(unnamed->DeviceTypeName(), QStringLiteral("2"));
    EXPECT_EQ(unnamed->DisplayString(), QStringLiteral("[2](1/1) Odd"));
    EXPECT_EQ(entry(Kind::Generic, {})->DeviceTypeName(), QStringLiteral("None..."));
    // A device ID that the root does not know reads the same as no device at all.
    EXPECT_EQ(entry(Kind::Generic, {.device = 999})->FaultDeviceName(), QStringLiteral("None..."));

    // Equal keys and kind give equal hashes; the text takes no part.
    EXPECT_TRUE(device5->Equals(*entry(Kind::DevSpecific, {{}, 5, 2, 17}, QStringLiteral("Other"))));
    EXPECT_EQ(device5->GetHashCode(), entry(Kind::DevSpecific, {{}, 5, 2, 17})->GetHashCode());
    // The keys are the same, but an exception never equals a device-specific entry.
    EXPECT_FALSE(device5->Equals(*entry(Kind::Exception, {{}, 5, 2, 17})));
}

// Device-type entries were filtered out by the cleared type of the specific entries instead.
TEST_F(FaultCatalogueTest, DeviceTriggerDescriptionsFollowTheDeviceType)
{
    const auto lir = device(QStringLiteral("LIR"), Types::DeviceTypes::LIR);
    const auto other = device(QStringLiteral("Other"), Types::DeviceTypes::Display);
    auto generic = entry(Kind::Generic, {.faultType = 1});
    auto specific = entry(Kind::Specific, {.faultType = 2, .faultNumber = 3});
    auto ofLir = entry(Kind::DevTypeSpecific, {Types::DeviceTypes::LIR, {}, 4, 5});
    auto ofDisplay = entry(Kind::DevTypeSpecific, {Types::DeviceTypes::Display, {}, 4, 5});
    auto ofOther = entry(Kind::DevSpecific, {{}, other->ID(), 6, 7});
    auto ofLirDevice = entry(Kind::DevSpecific, {{}, lir->ID(), 6, 7});
    for (const auto& d : {generic})
        manager.AddGenericDescription(d);
    manager.AddSpecificDescription(specific);
    manager.AddDeviceTypeSpecificDescription(ofLir);
    manager.AddDeviceTypeSpecificDescription(ofDisplay);
    manager.AddDeviceSpecificDescription(ofOther);
    manager.AddDeviceSpecificDescription(ofLirDevice);
    // Generic and specific entries apply to both devices. The LIR device also gets the entry for
    // its type and the one for its ID; those for Display and for the other device stay out.
    EXPECT_EQ(manager.DeviceTriggerDescriptions(*lir),
              (QList<std::shared_ptr<FaultDescription>>{generic, specific, ofLir, ofLirDevice}));
}

TEST_F(FaultCatalogueTest, RecordRoundTripAndInput)
{
    manager.AddDeviceSpecificDescription(entry(Kind::DevSpecific, {{}, kSystem, 1, 2}, QStringLiteral("System")));
    manager.AddGenericDescription(entry(Kind::Generic, {.faultType = 9}, QStringLiteral("Generic")));
    manager.AddFaultException(entry(Kind::Exception, {{}, 4, 1, 1}, QStringLiteral("Muted")));
    Model::FaultDescriptionManager record;
    manager.ApplyToModel(record);
    // Lists without entries are left unset in the record instead of being written as empty, which
    // matters because reading treats an absent list as no change.
    EXPECT_FALSE(record.SnmpEndpoints);
    EXPECT_FALSE(record.SpecificDescriptions);
    EXPECT_FALSE(record.DeviceTypeSpecificDescriptions);
    ASSERT_TRUE(record.DeviceSpecificDescriptions && record.GenericDescriptions && record.FaultExceptions);
    EXPECT_EQ(record.DeviceSpecificDescriptions->at(0).FaultDeviceID, kSystem);

    // The same key twice reads as one entry; an absent list keeps what is there.
    record.GenericDescriptions->append(record.GenericDescriptions->at(0));
    Model::SnmpEndpoint endpoint;
    endpoint.IP = QStringLiteral("10.0.0.9");
    endpoint.Port = 162;
    endpoint.Community = QStringLiteral("public");
    record.SnmpEndpoints = QList<Model::SnmpEndpoint>{endpoint};
    FaultDescriptionManager read(root.get());
    // The record has no specific list, so this entry must survive ParseModel.
    read.AddSpecificDescription(entry(Kind::Specific, {.faultType = 3, .faultNumber = 3}));
    read.ParseModel(record);
    EXPECT_EQ(read.GenericDescriptions().size(), 1);
    EXPECT_EQ(read.GenericDescriptions().at(0)->Type(), Kind::Generic);
    EXPECT_EQ(read.FaultExceptions().at(0)->Type(), Kind::Exception);
    EXPECT_EQ(read.SpecificDescriptions().size(), 1);
    EXPECT_EQ(read.SnmpEndpoints().size(), 1);
    Model::FaultDescriptionManager again;
    read.ApplyToModel(again);
    // Takes the repeated entry out again, because the manager that read the record kept it once.
    record.GenericDescriptions->removeLast();
    EXPECT_TRUE(TestSupport::RecordsEqual(again.GenericDescriptions, record.GenericDescriptions));
    EXPECT_TRUE(TestSupport::RecordsEqual(again.DeviceSpecificDescriptions, record.DeviceSpecificDescriptions));
    EXPECT_TRUE(TestSupport::RecordsEqual(again.SnmpEndpoints, record.SnmpEndpoints));

    // A record that cannot be read changes nothing.
    Model::FaultDescriptionManager bad;
    // Present but empty, so it does not count as absent. One generic entry after the throw shows
    // that the list was not emptied before the endpoint failed.
    bad.GenericDescriptions = QList<Model::FaultDescription>{};
    Model::SnmpEndpoint broken;
    broken.IP = QStringLiteral("not an address");
    bad.SnmpEndpoints = QList<Model::SnmpEndpoint>{broken};
    EXPECT_ANY_THROW(read.ParseModel(bad));
    EXPECT_EQ(read.GenericDescriptions().size(), 1);
    EXPECT_EQ(read.SnmpEndpoints().size(), 1);
}

// Adds a system name and a relay zone, which a trigger key needs to reach the descriptions.
class TriggerKeyTest : public FaultCatalogueTest {
protected:
    TriggerKeyTest()
    {
        auto local = std::make_shared<TestSupport::FakeLocalController>();
        local->SetDescription(QStringLiteral("Main"));
        root->Local = local;
    }
    // Created before the constructor body runs and through the base fixture, whose root exists by
    // then. The zone takes this pointer, so it must stay declared after the device.
    std::shared_ptr<Device> relayDevice = device(QStringLiteral("Relays"));
    RelayZone zone{relayDevice.get(), 1, QStringLiteral("Relay 1")};
};

TEST_F(TriggerKeyTest, RecordsNameTheSystemAsZero)
{
    struct Row {
        std::optional<qint32> recordId;
        std::optional<qint32> keyId;
    };
    // Only 0 is translated: it becomes 2147483647 in the key and 0 again in the record. An absent
    // ID stays absent and 12 stays 12.
    for (const auto& row : {Row{0, kSystem}, Row{std::nullopt, std::nullopt}, Row{12, 12}}) {
        Model::FaultTriggerKey record;
        record.DeviceID = row.recordId;
        record.DeviceFaultType = Types::DeviceTypes::AudioInputA;
        FaultTriggerKey key(&zone);
        key.ParseModel(record);
        EXPECT_EQ(key.DeviceID(), row.keyId);
        EXPECT_EQ(key.DeviceTypeID(), 21);
        Model::FaultTriggerKey back;
        key.ApplyToModel(back);
        EXPECT_EQ(back.DeviceID, row.recordId);
        EXPECT_EQ(back.DeviceFaultType, Types::DeviceTypes::AudioInputA);
    }
    // A key holding 0 itself is also written as 0, so reading that record would give the system ID
    // instead.
    FaultTriggerKey zero(&zone, {}, {}, 0);
    Model::FaultTriggerKey written;
    zero.ApplyToModel(written);
    EXPECT_EQ(written.DeviceID, 0);
}

TEST_F(TriggerKeyTest, DescriptionsMatchOnAllFourValues)
{
    manager.AddDeviceSpecificDescription(entry(Kind::DevSpecific, {{}, 5, 2, 17}, QStringLiteral("Door")));
    const QString wildcard = QStringLiteral("(*/*): All Faults");
    // The four values are device type, device, fault type and number. With none set only the three
    // slashes remain, and the wildcard is the matching description.
    EXPECT_EQ(FaultTriggerKey(&zone).DisplayString(), QStringLiteral("Trigger Key: ///: ") + wildcard);
    EXPECT_EQ(FaultTriggerKey(&zone, {}, {}, kSystem).Description()->Description(), QStringLiteral("Fault From System (Main)"));
    EXPECT_TRUE(FaultTriggerKey(&zone, {}, {}, relayDevice->ID()).Description()->Description()->startsWith(
        QStringLiteral("Fault From Device (")));
    EXPECT_EQ(FaultTriggerKey(&zone, 2, 17, 5).Description()->Description(), QStringLiteral("Door"));
    // The Door entry has the same codes but device 5. One differing value is enough for no match,
    // and the text after the colon stays empty.
    EXPECT_EQ(FaultTriggerKey(&zone, 2, 17, kSystem).DisplayString(), QStringLiteral("Trigger Key: /2147483647/2/17: "));
    EXPECT_FALSE(FaultTriggerKey(nullptr).Description());
}

TEST_F(TriggerKeyTest, EqualityIncludesTheZone)
{
    RelayZone other(relayDevice.get(), 2, std::nullopt);
    FaultTriggerKey a(&zone, 2, 17, 5, 3);
    FaultTriggerKey b(&zone, 2, 17, 5, 3);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // All four values agree and both zones belong to one device, so the zone alone makes the
    // difference.
    EXPECT_FALSE(a.Equals(FaultTriggerKey(&other, 2, 17, 5, 3)));
    EXPECT_FALSE(a.Equals(FaultTriggerKey(&zone, 2, 17, 5)));
    // A zone is an object of another type, which must compare as unequal instead of failing.
    EXPECT_FALSE(a.Equals(zone));
    // Since equality includes the zone, this also shows that the clone keeps it.
    const auto copy = a.Clone();
    EXPECT_TRUE(copy->Equals(a));
}

} // namespace
