// The noise sensors of a device: Brantis sensor groups (numbering, the list operations, the group
// record, copies) and the Crovel sensor inputs of a Dusko device.

#include "config/devices/DeviceFixture.h"

#include "config/devices/AudioZone.h"
#include "config/devices/BrantisNoiseSensorGroup.h"
#include "config/devices/CrovelNoiseSensor.h"
#include "model/xml/devices/NoiseSensorGroupXmlSerializer.h"
#include "support/RecordCompare.h"

using namespace DeviceTests;
using ConfigurationObjects::Devices::BrantisNoiseSensor;
using ConfigurationObjects::Devices::BrantisNoiseSensorGroup;
using ConfigurationObjects::Devices::Interfaces::IBrantisNoiseSensorGroup;

namespace {

class NoiseSensorFixture : public DeviceFixture {
public:
    std::shared_ptr<Device> device(DeviceTypes type, qint32 id)
    {
        auto d = add(type);
        d->SetID(id);
        return d;
    }
    static QList<qint32> ids(BrantisNoiseSensorGroup& group)
    {
        QList<qint32> result;
        for (const auto& sensor : group.NoiseSensors())
            result.append(sensor->ID());
        return result;
    }
};

TEST_F(NoiseSensorFixture, GroupGHoldsTheSensorsEightGMinusSevenToEightG)
{
    auto d = device(DeviceTypes::BrantisNoiseFrame, 3);
    const auto held = std::make_shared<BrantisNoiseSensorGroup>(d.get(), 3);
    auto& group = *held;
    EXPECT_EQ(ids(group), (QList<qint32>{17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(group.NoiseSensors().first()->DisplayString(), "Noise Sensor 17");
    EXPECT_EQ(group.NoiseSensors().first()->Description(), QString());
    EXPECT_EQ(group.DisplayString(), d->DisplayString() + ": Noise Sensor Group 3");
    EXPECT_EQ(group.NoiseSensors().last()->ParentGroup(), &group);
}

TEST_F(NoiseSensorFixture, TheDeviceMakesItsGroupsOnceForItsType)
{
    const struct {
        DeviceTypes Type;
        qsizetype Groups;
    } rows[] = {{DeviceTypes::BrantisNoiseLogicRelay, 2}, {DeviceTypes::BrantisNoiseFrame, 4}, {DeviceTypes::BrantisAmpFrame, 0}};
    for (const auto& row : rows) {
        auto d = device(row.Type, 1);
        EXPECT_EQ(d->NoiseSensorGroups().size(), row.Groups) << int(row.Type);
        EXPECT_EQ(d->NoiseSensorsDescriptionCollection().size(), 8 * row.Groups);
    }
    auto frame = device(DeviceTypes::BrantisNoiseFrame, 2);
    const auto first = frame->NoiseSensorGroups().at(0);
    EXPECT_EQ(frame->NoiseSensorGroups().at(0), first) << "made once and kept";
    EXPECT_EQ(frame->NoiseSensorsDescriptionCollection().last()->ID(), 32);
    frame->SetType(DeviceTypes::BrantisNoiseLogicRelay);
    EXPECT_EQ(frame->NoiseSensorGroups().size(), 4) << "a filled list is not cut back";
}

TEST_F(NoiseSensorFixture, AddingClearingAndReplacingSensors)
{
    auto d = device(DeviceTypes::BrantisNoiseFrame, 1);
    const auto held = std::make_shared<BrantisNoiseSensorGroup>(d.get(), 1);
    auto& group = *held;
    const auto sensor = std::dynamic_pointer_cast<BrantisNoiseSensor>(group.NoiseSensors().at(2));
    group.MarkClean();
    group.AddNoiseSensor(sensor);
    EXPECT_EQ(group.NoiseSensors().size(), 8);
    EXPECT_FALSE(group.IsDirty()) << "a sensor already held is no change";

    group.ClearNoiseSensors();
    EXPECT_TRUE(group.NoiseSensors().isEmpty());
    EXPECT_EQ(group.MyDeletedObjects().size(), 8) << "the sensors wait as deleted children";
    EXPECT_TRUE(group.IsDirty());
    group.MarkClean();
    group.ClearNoiseSensors();
    EXPECT_FALSE(group.IsDirty());

    group.ReplaceNoiseSensors({sensor});
    EXPECT_EQ(ids(group), QList<qint32>{3});
    EXPECT_TRUE(group.MyDeletedObjects().isEmpty()) << "replacing records no deletions";
}

TEST_F(NoiseSensorFixture, TheGroupRecordComesBackUnchanged)
{
    auto d = device(DeviceTypes::BrantisNoiseFrame, 1);
    Model::NoiseSensorGroup record;
    record.ID = 2;
    record.OwnerDeviceID = 12;
    record.Sensors = QList<Model::NoiseSensor>{{9, QStringLiteral("Atrium"), 5}, {10, QStringLiteral(""), std::nullopt}};
    const auto held = std::make_shared<BrantisNoiseSensorGroup>(d.get());
    auto& group = *held;
    group.ParseModel(record);
    EXPECT_EQ(group.GroupNumber(), 2);
    EXPECT_EQ(group.NoiseSensors().at(0)->ParentGroup(), &group);
    Model::NoiseSensorGroup written;
    group.ApplyToModel(written);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));

    // And through the group's element into a fresh group.
    const auto document = Model::Serialization::Devices::NoiseSensorGroupXmlSerializer(written).BuildXml();
    Model::NoiseSensorGroup loaded;
    Model::Serialization::Devices::NoiseSensorGroupXmlSerializer(loaded).LoadXml(document.document_element());
    const auto fresh = std::make_shared<BrantisNoiseSensorGroup>(d.get());
    fresh->ParseModel(loaded);
    Model::NoiseSensorGroup again;
    fresh->ApplyToModel(again);
    EXPECT_TRUE(TestSupport::RecordsEqual(record, again));

    // Without a sensor list the sensors stay; an empty list clears them.
    Model::NoiseSensorGroup bare;
    bare.ID = 2;
    group.ParseModel(bare);
    EXPECT_EQ(ids(group), (QList<qint32>{9, 10}));
    bare.Sensors = QList<Model::NoiseSensor>{};
    group.ParseModel(bare);
    EXPECT_TRUE(group.NoiseSensors().isEmpty());
    EXPECT_EQ(group.MyDeletedObjects().size(), 2);

    // The device reads and writes its groups through the same records.
    d->ParseNoiseSensorGroups(QList<Model::NoiseSensorGroup>{record});
    ASSERT_EQ(d->NoiseSensorGroups().size(), 1);
    const auto groups = d->ApplyNoiseSensorGroups();
    ASSERT_TRUE(groups);
    EXPECT_TRUE(TestSupport::RecordsEqual(QList<Model::NoiseSensorGroup>{record}, *groups));
    d->ParseNoiseSensorGroups(std::nullopt);
    EXPECT_EQ(d->NoiseSensorGroups().size(), 1) << "a record without groups keeps them";
}

TEST_F(NoiseSensorFixture, AssigningASensorsZoneNamesTheGroupsAmplifier)
{
    auto sensors = device(DeviceTypes::BrantisNoiseFrame, 1);
    auto amplifier = device(DeviceTypes::BrantisAmpFrame, 12);
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone> zone5;
    for (const auto& z : amplifier->Zones()) {
        if (z->ID() == 5)
            zone5 = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Interfaces::IAudioZone>(z);
    }
    ASSERT_TRUE(zone5);
    const auto group = sensors->NoiseSensorGroups().at(0);
    const auto sensor = group->NoiseSensors().at(0);
    group->MarkClean();
    sensor->SetSensorZone(zone5);
    EXPECT_EQ(sensor->SensorZoneID(), 5);
    EXPECT_EQ(dynamic_cast<BrantisNoiseSensorGroup&>(*group).OwnerDeviceID(), 12);
    EXPECT_EQ(sensor->SensorZone(), zone5);
    EXPECT_FALSE(group->GetIsDirty()) << "assigning a zone is no change of the group";

    sensor->SetSensorZoneID(99);
    EXPECT_EQ(sensor->SensorZone(), nullptr) << "a zone the amplifier lacks";
    sensor->SetSensorZone(nullptr);
    EXPECT_EQ(sensor->SensorZoneID(), std::nullopt);
}

TEST_F(NoiseSensorFixture, ACopiedGroupsSensorsBelongToTheCopy)
{
    auto d = device(DeviceTypes::BrantisNoiseFrame, 1);
    auto source = std::make_shared<BrantisNoiseSensorGroup>(d.get(), 2);
    source->SetOwnerDeviceID(12);
    source->NoiseSensors().at(1)->SetSensorZoneID(4);
    source->NoiseSensors().at(1)->SetDescription(QStringLiteral("Hall"));

    auto copy = source->Clone();
    EXPECT_EQ(copy->GroupNumber(), 2);
    EXPECT_EQ(copy->OwnerDeviceID(), 12);
    ASSERT_EQ(ids(*copy), ids(*source));
    for (const auto& sensor : copy->NoiseSensors())
        EXPECT_EQ(sensor->ParentGroup(), copy.get());
    EXPECT_EQ(copy->NoiseSensors().at(1)->SensorZoneID(), 4);
    EXPECT_EQ(copy->NoiseSensors().at(1)->Description(), "Hall");
    EXPECT_NE(copy->NoiseSensors().at(1), source->NoiseSensors().at(1));

    // A device's copy takes copies of the groups, held by itself.
    auto other = device(DeviceTypes::BrantisNoiseFrame, 2);
    other->CopyNoiseSensorGroupsFrom(*d);
    ASSERT_EQ(other->NoiseSensorGroups().size(), 4);
    const auto& copied = dynamic_cast<BrantisNoiseSensorGroup&>(*other->NoiseSensorGroups().at(0));
    EXPECT_EQ(copied.ParentDevice(), other.get());
    EXPECT_NE(other->NoiseSensorGroups().at(0), d->NoiseSensorGroups().at(0));
}

TEST_F(NoiseSensorFixture, ADuskoDeviceHasEightCrovelSensors)
{
    auto d = device(DeviceTypes::DuskoCobranet, 1);
    QStringList names;
    for (const auto& sensor : d->CrovelSensors())
        names.append(sensor->DisplayString().mid(d->DisplayString().size()));
    EXPECT_EQ(names, (QStringList{" - Ambient 1A", " - Ambient 1B", " - Ambient 2A", " - Ambient 2B", " - Ambient 3A",
                                  " - Ambient 3B", " - Ambient 4A", " - Ambient 4B"}));
    const auto first = d->CrovelSensors().at(0);
    EXPECT_EQ(d->CrovelSensors().at(0), first) << "kept between reads";
    d->SetType(DeviceTypes::PelkoAmpA);
    EXPECT_TRUE(d->CrovelSensors().isEmpty());
    d->SetType(DeviceTypes::DuskoDante);
    EXPECT_EQ(d->CrovelSensors().size(), 8);
}

} // namespace
