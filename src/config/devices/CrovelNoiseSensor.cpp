/*
 * Names one sensor input by its device and input code, and clones it with the same owner and ID.
 */
#include "config/devices/CrovelNoiseSensor.h"

#include "config/devices/interfaces/ICrovelNoiseSensorOwner.h"
#include "config/devices/interfaces/IDevice.h"

namespace ConfigurationObjects::Devices::Ambient::Interfaces {

CrovelNoiseSensor::CrovelNoiseSensor(ICrovelNoiseSensorOwner* owner, qint32 id) : m_owner(owner) { SetID(id); }

CrovelNoiseSensor::~CrovelNoiseSensor() = default;

QString CrovelNoiseSensor::DisplayString()
{
    auto* device = dynamic_cast<Devices::Interfaces::IDevice*>(m_owner);
    const QString owner = device ? device->DisplayString() : QString();
    const qint32 id = ID();
    // Odd IDs are side A and even ones side B of pair (id - 1) / 2 + 1: ID 5 gives 4 / 2 + 1 = 3,
    // so "Ambient 3A".
    return QStringLiteral("%1 - Ambient %2%3").arg(owner).arg((id - 1) / 2 + 1).arg(id % 2 != 0 ? QLatin1Char('A') : QLatin1Char('B'));
}

std::shared_ptr<NoiseSensor> CrovelNoiseSensor::Clone() { return std::make_shared<CrovelNoiseSensor>(m_owner, ID()); }

} // namespace ConfigurationObjects::Devices::Ambient::Interfaces

#include "moc_CrovelNoiseSensor.cpp"
