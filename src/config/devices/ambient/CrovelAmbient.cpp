#include "config/devices/ambient/CrovelAmbient.h"

#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Devices::Ambient {

using Record = Model::Devices::Ambient;

// The noise-sensor fields and the slave device stay as the record holds them.
const GUI::RecordBinding<CrovelAmbient, Record> CrovelAmbient::recordBinding{[] {
    auto rows = BaseRows();
    rows.push_back(GUI::Bind(SlaveZoneIDProperty, &Record::SlaveZoneID));
    return rows;
}()};

CrovelAmbient::CrovelAmbient(Interfaces::IAmbientOwner* parentZone) : AmbientBase(parentZone) {}

CrovelAmbient::~CrovelAmbient() = default;

std::shared_ptr<Interfaces::IAmbientOwner> CrovelAmbient::SlaveZone()
{
    auto* device = Owner();
    if (!m_slaveZoneID || !device)
        return nullptr;
    for (const auto& zone : device->Zones()) {
        if (zone && zone->ID() == *m_slaveZoneID)
            return std::dynamic_pointer_cast<Interfaces::IAmbientOwner>(zone);
    }
    return nullptr;
}

void CrovelAmbient::SetSlaveZone(const std::shared_ptr<Interfaces::IAmbientOwner>& zone)
{
    SetSlaveZoneID(zone ? std::optional<qint32>(zone->ID()) : std::nullopt);
}

void CrovelAmbient::SetSlaveZoneID(const std::optional<qint32>& value)
{
    if (m_slaveZoneID == value)
        return;
    m_slaveZoneID = value;
    TrackPropertyChanged(true, SlaveZoneIDProperty);
    TrackPropertyChanged(false, SlaveZoneProperty);
}

void CrovelAmbient::Merge(Interfaces::IAmbient& source)
{
    AmbientBase::Merge(source);
    if (auto* crovel = dynamic_cast<Interfaces::ICrovelAmbient*>(&source))
        m_slaveZoneID = crovel->SlaveZoneID();
}

std::shared_ptr<Interfaces::IAmbient> CrovelAmbient::Clone() { return std::make_shared<CrovelAmbient>(ParentZone()); }

void CrovelAmbient::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void CrovelAmbient::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

} // namespace ConfigurationObjects::Devices::Ambient

#include "moc_CrovelAmbient.cpp"
