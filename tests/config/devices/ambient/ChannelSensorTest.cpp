// A card frame's ambient control and its channel sensors: the frame's local inputs, choosing a
// sensor on the frame or on a Dusko device, the record's parallel lists and the edit snapshot.

#include "config/devices/DeviceFixture.h"

#include "config/devices/AudioZone.h"
#include "config/devices/BrantisOneNoiseSensor.h"
#include "config/devices/ambient/BrantisOneAmbient.h"
#include "config/devices/ambient/LocalSensorDevice.h"
#include "config/devices/interfaces/ICrovelNoiseSensorOwner.h"

using namespace DeviceTests;
using ConfigurationObjects::Devices::AudioZone;
using ConfigurationObjects::Devices::BrantisOneNoiseSensor;
using ConfigurationObjects::Devices::Ambient::BrantisOneAmbient;
using ConfigurationObjects::Devices::Ambient::LocalSensorDevice;
using ConfigurationObjects::Devices::Interfaces::IBrantisOneNoiseSensor;
using ConfigurationObjects::Devices::Interfaces::INoiseSensor;

namespace {

class ChannelSensorFixture : public DeviceFixture {
public:
    ChannelSensorFixture()
    {
        frame = add(DeviceTypes::CardAmpFrame);
        frame->SetID(1);
        frame->SetIP(QStringLiteral("10.0.0.1"));
    }
    std::shared_ptr<Device> dusko(DeviceTypes type, qint32 id)
    {
        auto d = add(type);
        d->SetID(id);
        d->SetIP(QStringLiteral("10.0.0.%1").arg(id));
        return d;
    }
    std::shared_ptr<BrantisOneAmbient> ambientOfZone(qint32 zoneId)
    {
        for (const auto& z : frame->Zones()) {
            if (z->ID() == zoneId)
                return std::dynamic_pointer_cast<BrantisOneAmbient>(std::dynamic_pointer_cast<AudioZone>(z)->Ambient());
        }
        return nullptr;
    }
    static QStringList names(const QList<std::shared_ptr<INoiseSensor>>& sensors)
    {
        QStringList result;
        for (const auto& sensor : sensors)
            result.append(sensor->DisplayString());
        return result;
    }

    std::shared_ptr<Device> frame;
};

TEST_F(ChannelSensorFixture, AFreshChannelSensorIsOnTheZonesOwnLocalInput)
{
    const auto a = ambientOfZone(4);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->CanSlave());
    EXPECT_EQ(names(a->LocalSensors()), (QStringList{"Local 1A", "Local 1B", "Local 2A", "Local 2B", "Local 3A", "Local 3B", "Local 4A",
                                                     "Local 4B", "Local 5A", "Local 5B", "Local 6A", "Local 6B"}));
    ASSERT_EQ(a->ChannelSensors().size(), 2);
    for (const auto& channel : a->ChannelSensors()) {
        EXPECT_EQ(channel->SensorDeviceId(), 0);
        ASSERT_TRUE(channel->Sensor());
        EXPECT_EQ(channel->Sensor()->DisplayString(), "Local 2B");
    }
    EXPECT_EQ(a->ChannelSensors().at(1)->DisplayString(), frame->DisplayString() + " - 2");
}

TEST_F(ChannelSensorFixture, ChoosingASensorSetsTheDeviceAndTheNumber)
{
    auto device7 = dusko(DeviceTypes::DuskoDante, 7);
    const auto channel = ambientOfZone(2)->ChannelSensors().at(0);
    auto* owner = dynamic_cast<ConfigurationObjects::Devices::Ambient::Interfaces::ICrovelNoiseSensorOwner*>(device7.get());
    const auto crovel = owner->CrovelSensors().at(5);

    const struct {
        std::shared_ptr<INoiseSensor> Chosen;
        std::optional<qint32> DeviceId, SensorId;
        QString Sensor;
    } rows[] = {
        {crovel, 7, 6, device7->DisplayString() + " - Ambient 3B"},
        {ambientOfZone(2)->LocalSensors().at(4), std::nullopt, 5, "Local 3A"},
        {BrantisOneNoiseSensor::None(), std::nullopt, 0, QString()},
        {nullptr, std::nullopt, 0, QString()},
    };
    for (const auto& row : rows) {
        channel->SetSensor(row.Chosen);
        EXPECT_EQ(channel->SensorDeviceId(), row.DeviceId) << row.Sensor.toStdString();
        EXPECT_EQ(channel->SensorId(), row.SensorId) << row.Sensor.toStdString();
        const auto sensor = channel->Sensor();
        EXPECT_EQ(sensor ? sensor->DisplayString() : QString(), row.Sensor);
    }

    // Leaving the Dusko device puts the zone's own input back on the way; nothing becomes dirty.
    channel->SetSensor(crovel);
    auto& object = dynamic_cast<GUI::QivViewModelBase&>(*channel);
    object.MarkClean();
    EXPECT_EQ(announced(object, [&] { channel->SetSensor(ambientOfZone(2)->LocalSensors().at(4)); }),
              (QStringList{"SensorDeviceId", "PotentialSensors", "Sensor", "SensorId", "Sensor", "SensorId", "Sensor"}));
    EXPECT_FALSE(object.IsDirty());
}

TEST_F(ChannelSensorFixture, TheDevicesAndSensorsOnOffer)
{
    dusko(DeviceTypes::DuskoDante, 5);
    dusko(DeviceTypes::PelkoAmpA, 6);
    dusko(DeviceTypes::DuskoCobranet, 7);
    dusko(DeviceTypes::DuskoDante, 8);
    const auto channel = ambientOfZone(1)->ChannelSensors().at(0);

    QStringList devices;
    for (const auto& device : channel->SensorDevices())
        devices.append(device->DisplayString());
    ASSERT_EQ(devices.size(), 4);
    EXPECT_EQ(channel->SensorDevices().first(), LocalSensorDevice::Instance());
    EXPECT_EQ(devices.first(), "None");
    EXPECT_EQ(LocalSensorDevice::Instance()->ID(), 0);

    QStringList local = names(ambientOfZone(1)->LocalSensors());
    local.prepend(QStringLiteral("None"));
    EXPECT_EQ(names(channel->PotentialSensors()), local);

    channel->SetSensorDeviceId(7);
    const QString device = channel->SensorDevice()->DisplayString();
    EXPECT_EQ(names(channel->PotentialSensors()),
              (QStringList{"None", device + " - Ambient 1A", device + " - Ambient 1B", device + " - Ambient 2A", device + " - Ambient 2B",
                           device + " - Ambient 3A", device + " - Ambient 3B", device + " - Ambient 4A", device + " - Ambient 4B"}));
    channel->SetSensorDeviceId(42);
    EXPECT_EQ(channel->SensorDevice(), nullptr) << "an ID no device has";
    EXPECT_EQ(names(channel->PotentialSensors()), local);
}

TEST_F(ChannelSensorFixture, TheRecordCarriesTheChannelsAsParallelLists)
{
    dusko(DeviceTypes::DuskoCobranet, 7);
    const auto a = ambientOfZone(3);
    Model::Devices::Ambient record;
    record.NoiseSensorDeviceIDs = QList<qint32>{0, 7, 0};
    record.NoiseSensorIDs = QList<qint32>{1, 8, 0};
    a->ParseModel(record);
    ASSERT_EQ(a->ChannelSensors().size(), 3) << "a third channel from the record";
    EXPECT_EQ(a->ChannelSensors().at(2)->ID(), 3);

    Model::Devices::Ambient written;
    a->ApplyToModel(written);
    EXPECT_EQ(written.NoiseSensorDeviceIDs, (QList<qint32>{0, 7, 0}));
    EXPECT_EQ(written.NoiseSensorIDs, (QList<qint32>{1, 8, 0}));
    EXPECT_EQ(written.NoiseSensorIPs, (QList<QString>{"10.0.0.1", "10.0.0.7", "10.0.0.1"})) << "a local input: the frame's address";

    // Lists of unequal length change no channel.
    Model::Devices::Ambient uneven;
    uneven.NoiseSensorDeviceIDs = QList<qint32>{7};
    uneven.NoiseSensorIDs = QList<qint32>{2, 2};
    a->ParseModel(uneven);
    Model::Devices::Ambient again;
    a->ApplyToModel(again);
    EXPECT_EQ(again.NoiseSensorIDs, (QList<qint32>{1, 8, 0}));
    EXPECT_EQ(again.NoiseSensorDeviceIDs, (QList<qint32>{0, 7, 0}));
}

TEST_F(ChannelSensorFixture, ACancelledEditRestoresTheChannelList)
{
    const auto a = ambientOfZone(1);
    const auto before = a->ChannelSensors();
    a->BeginEdit();
    Model::Devices::Ambient record;
    record.NoiseSensorDeviceIDs = QList<qint32>{0, 0, 0};
    record.NoiseSensorIDs = QList<qint32>{1, 1, 1};
    a->ParseModel(record);
    ASSERT_EQ(a->ChannelSensors().size(), 3);
    a->CancelEdit();
    EXPECT_EQ(a->ChannelSensors(), before) << "the same sensor objects, in their order";

    a->BeginEdit();
    a->ParseModel(record);
    a->EndEdit();
    a->CancelEdit();
    EXPECT_EQ(a->ChannelSensors().size(), 3) << "an ended edit keeps what it changed";
}

} // namespace
