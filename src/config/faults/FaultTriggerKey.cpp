#include "config/faults/FaultTriggerKey.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/faults/FaultDescriptionManager.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "strings/StringFormat.h"

#include <QHash>

namespace ConfigurationObjects::Faults {

namespace {

constexpr qint32 kSystemId = FaultDescriptionManager::DEVICE_ID_LOCAL_SYSTEM;

QString decimalOrEmpty(const std::optional<qint32>& value) { return value ? QString::number(*value) : QString(); }

} // namespace

const GUI::RecordBinding<FaultTriggerKey, Model::FaultTriggerKey> FaultTriggerKey::recordBinding{
    GUI::Bind<std::optional<qint32>>(
        DeviceTypeIDProperty, &Model::FaultTriggerKey::DeviceFaultType,
        [](const std::optional<Types::DeviceTypes>& type) {
            return type ? std::optional<qint32>(qint32(*type)) : std::nullopt;
        },
        [](const std::optional<qint32>& id) {
            return id ? std::optional<Types::DeviceTypes>(Types::DeviceTypes(*id)) : std::nullopt;
        }),
    GUI::Bind<std::optional<qint32>>(
        DeviceIDProperty, &Model::FaultTriggerKey::DeviceID,
        [](const std::optional<qint32>& id) { return id == 0 ? std::optional<qint32>(kSystemId) : id; },
        [](const std::optional<qint32>& id) { return id == kSystemId ? std::optional<qint32>(0) : id; }),
    GUI::Bind(FaultTriggerKey::FaultTypeProperty, &Model::FaultTriggerKey::FaultType),
    GUI::Bind(FaultTriggerKey::FaultNumberProperty, &Model::FaultTriggerKey::FaultNumber),
};

FaultTriggerKey::FaultTriggerKey(Devices::Interfaces::IRelayZone* zone, std::optional<qint32> faultType,
                                 std::optional<qint32> faultNumber, std::optional<qint32> deviceId,
                                 std::optional<qint32> deviceTypeId)
    : m_zone(zone), m_faultType(faultType), m_faultNumber(faultNumber), m_deviceId(deviceId), m_deviceTypeId(deviceTypeId)
{
}

std::shared_ptr<Interfaces::IFaultDescription> FaultTriggerKey::Description()
{
    auto* device = m_zone ? dynamic_cast<Devices::Interfaces::IDevice*>(m_zone->Owner()) : nullptr;
    IMorv* root = device ? device->ParentSystem() : nullptr;
    IFaultDescriptionManager* manager = root ? root->FaultManager() : nullptr;
    if (!manager)
        return nullptr;
    for (const auto& entry : manager->FaultDescriptions()) {
        const auto type = entry->DeviceFaultType();
        if (entry->FaultDeviceID() == m_deviceId &&
            (type ? std::optional<qint32>(qint32(*type)) : std::nullopt) == m_deviceTypeId &&
            entry->FaultType() == m_faultType && entry->FaultNumber() == m_faultNumber)
            return entry;
    }
    return nullptr;
}

bool FaultTriggerKey::Equals(const QivViewModelBase& other) const
{
    if (this == &other)
        return true;
    const auto* key = dynamic_cast<const FaultTriggerKey*>(&other);
    if (!key || typeid(*key) != typeid(*this))
        return false;
    bool sameZone = m_zone == key->m_zone;
    if (!sameZone && m_zone && key->m_zone) {
        const auto* mine = dynamic_cast<const QivViewModelBase*>(m_zone);
        const auto* theirs = dynamic_cast<const QivViewModelBase*>(key->m_zone);
        sameZone = mine && theirs && mine->Equals(*theirs);
    }
    return sameZone && m_faultType == key->m_faultType && m_faultNumber == key->m_faultNumber &&
           m_deviceId == key->m_deviceId && m_deviceTypeId == key->m_deviceTypeId;
}

qint32 FaultTriggerKey::GetHashCode() const
{
    // Wrapping 32-bit arithmetic, done unsigned so that it is defined.
    quint32 h = m_zone ? quint32(qHash(static_cast<const void*>(m_zone))) : 0u;
    for (const auto& value : {m_faultType, m_faultNumber, m_deviceId, m_deviceTypeId})
        h = (h * 397u) ^ quint32(value.value_or(0));
    return qint32(h);
}

QString FaultTriggerKey::DisplayString()
{
    const auto description = Description();
    return Types::StringFormat::Format(u"Trigger Key: {0}/{1}/{2}/{3}: {4}", decimalOrEmpty(m_deviceTypeId),
                                       decimalOrEmpty(m_deviceId), decimalOrEmpty(m_faultType),
                                       decimalOrEmpty(m_faultNumber),
                                       description ? description->DisplayString() : QString());
}

std::shared_ptr<FaultTriggerKey> FaultTriggerKey::Clone()
{
    auto* zone = m_zone;
    return DeepCopy<FaultTriggerKey>([zone] { return std::make_shared<FaultTriggerKey>(zone); });
}

void FaultTriggerKey::ParseModel(const Model::FaultTriggerKey& m) { recordBinding.Parse(*this, m); }

void FaultTriggerKey::ApplyToModel(Model::FaultTriggerKey& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects::Faults

#include "moc_FaultTriggerKey.cpp"
