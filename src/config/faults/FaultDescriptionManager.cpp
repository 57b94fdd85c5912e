#include "config/faults/FaultDescriptionManager.h"

#include "config/actions/SnmpEndpoint.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/Device.h"
#include "core/ChildListStep.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"

namespace ConfigurationObjects::Faults {

// One step: every list of the record is read before any list of the manager changes.
const GUI::RecordBinding<FaultDescriptionManager, Model::FaultDescriptionManager> FaultDescriptionManager::recordBinding{
    GUI::Step("lists", &FaultDescriptionManager::parseLists, &FaultDescriptionManager::applyLists),
};

FaultDescriptionManager::FaultDescriptionManager(IMorv* system) : m_parentSystem(system)
{
    m_allFaults = std::make_shared<FaultDescription>(this, Types::FaultDescriptionType::Generic);
    m_allFaults->SetDescription(QStringLiteral("All Faults"));
    followKind(m_generic, Types::FaultDescriptionType::Generic);
    followKind(m_specific, Types::FaultDescriptionType::Specific);
    followKind(m_deviceType, Types::FaultDescriptionType::DevTypeSpecific);
    followKind(m_device, Types::FaultDescriptionType::DevSpecific);
    followKind(m_exceptions, Types::FaultDescriptionType::Exception);
}

FaultDescriptionManager::~FaultDescriptionManager() = default;

void FaultDescriptionManager::followKind(List& list, Types::FaultDescriptionType kind)
{
    list.List().Subscribe(this, [kind](const GUI::ListChange<DescriptionPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After && change.Action == GUI::ListChangeAction::Insert &&
            !change.Items.isEmpty() && change.Items.front())
            change.Items.front()->SetType(kind);
    });
}

void FaultDescriptionManager::AddFaultDescription(const DescriptionPtr& description)
{
    if (!description)
        return;
    switch (description->Type()) {
    case Types::FaultDescriptionType::Generic:
        return AddGenericDescription(description);
    case Types::FaultDescriptionType::Specific:
        return AddSpecificDescription(description);
    case Types::FaultDescriptionType::DevTypeSpecific:
        return AddDeviceTypeSpecificDescription(description);
    case Types::FaultDescriptionType::DevSpecific:
        return AddDeviceSpecificDescription(description);
    case Types::FaultDescriptionType::Exception:
        return AddFaultException(description);
    }
}

std::shared_ptr<FaultDescription> FaultDescriptionManager::synthesized(qint32 deviceId, const QString& text)
{
    auto entry = std::make_shared<FaultDescription>(this, Types::FaultDescriptionType::Generic);
    entry->SetFaultDeviceID(deviceId);
    entry->SetDescription(text);
    return entry;
}

QList<FaultDescriptionManager::IDescriptionPtr> FaultDescriptionManager::FaultDescriptions()
{
    QList<IDescriptionPtr> all{m_allFaults};
    const auto coversDevice = [this](qint32 id, bool wholeDeviceOnly) {
        for (const auto& entry : m_device) {
            if (entry->FaultDeviceID() == id && (!wholeDeviceOnly || (!entry->FaultType() && !entry->FaultNumber())))
                return true;
        }
        return false;
    };
    if (m_parentSystem) {
        if (const auto local = m_parentSystem->LocalSystem(); local && !coversDevice(DEVICE_ID_LOCAL_SYSTEM, true)) {
            all.append(synthesized(DEVICE_ID_LOCAL_SYSTEM,
                                   QStringLiteral("Fault From System (") + local->DisplayString() + QLatin1Char(')')));
        }
        const auto devices = m_parentSystem->DeviceList().items();
        for (const auto& device : devices) {
            if (!device || coversDevice(device->ID(), false))
                continue;
            all.append(synthesized(device->ID(),
                                   QStringLiteral("Fault From Device (") + device->DisplayString() + QLatin1Char(')')));
        }
    }
    for (const List* list : {&m_generic, &m_specific, &m_deviceType, &m_device}) {
        for (const auto& entry : *list)
            all.append(entry);
    }
    return all;
}

const GUI::ReadOnlyObservableList<FaultDescriptionManager::DevicePtr>& FaultDescriptionManager::FaultDeviceList()
{
    if (m_faultDevices.isEmpty()) {
        const auto local = m_parentSystem ? m_parentSystem->LocalSystem() : nullptr;
        auto system = std::make_shared<Devices::Device>(m_parentSystem);
        system->SetDescription(QStringLiteral("Local System (") + (local ? local->DisplayString() : QString()) +
                               QLatin1Char(')'));
        system->SetID(DEVICE_ID_LOCAL_SYSTEM);
        m_faultDevices.Append(system);
    }
    const auto devices = m_parentSystem ? m_parentSystem->DeviceList().items() : QList<DevicePtr>();
    for (const auto& device : devices) {
        if (device && !m_faultDevices.contains(device))
            m_faultDevices.Append(device);
    }
    for (qsizetype i = m_faultDevices.size() - 1; i >= 0; --i) {
        const auto& device = m_faultDevices.at(i);
        if (device->ID() != DEVICE_ID_LOCAL_SYSTEM && !devices.contains(device))
            m_faultDevices.RemoveAt(i);
    }
    return m_faultDeviceView;
}

QList<FaultDescriptionManager::DescriptionPtr> FaultDescriptionManager::DeviceTriggerDescriptions(Devices::Interfaces::IDevice& device)
{
    QList<DescriptionPtr> offered = m_generic.items() + m_specific.items();
    const auto type = device.Type();
    for (const auto& entry : m_deviceType) {
        if (entry->DeviceFaultType() == type)
            offered.append(entry);
    }
    const qint32 id = device.ID();
    for (const auto& entry : m_device) {
        const auto named = entry->FaultDevice();
        if (named && named->ID() == id)
            offered.append(entry);
    }
    return offered;
}

GUI::ViewModelList FaultDescriptionManager::OwnedObjects()
{
    return GUI::OwnedChildren(m_device, m_deviceType, m_exceptions, m_generic, m_specific, m_endpoints);
}

void FaultDescriptionManager::ParseModel(const Model::FaultDescriptionManager& m) { recordBinding.Parse(*this, m); }

void FaultDescriptionManager::ApplyToModel(Model::FaultDescriptionManager& m) { recordBinding.Apply(*this, m); }

void FaultDescriptionManager::parseLists(const Model::FaultDescriptionManager& m)
{
    using Records = std::optional<QList<Model::FaultDescription>>;
    struct Target {
        const Records& records;
        List& list;
        Types::FaultDescriptionType kind;
        std::optional<QList<DescriptionPtr>> read;
    };
    Target targets[] = {
        {m.DeviceSpecificDescriptions, m_device, Types::FaultDescriptionType::DevSpecific, {}},
        {m.DeviceTypeSpecificDescriptions, m_deviceType, Types::FaultDescriptionType::DevTypeSpecific, {}},
        {m.GenericDescriptions, m_generic, Types::FaultDescriptionType::Generic, {}},
        {m.SpecificDescriptions, m_specific, Types::FaultDescriptionType::Specific, {}},
        {m.FaultExceptions, m_exceptions, Types::FaultDescriptionType::Exception, {}},
    };
    for (auto& target : targets) {
        if (target.records)
            target.read = GUI::ReadChildren<FaultDescription>(
                *target.records, [this, &target] { return std::make_shared<FaultDescription>(this, target.kind); });
    }
    std::optional<QList<EndpointPtr>> endpoints;
    if (m.SnmpEndpoints) // throws on an address that is none, before anything changed
        endpoints = GUI::ReadChildren<ConfigurationObjects::Interfaces::ISnmpEndpoint>(
            *m.SnmpEndpoints, [] { return std::make_shared<SnmpEndpoint>(); });
    for (auto& target : targets) {
        if (target.read)
            target.list.Assign(*target.read);
    }
    if (endpoints)
        m_endpoints.Assign(*endpoints);
}

void FaultDescriptionManager::applyLists(Model::FaultDescriptionManager& m)
{
    GUI::WriteChildren(m_device, m.DeviceSpecificDescriptions, true);
    GUI::WriteChildren(m_deviceType, m.DeviceTypeSpecificDescriptions, true);
    GUI::WriteChildren(m_generic, m.GenericDescriptions, true);
    GUI::WriteChildren(m_specific, m.SpecificDescriptions, true);
    GUI::WriteChildren(m_exceptions, m.FaultExceptions, true);
    GUI::WriteChildren(m_endpoints, m.SnmpEndpoints, true);
}

} // namespace ConfigurationObjects::Faults

#include "moc_FaultDescriptionManager.cpp"
