#pragma once
// The fault catalogue of one system: texts for fault codes in five lists by kind (generic,
// specific, device-type-specific, device-specific, and the faults the operator suppressed), the
// SNMP trap endpoints, and the choices relay-zone triggers are offered. The root owns it.
//
// Every object lives on the UI thread; nothing here takes a lock.

#include "config/faults/FaultDescription.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "core/ChildList.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/FaultDescriptionManager.h"

#include <limits>
#include <memory>

namespace ConfigurationObjects::Faults {

class FaultDescriptionManager : public GUI::QivViewModelBase,
                                public IFaultDescriptionManager,
                                public ConfigurationObjects::Interfaces::IModelParser<Model::FaultDescriptionManager> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Fault Description Manager"))

public:
    /// The device ID that stands for the system itself.
    static constexpr qint32 DEVICE_ID_LOCAL_SYSTEM = std::numeric_limits<qint32>::max();

    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;
    using EndpointPtr = std::shared_ptr<ConfigurationObjects::Interfaces::ISnmpEndpoint>;
    using IDescriptionPtr = std::shared_ptr<Interfaces::IFaultDescription>;

    /// `system` is a non-owning back-link to the root.
    explicit FaultDescriptionManager(IMorv* system = nullptr);
    ~FaultDescriptionManager() override;

    IMorv* ParentSystem() override { return m_parentSystem; }

    // Each description list holds equal entries (same keys and kind, the kind an entry has before
    // it enters) once; a remove takes out the first equal entry. New entries become the list's kind
    // as they enter it.
    QIV_CHILD_LIST_OVERRIDE(FaultDescription, GenericDescription, GenericDescriptions, m_generic, {.Same = &sameEntry})
    QIV_CHILD_LIST_OVERRIDE(FaultDescription, SpecificDescription, SpecificDescriptions, m_specific, {.Same = &sameEntry})
    QIV_CHILD_LIST_OVERRIDE(FaultDescription, DeviceTypeSpecificDescription, DeviceTypeSpecificDescriptions, m_deviceType,
                            {.Same = &sameEntry})
    QIV_CHILD_LIST_OVERRIDE(FaultDescription, DeviceSpecificDescription, DeviceSpecificDescriptions, m_device,
                            {.Same = &sameEntry})
    QIV_CHILD_LIST_OVERRIDE(FaultDescription, FaultException, FaultExceptions, m_exceptions, {.Same = &sameEntry})
    /// Into the list of the description's kind; nothing for a kind outside the five.
    void AddFaultDescription(const DescriptionPtr& description);

    QIV_CHILD_LIST_OVERRIDE(ConfigurationObjects::Interfaces::ISnmpEndpoint, SnmpEndpoint, SnmpEndpoints, m_endpoints)

    /// "All Faults", the system and every device no device-specific entry covers, then the generic,
    /// specific, device-type-specific and device-specific entries. A new list at each call.
    QList<IDescriptionPtr> FaultDescriptions() override;
    /// The system itself (a device with ID 2147483647), then the root's devices, brought in step at
    /// each read. The list is derived and never saved: keeping it in step changes nothing dirty.
    const GUI::ReadOnlyObservableList<DevicePtr>& FaultDeviceList() override;
    /// The entries a relay output of `device` may follow: the generic and specific entries, those
    /// of the device's type, and those of the device itself.
    QList<DescriptionPtr> DeviceTriggerDescriptions(Devices::Interfaces::IDevice& device);

    GUI::ViewModelList OwnedObjects() override;

    /// A present record list replaces its list (equal entries collapse into one); an absent one
    /// leaves it. A record that cannot be read changes nothing.
    void ParseModel(const Model::FaultDescriptionManager& m) override;
    /// Empty lists are left absent.
    void ApplyToModel(Model::FaultDescriptionManager& m) override;

private:
    using List = GUI::ChildList<FaultDescription>;
    static const GUI::RecordBinding<FaultDescriptionManager, Model::FaultDescriptionManager> recordBinding;
    void parseLists(const Model::FaultDescriptionManager& m);
    void applyLists(Model::FaultDescriptionManager& m);
    /// New entries become the list's kind as they enter it.
    void followKind(List& list, Types::FaultDescriptionType kind);
    static bool sameEntry(const FaultDescription& listed, const FaultDescription& other) { return listed.Equals(other); }
    std::shared_ptr<FaultDescription> synthesized(qint32 deviceId, const QString& text);

    IMorv* m_parentSystem;
    GUI::ObservableList<DevicePtr> m_faultDevices;
    GUI::ReadOnlyObservableList<DevicePtr> m_faultDeviceView{m_faultDevices};
    std::shared_ptr<FaultDescription> m_allFaults;
};

} // namespace ConfigurationObjects::Faults

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Faults::FaultDescription)
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Interfaces::ISnmpEndpoint)
