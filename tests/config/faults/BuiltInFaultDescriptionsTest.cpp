/*
 * Checks the built-in fault texts that AddMissing puts into a fault description manager, one kind
 * at a time. The fixture joins a fake root to a manager that starts empty; addAll fills it, list
 * picks the manager's list for a kind, and find looks up one entry by its keys. The tests look at
 * an empty manager that takes the whole table, at chosen rows whose number and text must agree,
 * and at a manager that already holds entries. Such entries have to go in before addAll runs,
 * because what is held decides which rows are left out.
 */
#include "config/faults/BuiltInFaultDescriptions.h"

#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "support/FakeMorv.h"

#include <gtest/gtest.h>

using ConfigurationObjects::Faults::BuiltInFaultDescriptions;
using ConfigurationObjects::Faults::FaultDescription;
using ConfigurationObjects::Faults::FaultDescriptionManager;
using Kind = Types::FaultDescriptionType;
using Types::DeviceTypes;

namespace {

// The kinds that addAll fills, in this order. Exception is not among them, so list can send any
// kind it does not name to the generic entries.
constexpr Kind kKinds[] = {Kind::Generic, Kind::Specific, Kind::DevTypeSpecific, Kind::DevSpecific};

class BuiltInFaultDescriptionsTest : public ::testing::Test {
protected:
    BuiltInFaultDescriptionsTest() { root->Faults = &manager; }

    // AddMissing reports how many rows it added for one kind, so the sum is 372 for an empty
    // manager and 0 when everything is already held.
    qsizetype addAll()
    {
        qsizetype added = 0;
        for (Kind kind : kKinds)
            added += BuiltInFaultDescriptions::AddMissing(manager, kind);
        return added;
    }
    // The result refers to the list itself and is no snapshot, so no entries may be added while a
    // caller loops over it.
    const FaultDescriptionManager::Descriptions& list(Kind kind)
    {
        switch (kind) {
        case Kind::Specific:
            return manager.SpecificDescriptions();
        case Kind::DevTypeSpecific:
            return manager.DeviceTypeSpecificDescriptions();
        case Kind::DevSpecific:
            return manager.DeviceSpecificDescriptions();
        default:
            return manager.GenericDescriptions();
        }
    }
    std::shared_ptr<FaultDescription> find(Kind kind, qint32 type, std::optional<qint32> number = {},
                                           std::optional<DeviceTypes> deviceType = {})
    {
        // The optionals are compared as they are, so an argument left out is not a wildcard: with
        // only type 4 given, an entry keyed (4, 1) is passed over.
        for (const auto& d : list(kind))
            if (d->FaultType() == type && d->FaultNumber() == number && d->DeviceFaultType() == deviceType)
                return d;
        return nullptr;
    }

    // The manager is built from this pointer and must stay declared after it; members are
    // destroyed in reverse, so the manager also goes first.
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
    FaultDescriptionManager manager{root.get()};
};

TEST_F(BuiltInFaultDescriptionsTest, EmptyCatalogueReceivesEveryRowInTableOrder)
{
    // 23 generic + 12 specific + 334 device-type + 3 device-specific rows make 372.
    EXPECT_EQ(addAll(), 372);
    EXPECT_EQ(manager.GenericDescriptions().size(), 23);
    EXPECT_EQ(manager.SpecificDescriptions().size(), 12);
    EXPECT_EQ(manager.DeviceTypeSpecificDescriptions().size(), 334);
    EXPECT_EQ(manager.DeviceSpecificDescriptions().size(), 3);

    for (Kind kind : kKinds) {
        const auto& rows = BuiltInFaultDescriptions::Rows(kind);
        const auto& held = list(kind);
        // Stops here on a length mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(held.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].Description.toStdString());
            EXPECT_EQ(held[i]->Type(), kind);
            EXPECT_EQ(held[i]->FaultType(), rows[i].FaultType);
            EXPECT_EQ(held[i]->FaultNumber(), rows[i].FaultNumber);
            EXPECT_EQ(held[i]->DeviceFaultType(), rows[i].DeviceFaultType);
            EXPECT_EQ(held[i]->FaultDeviceID(), rows[i].FaultDeviceID);
            EXPECT_EQ(held[i]->Description(), rows[i].Description);
        }
    }
    EXPECT_EQ(addAll(), 0) << "a second run adds nothing";
}

TEST_F(BuiltInFaultDescriptionsTest, ExpandedRowsReadAsListed)
{
    addAll();
    struct Case {
        qint32 type, number;
        DeviceTypes deviceType;
        const char* text;
    };
    // Samples from numbered runs, mostly their ends, where an offset error would show. Card faults
    // count up from 224, so 232 is card 9. Channel halves take two numbers each from 17: 8B is 17
    // + 7 * 2 + 1 = 32.
    const Case cases[] = {
        {4, 224, DeviceTypes::BrantisAmpFrame, "Amplifier Card 1 Fault (Brantis QUELM)"},
        {4, 232, DeviceTypes::BrantisAmpFrame, "Amplifier Card 9 Fault (Brantis QUELM)"},
        {4, 243, DeviceTypes::BrantisAmpFrame, "Communication Fault FENMO Unit 1 (Brantis QUELM)"},
        {5, 17, DeviceTypes::BrantisAmpFrame, "Channel 1A Ground Fault (Brantis QUELM)"},
        {5, 32, DeviceTypes::BrantisAmpFrame, "Channel 8B Ground Fault (Brantis QUELM)"},
        {5, 36, DeviceTypes::BrantisAmpFrameMonPointsA, "Fan 4 Fault (Brantis QUELM)"},
        {14, 240, DeviceTypes::BrantisAmpFrame, "Fault Status DSP Core [Brantis QUELM]"},
        {15, 246, DeviceTypes::BrantisAmpFrame, "Warning Status BrantisLogicIo Unit 2 (Brantis QUELM)"},
        {4, 7, DeviceTypes::CardAmpFrame, "Frame Overtemp(?) Fault"},
        {5, 28, DeviceTypes::CardAmpFrameB, "Channel 6B Ground Fault"},
        {5, 44, DeviceTypes::CardAmpFrame, "Channel 6B Shorted"},
        {60, 20, DeviceTypes::CardAmpFrame, "Logic Input 4 Shorted"},
        {60, 24, DeviceTypes::DuskoDante, "Logic Input 8 Shorted"},
        {5, 20, DeviceTypes::PelkoAmpA, "Channel 4 Ground Fault"},
        {1, 3, DeviceTypes::PelkoAmpA, "Audible self-test failure channel 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = find(Kind::DevTypeSpecific, c.type, c.number, c.deviceType);
        // A missing row ends the test before the null pointer is used; the trace names its text.
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Description(), QString::fromUtf8(c.text));
    }
    // One telephone-interface row and one message-server row share key (4, 1) and text.
    EXPECT_TRUE(find(Kind::DevTypeSpecific, 4, 1, DeviceTypes::TelephoneInterface));
    EXPECT_TRUE(find(Kind::DevTypeSpecific, 4, 1, DeviceTypes::MSG));
    for (const auto& d : manager.DeviceSpecificDescriptions())
        EXPECT_EQ(d->FaultDeviceID(), FaultDescriptionManager::DEVICE_ID_LOCAL_SYSTEM);
}

TEST_F(BuiltInFaultDescriptionsTest, HeldKeysAreKeptAndOnlyFullKeysCover)
{
    auto own = std::make_shared<FaultDescription>(&manager, Kind::Generic);
    own->SetFaultType(10);
    own->SetDescription(QStringLiteral("Our M83 text"));
    manager.AddGenericDescription(own);

    // A specific (4, 10) covers no device-type row with that key.
    auto specific = std::make_shared<FaultDescription>(&manager, Kind::Specific);
    specific->SetFaultType(4);
    specific->SetFaultNumber(10);
    manager.AddSpecificDescription(specific);

    // A device-type entry without a device type covers nothing.
    auto untyped = std::make_shared<FaultDescription>(&manager, Kind::DevTypeSpecific);
    untyped->SetFaultType(9);
    untyped->SetFaultNumber(101);
    manager.AddDeviceTypeSpecificDescription(untyped);

    // Two of the three entries stand in for a table row: generic type 10 and specific (4, 10). The
    // third covers none, so 370 rows are added.
    EXPECT_EQ(addAll(), 372 - 2);
    EXPECT_EQ(own->Description(), QStringLiteral("Our M83 text"));
    qsizetype type10 = 0;
    // Each comparison adds 0 or 1, so a total of 1 means that the built-in type 10 row was not put
    // beside the held one.
    for (const auto& d : manager.GenericDescriptions())
        type10 += d->FaultType() == 10;
    EXPECT_EQ(type10, 1);
    EXPECT_TRUE(find(Kind::DevTypeSpecific, 4, 10, DeviceTypes::CardAmpFrame));
    EXPECT_TRUE(find(Kind::DevTypeSpecific, 4, 10, DeviceTypes::CardAmpFrameB));
    EXPECT_TRUE(find(Kind::DevTypeSpecific, 9, 101, DeviceTypes::ExternalSupervisedDevice));
    // All 334 table rows went in next to the untyped entry, which makes 335.
    EXPECT_EQ(manager.DeviceTypeSpecificDescriptions().size(), 334 + 1);
}

} // namespace
