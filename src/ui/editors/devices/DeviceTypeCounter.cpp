/*
 * Looks up the category of a device type on first request and stores it, so later requests skip
 * the lookup.
 */
#include "ui/editors/devices/DeviceTypeCounter.h"

#include "config/devices/Device.h"
#include "core/IMorv.h"

namespace Controls::Devices {

DeviceTypeCounter::DeviceTypeCounter(ConfigurationObjects::IMorv* configSystem, Types::DeviceTypes deviceType)
    : m_configSystem(configSystem), m_deviceType(deviceType)
{
}

QString DeviceTypeCounter::DisplayString() { return QStringLiteral("Device type counter"); }

QString DeviceTypeCounter::DeviceCategory()
{
    if (!m_deviceCategory)
        m_deviceCategory = GetDeviceCategory(m_deviceType, m_configSystem);
    return *m_deviceCategory;
}

QString DeviceTypeCounter::GetDeviceCategory(Types::DeviceTypes type, ConfigurationObjects::IMorv* system)
{
    // The category depends on the system's sound card type, so without a system the answer is
    // empty, as it is when the lookup finds none.
    if (!system)
        return {};
    return ConfigurationObjects::Devices::Device::GetDeviceCategory(type, system->SoundcardType()).value_or(QString());
}

} // namespace Controls::Devices

#include "moc_DeviceTypeCounter.cpp"
