/*
 * Keeps a sensor's ID in the base class and a fixed caption of its own, and makes clones from
 * those two values through the same constructor.
 */
#include "config/devices/BrantisOneLocalSensor.h"

namespace ConfigurationObjects::Devices::Ambient {

BrantisOneLocalSensor::BrantisOneLocalSensor(qint32 id, QString displayString) : m_displayString(std::move(displayString))
{
    SetID(id);
}

BrantisOneLocalSensor::~BrantisOneLocalSensor() = default;

std::shared_ptr<NoiseSensor> BrantisOneLocalSensor::Clone() { return std::make_shared<BrantisOneLocalSensor>(ID(), m_displayString); }

} // namespace ConfigurationObjects::Devices::Ambient

#include "moc_BrantisOneLocalSensor.cpp"
