/*
 * Checks external zones against a small gateway that owns their list and supplies the first
 * number. A zone made with ID 0 asks the gateway for its ID when it is read, so the order of reads
 * affects numbering. The remaining tests cover the difference between a code that was never set
 * and a stored 0, which the record cannot express, and the undoing of an edit.
 */
#include "config/devices/ExtM920Zone.h"

#include "config/devices/interfaces/IExtM920ZoneOwner.h"
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

using ConfigurationObjects::Devices::ExtM920Zone;

namespace {

/// A gateway device with its list of external zones and a first zone number.
class Gateway : public TestSupport::FakeDevice, public ConfigurationObjects::Devices::Interfaces::IExtM920ZoneOwner {
public:
    Gateway() : TestSupport::FakeDevice(nullptr, Types::DeviceTypes::ExtM920, 1) {}
    std::optional<qint32> Start() override { return First; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IExtM920Zone>>& ExtM920Zones() override
    {
        return m_view;
    }
    qint32 NextExtM920ZoneID() override { return ExtM920Zone::NextIdAmong(Zones.items()); }
    // ID 0 marks a zone as not yet numbered; appending it does not number it.
    std::shared_ptr<ExtM920Zone> add(qint32 id = 0)
    {
        auto zone = std::make_shared<ExtM920Zone>(this, id, QStringLiteral("New External M920 Zone"));
        Zones.Append(zone);
        return zone;
    }

    std::optional<qint32> First;
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IExtM920Zone>> Zones;

private:
    // Built from Zones, so it must stay declared after it: members are initialized in the order of
    // declaration.
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IExtM920Zone>> m_view{Zones};
};

TEST(ExtM920ZoneTest, IdsAndNumbers)
{
    Gateway gateway;
    const auto first = gateway.add();
    EXPECT_EQ(first->ID(), 1);
    gateway.add(7);
    const auto unnumbered = gateway.add();
    // Both new zones are still unnumbered. Reading the ID of the last one gives the earlier one 8,
    // one above 7, and then itself 9.
    const auto last = gateway.add();
    EXPECT_EQ(last->ID(), 9); // the other unnumbered zone is numbered on the way
    EXPECT_EQ(unnumbered->ID(), 8);

    // Without a first number the count starts at 1; with 501, ID 4 becomes 501 + 4 - 1 = 504.
    EXPECT_EQ(first->Number(), 1);
    gateway.First = 501;
    const auto fourth = gateway.add(4);
    EXPECT_EQ(fourth->Number(), 504);

    ExtM920Zone unnamed(&gateway, 7, std::nullopt);
    EXPECT_EQ(unnamed.DisplayString(), QStringLiteral("Zone 7"));
    // A description that was set, even to an empty string, replaces the "Zone 7" fallback.
    unnamed.SetDescription(QString());
    EXPECT_EQ(unnamed.DisplayString(), QString());
    EXPECT_EQ(unnamed.ZoneDisplayString(), gateway.DisplayString() + QStringLiteral(", "));
}

// The getters stored 0 for unset codes, so validation could never fail.
TEST(ExtM920ZoneTest, UnsetCodesReadZeroButFailValidation)
{
    Gateway gateway;
    const auto zone = gateway.add();
    // These reads come before the validation on purpose: reading an unset code as 0 must not store
    // that 0.
    EXPECT_EQ(zone->NodeID(), 0);
    EXPECT_EQ(zone->EntryCode(), 0);
    auto result = ExtM920Zone::ValidateExtM920Zone(*zone);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ErrorMessage(), QStringLiteral("Must provide a Node ID"));
    zone->SetNodeID(3);
    result = ExtM920Zone::ValidateExtM920Zone(*zone);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ErrorMessage(), QStringLiteral("Must provide an Entry Code"));

    // Records still carry 0 for unset values, and a 0 read back passes.
    Model::ExternalM920Zone record;
    zone->ApplyToModel(record);
    EXPECT_EQ(record.NodeID, 3);
    EXPECT_EQ(record.EntryCode, 0);
    EXPECT_EQ(record.ID, 1);
    ExtM920Zone read(&gateway);
    // The record's 0 counts as a provided entry code, so the zone read from it passes, and so does
    // its clone.
    read.ParseModel(record);
    EXPECT_FALSE(ExtM920Zone::ValidateExtM920Zone(read));
    EXPECT_EQ(read.Clone()->EntryCode(), 0);
    EXPECT_FALSE(ExtM920Zone::ValidateExtM920Zone(*read.Clone()));
}

TEST(ExtM920ZoneTest, CancelRestoresNodeAndName)
{
    Gateway gateway;
    const auto zone = gateway.add();
    zone->SetNodeID(2);
    // The values at this point, node 2 and the original name, are what CancelEdit brings back.
    zone->BeginEdit();
    zone->SetNodeID(5);
    zone->SetDescription(QStringLiteral("Hall"));
    zone->CancelEdit();
    EXPECT_EQ(zone->NodeID(), 2);
    EXPECT_EQ(zone->Description(), QStringLiteral("New External M920 Zone"));
}

} // namespace
