#include "config/devices/StubDevice.h"

#include "config/devices/Device.h"
#include "config/devices/endpoints/DanteModule.h"

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

bool StubDevice::IsIpSpeaker() { return m_Type == DeviceTypes::QivIPSpeaker || m_Type == DeviceTypes::NetSpeaker; }

QString StubDevice::DeviceTypeName() { return Device::DeviceTypeNameOf(m_Type, m_OwnerDeviceID); }

QString StubDevice::ExtraInfo()
{
    if (m_Type != DeviceTypes::WEMBO)
        return QString();
    QStringList parts = Device::WEMBOInfoParts(m_DeviceName, m_WEMBOType);
    parts << QStringLiteral("1 Zone");
    return parts.join(QStringLiteral(", "));
}

void StubDevice::SetMicNumber(qint32 index, const std::optional<qint32>& value)
{
    if (index == 1)
        m_MicNumber = value;
}

QList<Interfaces::LevelPtr> StubDevice::Levels() const
{
    QList<Interfaces::LevelPtr> levels;
    for (const auto& entry : m_levelsDictionary.entries())
        levels.append(entry.second);
    return levels;
}

const StubDevice::ListFilter& StubDevice::ZonesFilter()
{
    static const ListFilter everything = [](const GUI::ViewModelPtr&) { return true; };
    return everything;
}

QStringList StubDevice::GetErrors(const QString&) const
{
    QStringList messages;
    for (const auto& entry : m_errors)
        messages << entry.Messages;
    return messages;
}

std::shared_ptr<Device> StubDevice::ToDevice(IMorv* system)
{
    auto device = std::make_shared<Device>(system ? system : m_ParentSystem);
    device->SetType(m_Type.value_or(DeviceTypes::Unknown));
    device->SetDescription(m_Description);
    device->SetIP(IP());
    device->SetMACAddress(m_MACAddress);
    device->SetMicNumber(1, m_MicNumber);
    device->SetFrameNumber(m_FrameNumber);
    // The modules are copied for the new device; the stub keeps its own.
    for (const auto& module : m_danteModules) {
        if (const auto dante = std::dynamic_pointer_cast<DanteModule>(module))
            device->AddDanteModule(dante->Clone(device.get()));
    }
    return device;
}

} // namespace ConfigurationObjects::Devices

#include "moc_StubDevice.cpp"
