/*
 * Adds to the shared ambient control a choice of noise sensors and the ability to follow another
 * zone's control. Sensors, devices and zones are stored as IDs and looked up again through the
 * system on each use, so a target that is not found simply answers null. The tuning getters go
 * through readThrough, which asks slaveAmbient for the followed control and otherwise falls back
 * to the own values. Mode gates all of this: SlaveDevice answers null outside Slaved mode, and
 * SlaveZone and the getters depend on it.
 */
#include "config/devices/ambient/BrantisAmbient.h"

#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IBrantisNoiseSensorGroupOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/zones/IBrantisNoiseSensor.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices::Ambient {

using Record = Model::Devices::Ambient;

// The base's rows, the sensor choice, then the followed zone.
const GUI::RecordBinding<BrantisAmbient, Record> BrantisAmbient::recordBinding{[] {
    // The lambda is called on the spot, so the table is built once and shared by all controls of
    // this class.
    auto rows = BaseRows();
    rows.push_back(GUI::Step(NoiseSensorsProperty, &BrantisAmbient::parseSensors, &BrantisAmbient::applySensors));
    rows.push_back(GUI::Bind(SlaveDeviceIDProperty, &Record::SlaveDeviceID));
    rows.push_back(GUI::Bind(SlaveZoneIDProperty, &Record::SlaveZoneID));
    return rows;
}()};

BrantisAmbient::BrantisAmbient(Interfaces::IBrantisAmbientOwner* parentZone) : AmbientBase(parentZone), m_brantisZone(parentZone) {}

BrantisAmbient::~BrantisAmbient() = default;

// ---- Following another zone ----

template <class Role>
BrantisAmbient::DevicePtr BrantisAmbient::deviceWith(const std::optional<qint32>& id)
{
    auto* root = system();
    if (!root || !id)
        return nullptr;
    // The cast only tests the role; the shared pointer itself is returned. A device that has the
    // ID but not the role answers null, the same as an unknown ID.
    auto device = root->DeviceByID(*id);
    return dynamic_cast<Role*>(device.get()) ? device : nullptr;
}

BrantisAmbient::DevicePtr BrantisAmbient::SlaveDevice()
{
    // The stored ID is left alone outside Slaved mode, so returning to that mode follows the same
    // device again.
    if (Mode() != Types::AmbientMode::Slaved)
        return nullptr;
    return deviceWith<Devices::Interfaces::IZoneOwner>(m_slaveDeviceID);
}

void BrantisAmbient::SetSlaveDevice(const DevicePtr& device)
{
    SetSlaveDeviceID(device ? std::optional<qint32>(device->ID()) : std::nullopt);
}

std::shared_ptr<Interfaces::IAmbientOwner> BrantisAmbient::SlaveZone()
{
    if (!m_slaveZoneID)
        return nullptr;
    // The local shared pointer keeps the device alive while `zones`, a raw pointer into it, is
    // used below.
    const auto device = SlaveDevice();
    auto* zones = dynamic_cast<Devices::Interfaces::IZoneOwner*>(device.get());
    if (!zones)
        return nullptr;
    for (const auto& zone : zones->Zones()) {
        // Zones that cannot own an ambient control are passed over, even when their ID matches.
        if (auto owner = std::dynamic_pointer_cast<Interfaces::IAmbientOwner>(zone); owner && owner->ID() == *m_slaveZoneID)
            return owner;
    }
    return nullptr;
}

void BrantisAmbient::SetSlaveZone(const std::shared_ptr<Interfaces::IAmbientOwner>& zone)
{
    SetSlaveZoneID(zone ? std::optional<qint32>(zone->ID()) : std::nullopt);
}

// Changes a stored ID and raises two properties: the ID itself, and the object looked up from it,
// which has no store of its own. Setting the same ID again raises neither.
bool BrantisAmbient::setId(std::optional<qint32>& field, const std::optional<qint32>& value, const QString& name, const QString& object)
{
    if (field == value)
        return false;
    field = value;
    TrackPropertyChanged(true, name);
    TrackPropertyChanged(false, object);
    return true;
}

void BrantisAmbient::SetSlaveDeviceID(const std::optional<qint32>& value) { setId(m_slaveDeviceID, value, SlaveDeviceIDProperty, SlaveDeviceProperty); }

void BrantisAmbient::SetSlaveZoneID(const std::optional<qint32>& value) { setId(m_slaveZoneID, value, SlaveZoneIDProperty, SlaveZoneProperty); }

std::shared_ptr<Interfaces::IAmbient> BrantisAmbient::slaveAmbient(bool& followed)
{
    followed = false;
    // During a read of stored values nothing is borrowed. The other test ends loops: if A follows
    // B and B follows A, reading A asks B, B asks A again, and A now answers its own value, which
    // travels back as the result.
    if (m_readingThrough || ReadingStoredValues())
        return nullptr;
    const auto zone = SlaveZone();
    if (!zone)
        return nullptr;
    // Set before the control is fetched, so the caller can tell a zone without a control from no
    // zone at all.
    followed = true;
    return zone->Ambient();
}

template <class T>
T BrantisAmbient::readThrough(T (AmbientBase::*own)(), T (Interfaces::IAmbient::*theirs)(), bool ownWithoutControl)
{
    bool followed = false;
    if (const auto slave = slaveAmbient(followed)) {
        m_readingThrough = true;
        // The destructor clears the flag after the return expression has been evaluated, and also
        // when the slave's getter throws. A flag left set would keep this control on its own
        // values from then on.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_readingThrough};
        // The slave's virtual getter is called, so a slave that follows a third zone passes the
        // request along the chain.
        return ((*slave).*theirs)();
    }
    // T{} is an absent value for ScalingConstant. For a qint32 it would be 0, which could pass for
    // a real setting, so those getters pass true and reach the own value below.
    if (followed && !ownWithoutControl)
        return T{};
    return (this->*own)();
}

// A slave zone without a control has no scaling constant to lend; the other values fall back to
// the own ones.
std::optional<double> BrantisAmbient::ScalingConstant()
{
    return readThrough(&BrantisAmbient::ownScalingConstant, &Interfaces::IAmbient::ScalingConstant, false);
}

qint32 BrantisAmbient::CalibrationConstant()
{
    return readThrough(&BrantisAmbient::ownCalibrationConstant, &Interfaces::IAmbient::CalibrationConstant, true);
}

qint32 BrantisAmbient::AttackSeconds() { return readThrough(&BrantisAmbient::ownAttackSeconds, &Interfaces::IAmbient::AttackSeconds, true); }

qint32 BrantisAmbient::ReleaseSeconds()
{
    return readThrough(&BrantisAmbient::ownReleaseSeconds, &Interfaces::IAmbient::ReleaseSeconds, true);
}

qint32 BrantisAmbient::SensorThreshold()
{
    return readThrough(&BrantisAmbient::ownSensorThreshold, &Interfaces::IAmbient::SensorThreshold, true);
}

qint32 BrantisAmbient::LimitGainRange()
{
    return readThrough(&BrantisAmbient::ownLimitGainRange, &Interfaces::IAmbient::LimitGainRange, true);
}

// ---- Sensors ----

void BrantisAmbient::SetNoiseSensorDeviceID(const std::optional<qint32>& value)
{
    // Setting the same device again must return before the clearing step, or it would lose the
    // sensor choice.
    if (m_noiseSensorDeviceID == value)
        return;
    // Sensor numbers mean nothing on another device; the first device takes the numbers as given.
    if (m_noiseSensorDeviceID)
        ClearNoiseSensorIds();
    // By now a change from device 5 to 9, or from 5 to none, has emptied the list, while a change
    // from none to 5 has left it intact.
    setId(m_noiseSensorDeviceID, value, NoiseSensorDeviceIDProperty, NoiseSensorDeviceProperty);
}

BrantisAmbient::DevicePtr BrantisAmbient::NoiseSensorDevice()
{
    return deviceWith<Interfaces::IBrantisNoiseSensorGroupOwner>(m_noiseSensorDeviceID);
}

void BrantisAmbient::SetNoiseSensorDevice(const DevicePtr& device)
{
    SetNoiseSensorDeviceID(device ? std::optional<qint32>(device->ID()) : std::nullopt);
}

// The list is hidden only when a slave zone is really found: in Slaved mode with an ID that
// matches no zone, the stored choice is still answered. Both results refer to members, so the
// reference lasts no longer than this control.
const GUI::ReadOnlyObservableList<qint32>& BrantisAmbient::NoiseSensorIDs()
{
    // A slaved zone measures nothing of its own; the stored choice is kept for when slaving ends.
    if (!ReadingStoredValues() && SlaveZone())
        return m_noSensorsView;
    return m_noiseSensorIDs.view();
}

// The result follows the order of the chosen numbers, and numbers without a sensor are dropped:
// with 4, 9 and 2 chosen and only sensors 2 and 4 present, it holds 4, then 2.
QList<std::shared_ptr<Devices::Interfaces::IBrantisNoiseSensor>> BrantisAmbient::NoiseSensors()
{
    QList<std::shared_ptr<Devices::Interfaces::IBrantisNoiseSensor>> sensors;
    const auto device = NoiseSensorDevice();
    auto* owner = dynamic_cast<Interfaces::IBrantisNoiseSensorGroupOwner*>(device.get());
    if (!owner)
        return sensors;
    const auto& groups = owner->NoiseSensorGroups();
    for (const qint32 id : NoiseSensorIDs()) {
        bool found = false;
        for (const auto& group : groups) {
            for (const auto& sensor : group->NoiseSensors()) {
                if (sensor && sensor->ID() == id) {
                    sensors.append(sensor);
                    found = true;
                    // This leaves only the sensor loop; `found` then ends the group loop, so a
                    // number that occurs in two groups gives one sensor, from the earlier group.
                    break;
                }
            }
            if (found)
                break;
        }
    }
    return sensors;
}

void BrantisAmbient::parseSensors(const Record& record)
{
    SetNoiseSensorDeviceID(record.NoiseSensorDeviceID);
    // The setter above keeps the list when the device is unchanged or was unset before. Without
    // this step, sensors 1 and 2 already chosen on the same device would stay in front of a 3 read
    // from the record.
    ClearNoiseSensorIds();
    if (record.NoiseSensorIDs) {
        for (const qint32 id : *record.NoiseSensorIDs)
            AddNoiseSensorId(id);
    }
}

void BrantisAmbient::applySensors(Record& record)
{
    if (m_noiseSensorDeviceID)
        record.NoiseSensorDeviceID = m_noiseSensorDeviceID;
    if (const auto device = NoiseSensorDevice()) {
        const auto handle = device->DeviceHandle();
        record.NoiseSensorDeviceHandle = handle ? std::optional<qint32>(*handle) : std::nullopt;
        record.NoiseSensorIpAddress = device->IP();
        const auto sensors = NoiseSensors();
        // The group number comes from the first sensor found, and the record's own is left as it
        // was when there is none.
        if (!sensors.isEmpty() && sensors.first()->ParentGroup())
            record.NoiseSensorGroupNumber = sensors.first()->ParentGroup()->GroupNumber();
    }
    // Written outside the device check, so the numbers are saved even when the sensor device
    // cannot be found.
    record.NoiseSensorIDs = NoiseSensorIDs().items();
}

// ---- Copies and records ----

void BrantisAmbient::Merge(Interfaces::IAmbient& source)
{
    AmbientBase::Merge(source);
    auto* brantis = dynamic_cast<Interfaces::IBrantisAmbient*>(&source);
    // A control of another kind has given its shared values by now; the sensor and slave choices
    // here stay unchanged.
    if (!brantis)
        return;
    // Assigned directly, not through the setter, so it neither empties the sensor list nor tracks
    // a change.
    m_noiseSensorDeviceID = brantis->NoiseSensorDeviceID();
    // The stored choice, also while the source follows a zone: a cancel copy must keep it.
    auto* typed = dynamic_cast<BrantisAmbient*>(&source);
    const QList<qint32> ids = typed ? typed->StoredNoiseSensorIDs().items() : brantis->NoiseSensorIDs().items();
    m_noiseSensorIDs.Mutable().Reset(ids);
    m_slaveDeviceID = brantis->SlaveDeviceID();
    m_slaveZoneID = brantis->SlaveZoneID();
}

// The new control belongs to the same zone but carries none of this one's values; Merge is the
// step that copies them.
std::shared_ptr<Interfaces::IAmbient> BrantisAmbient::Clone() { return std::make_shared<BrantisAmbient>(m_brantisZone); }

void BrantisAmbient::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void BrantisAmbient::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices::Ambient

#include "moc_BrantisAmbient.cpp"
