/*
 * Carries the device behaviour that goes beyond reading or storing a field: an ID drawn on first
 * use, the capability tests and the answers worked out from the address list and the type. A new
 * action goes through AddAction, which files it with the device and with the root system when that
 * is an action owner.
 */
#include "support/FakeDevice.h"

#include "config/devices/DeviceTypeCatalogue.h"
#include "core/IMorv.h"
#include "core/types/EnumNames.h"

namespace TestSupport {

namespace Capability = ConfigurationObjects::Devices::Capability;
using ConfigurationObjects::Devices::DeviceTypeCatalogue;

// Out of line: its lists and views are built in one unit, not in every test that makes a device.
FakeDevice::FakeDevice(ConfigurationObjects::IMorv* system, std::optional<Types::DeviceTypes> type, qint32 id, bool isDefault)
    : m_system(system), m_type(type), m_id(id), m_isDefault(isDefault)
{
}

FakeDevice::~FakeDevice() = default;

FakeDevice::ActionPtr FakeDevice::NewAction(std::optional<qint32> entryCode)
{
    auto action = std::make_shared<ConfigurationObjects::MorvAction>(m_system, this, entryCode);
    AddAction(action);
    return action;
}

qint32 FakeDevice::ID()
{
    // Zero means no ID yet. The -1 goes in before the system is asked, so a call back into ID()
    // from NextDeviceID() gets -1 instead of starting a second draw. Without a system the ID stays
    // 0 and a later call tries again.
    if (m_id == 0 && m_system) {
        m_id = -1;
        m_id = m_system->NextDeviceID();
    }
    return m_id;
}

bool FakeDevice::IsDigitalMicStation() { return DeviceTypeCatalogue::Has(m_type, Capability::DigitalMicStation); }
bool FakeDevice::IsLogicDevice() { return DeviceTypeCatalogue::Has(m_type, Capability::LogicDevice); }
bool FakeDevice::IsBrantisBridgeDevice() { return DeviceTypeCatalogue::Has(m_type, Capability::BrantisBridgeDevice); }
bool FakeDevice::IsIpSpeaker() { return IpSpeaker.value_or(DeviceTypeCatalogue::Has(m_type, Capability::IpSpeaker)); }
bool FakeDevice::IsBrantisPowerAmpUnit() { return DeviceTypeCatalogue::Has(m_type, Capability::BrantisPowerAmpUnit); }
bool FakeDevice::IsBrantisDsp() { return DeviceTypeCatalogue::Has(m_type, Capability::BrantisDsp); }
bool FakeDevice::IsPelkoAmp() { return DeviceTypeCatalogue::Has(m_type, Capability::PelkoAmp); }
bool FakeDevice::IsCrovelDerivative() { return DeviceTypeCatalogue::Has(m_type, Capability::CrovelDerivative); }

void FakeDevice::SetIP(const QString& value)
{
    // Replaces the first address and keeps the rest: the list a, b set to c becomes c, b.
    if (Addresses.isEmpty())
        Addresses.append(value);
    else
        Addresses[0] = value;
}

QList<ConfigurationObjects::Tools::IPv4Address> FakeDevice::AllTypedIpAddresses()
{
    QList<ConfigurationObjects::Tools::IPv4Address> typed;
    for (const auto& address : Addresses) {
        // Text that does not parse is left out, so the result can be shorter than Addresses and
        // positions need not match.
        if (const auto parsed = ConfigurationObjects::Tools::IPv4Address::TryParse(address))
            typed.append(*parsed);
    }
    return typed;
}

QString FakeDevice::DeviceTypeName()
{
    return m_type ? Types::EnumNames::toName(*m_type) : QString();
}

void FakeDevice::AddAction(const ActionPtr& action)
{
    // An action already listed is not listed twice here, but the system is still handed it on
    // every call.
    if (!m_actions.contains(action))
        m_actions.Append(action);
    // The system is used through IMorv, so a cast finds out whether it also owns actions; if not,
    // the action stays with the device alone.
    if (m_system)
        if (auto* root = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_system))
            root->AddAction(action);
}

void FakeDevice::TrackPropertyChanged(bool makeDirty, const QString& propertyName)
{
    // The match is exact and case-sensitive; other names go on to the base class unlogged.
    if (propertyName == QLatin1String("ActionString"))
        ActionStringChanges.append(propertyName);
    GUI::QivViewModelBase::TrackPropertyChanged(makeDirty, propertyName);
}

} // namespace TestSupport

#include "moc_FakeDevice.cpp"
