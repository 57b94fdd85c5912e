#include "support/FakeDevice.h"

#include "core/IMorv.h"
#include "core/types/EnumNames.h"

namespace TestSupport {

using Types::DeviceTypes;

FakeDevice::ActionPtr FakeDevice::NewAction(std::optional<qint32> entryCode)
{
    auto action = std::make_shared<ConfigurationObjects::MorvAction>(m_system, this, entryCode);
    AddAction(action);
    return action;
}

qint32 FakeDevice::ID()
{
    if (m_id == 0 && m_system) {
        m_id = -1;
        m_id = m_system->NextDeviceID();
    }
    return m_id;
}

bool FakeDevice::IsDigitalMicStation()
{
    static const QList<DeviceTypes> stations{DeviceTypes::StationM33, DeviceTypes::StationM19, DeviceTypes::TelephoneInterface,
                                             DeviceTypes::TouchStationM61, DeviceTypes::NomraTouchStation, DeviceTypes::NomraButtonStation,
                                             DeviceTypes::NomraPttStation, DeviceTypes::StationM36Cobranet, DeviceTypes::StationM36Dante};
    return m_type && stations.contains(*m_type);
}

bool FakeDevice::IsLogicDevice()
{
    static const QList<DeviceTypes> logic{DeviceTypes::BrantisLogicIo, DeviceTypes::Barionet50, DeviceTypes::LIR,
                                          DeviceTypes::BrantisNoiseLogicRelay, DeviceTypes::LogicRelayA, DeviceTypes::LogicInputA};
    return m_type && logic.contains(*m_type);
}

QString FakeDevice::DeviceTypeName()
{
    return m_type ? Types::EnumNames::toName(*m_type) : QString();
}

void FakeDevice::AddAction(const ActionPtr& action)
{
    if (!m_actions.contains(action))
        m_actions.Append(action);
    if (m_system)
        if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_system))
            root->AddAction(action);
}

void FakeDevice::TrackPropertyChanged(bool makeDirty, const QString& propertyName)
{
    if (propertyName == QLatin1String("ActionString"))
        ActionStringChanges.append(propertyName);
    GUI::QivViewModelBase::TrackPropertyChanged(makeDirty, propertyName);
}

} // namespace TestSupport
