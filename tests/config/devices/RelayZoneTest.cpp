#include "config/devices/RelayZone.h"

#include "DeviceFixture.h"
#include "config/faults/FaultDescriptionManager.h"
#include "config/faults/FaultTriggerKey.h"

#include <QLocale>

using ConfigurationObjects::Devices::RelayZone;
using ConfigurationObjects::Faults::FaultDescription;
using ConfigurationObjects::Faults::FaultDescriptionManager;
using ConfigurationObjects::Faults::FaultTriggerKey;

namespace DeviceTests {
namespace {

class RelayZoneTest : public DeviceFixture {
protected:
    RelayZoneTest() { root->Faults = &manager; }

    std::shared_ptr<FaultTriggerKey> key(qint32 faultType, std::optional<qint32> number = std::nullopt)
    {
        return std::make_shared<FaultTriggerKey>(zone.get(), faultType, number);
    }
    /// A generic entry for each fault type, named `names` in order from fault type 1.
    void describe(const QStringList& names)
    {
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto entry = std::make_shared<FaultDescription>(&manager);
            entry->SetFaultType(qint32(i + 1));
            entry->SetDescription(names.at(i));
            manager.AddGenericDescription(entry);
        }
    }

    FaultDescriptionManager manager{root.get()};
    std::shared_ptr<Device> device = add(DeviceTypes::BrantisRelayB);
    std::shared_ptr<RelayZone> zone = std::make_shared<RelayZone>(device.get(), 3, std::nullopt);
};

TEST_F(RelayZoneTest, KeysTurnTheZoneIntoAFaultRelay)
{
    EXPECT_TRUE(zone->IsEnabled());
    EXPECT_FALSE(zone->ActivationType());
    EXPECT_EQ(zone->TriggerString(), QStringLiteral("None..."));

    const auto first = key(1);
    const auto raised = announced(*zone, [&] { zone->AddTriggerKey(first); });
    for (const char* name : {"IsEnabled", "Triggers", "ActivationType", "TriggerKeys", "TriggerString"})
        EXPECT_TRUE(raised.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(zone->IsEnabled());
    EXPECT_EQ(zone->ActivationType(), Types::RelayTypes::Solid);
    Model::Zone record;
    zone->ApplyToModel(record);
    EXPECT_EQ(record.IsEnabled, false);
    EXPECT_EQ(record.ActivationType, Types::RelayTypes::Solid);

    // The stored type waits while the zone is an ordinary one.
    zone->SetActivationType(Types::RelayTypes::Pulsating);
    zone->RemoveTriggerKey(first);
    EXPECT_TRUE(zone->IsEnabled());
    EXPECT_FALSE(zone->ActivationType());
    zone->AddTriggerKey(first);
    EXPECT_EQ(zone->ActivationType(), Types::RelayTypes::Pulsating);

    // An equal key is not added and changes nothing.
    zone->MarkClean();
    zone->AddTriggerKey(key(1));
    EXPECT_EQ(zone->TriggerKeys().size(), 1);
    EXPECT_FALSE(zone->IsDirty());
    zone->SetIsEnabled(true); // the keys decide
    EXPECT_FALSE(zone->IsEnabled());
}

TEST_F(RelayZoneTest, TriggerTextByNumberOfKeys)
{
    describe({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
    const QStringList lines{QStringLiteral("(1/*): A"), QStringLiteral("(2/*): B"), QStringLiteral("(3/*): C"),
                            QStringLiteral("(4/*): D")};
    for (qint32 count = 1; count <= 5; ++count) {
        zone->AddTriggerKey(key(count));
        SCOPED_TRACE(count);
        const QString expected = count == 5 ? QStringLiteral("5 Triggers") : lines.mid(0, count).join(QLatin1Char('\n'));
        EXPECT_EQ(zone->TriggerString(), expected);
    }
    // A key that matches nothing is left out of the lines.
    zone->ClearTriggerKeys();
    zone->AddTriggerKey(key(1));
    zone->AddTriggerKey(key(99));
    EXPECT_EQ(zone->TriggerString(), QStringLiteral("(1/*): A"));
    EXPECT_EQ(zone->Triggers().size(), 1);
}

TEST_F(RelayZoneTest, DisplayText)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    zone->SetDescription(QStringLiteral("   "));
    EXPECT_EQ(zone->DisplayString(), QStringLiteral("Relay Zone ") + QLocale().toString(zone->ZoneNumber()));
    zone->SetDescription(QStringLiteral("Sounder"));
    EXPECT_EQ(zone->DisplayString(), QStringLiteral("Sounder"));
    QLocale::setDefault(saved);
}

// A cancel used to keep the edited activation type and polarity.
TEST_F(RelayZoneTest, CancelRestoresKeysTypeAndPolarity)
{
    zone->AddTriggerKey(key(1));
    zone->SetActivationType(Types::RelayTypes::Momentary);
    zone->BeginEdit();
    zone->AddTriggerKey(key(2));
    zone->SetActivationType(Types::RelayTypes::Pulsating);
    zone->SetIsReversedPolarity(true);
    zone->CancelEdit();
    ASSERT_EQ(zone->TriggerKeys().size(), 1);
    EXPECT_EQ(zone->TriggerKeys().at(0)->FaultType(), 1);
    EXPECT_EQ(zone->ActivationType(), Types::RelayTypes::Momentary);
    EXPECT_FALSE(zone->IsReversedPolarity());
}

TEST_F(RelayZoneTest, RecordKeysAndClone)
{
    Model::FaultTriggerKey system;
    system.DeviceID = 0;
    system.FaultType = 2;
    Model::Zone record;
    record.ID = 3;
    record.FaultTriggerKeys = QList<Model::FaultTriggerKey>{system, system};
    record.ActivationType = Types::RelayTypes::Momentary;
    zone->ParseModel(record);
    ASSERT_EQ(zone->TriggerKeys().size(), 1);
    EXPECT_EQ(zone->TriggerKeys().at(0)->DeviceID(), FaultDescriptionManager::DEVICE_ID_LOCAL_SYSTEM);
    EXPECT_FALSE(zone->IsReversedPolarity());

    Model::Zone written;
    zone->ApplyToModel(written);
    ASSERT_TRUE(written.FaultTriggerKeys);
    EXPECT_EQ(written.FaultTriggerKeys->size(), 1);
    EXPECT_EQ(written.FaultTriggerKeys->at(0).DeviceID, 0);
    EXPECT_EQ(written.ActivationType, Types::RelayTypes::Momentary);
    EXPECT_EQ(written.IsReversedPolarity, false);

    // A record without a key list keeps the keys.
    Model::Zone bare;
    bare.ID = 3;
    zone->ParseModel(bare);
    EXPECT_EQ(zone->TriggerKeys().size(), 1);

    const auto copy = std::dynamic_pointer_cast<RelayZone>(zone->Clone());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->TriggerKeys().size(), 1);
    EXPECT_EQ(copy->TriggerKeys().at(0)->ParentZone(), copy.get());
    EXPECT_EQ(copy->ActivationType(), zone->ActivationType());
}

} // namespace
} // namespace DeviceTests
