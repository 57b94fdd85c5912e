#pragma once
// A relay output of a logic or relay device. Without fault trigger keys it is an ordinary zone
// (in use, no activation type); with keys it follows those faults instead (not in use, a solid,
// momentary or pulsating contact).

#include "config/devices/Zone.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "core/Forward.h"
#include "config/faults/interfaces/IFaultTriggerKey.h"
#include "core/ChildList.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class RelayZone : public Zone, public virtual Interfaces::IRelayZone {
    Q_OBJECT
    /// None without keys; with keys the stored type, an unset one becoming `Solid`.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<Types::RelayTypes>, ActivationType)
    QIV_STORED(OVERRIDE, TRACKED, bool, IsReversedPolarity)
    QIV_COMPUTED(OVERRIDE, QString, TriggerString)
    /// Equal keys collapse into one.
    QIV_CHILD_LIST_NAMED_CLEAR(ConfigurationObjects::Faults::Interfaces::IFaultTriggerKey, m_keys, TriggerKeys, override,
                               AddTriggerKey, override, RemoveTriggerKey, override, ClearTriggerKeys, override,
                               {.Duplicate = &RelayZone::equalKeys})

public:
    /// `owner` is non-owning: the device holds its zones.
    RelayZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description);
    /// A zone without ID or name (the trigger dialog's scratch zone).
    explicit RelayZone(Interfaces::IZoneOwner* owner = nullptr);
    ~RelayZone() override;

    /// In use exactly while the zone has no trigger keys; setting it changes nothing.
    bool IsEnabled() override { return m_keys.isEmpty(); }
    void SetIsEnabled(bool) override {}
    void SetDescription(const std::optional<QString>& value) override;

    QList<std::shared_ptr<Faults::Interfaces::IFaultDescription>> Triggers() override;

    /// The name, else "Relay Zone " and the zone number.
    QString DisplayString() override;

    /// A record without a key list keeps the keys; equal keys collapse into one.
    void ParseModel(const Model::Zone& record) override;
    void ApplyToModel(Model::Zone& record) override;
    /// A copy on the same owner whose keys belong to the copy.
    std::shared_ptr<Zone> Clone() override;
    /// Edits keep and restore the keys with the properties.
    const QList<GUI::EditedPart>& EditedParts() const override;

private:
    static const GUI::RecordBinding<RelayZone, Model::Zone> recordBinding;
    static bool equalKeys(const Faults::Interfaces::IFaultTriggerKey& listed, const Faults::Interfaces::IFaultTriggerKey& other);

public:
    QIV_PROPERTY_NAME(TriggerKeys)
    QIV_PROPERTY_NAME(Triggers)
};

} // namespace ConfigurationObjects::Devices

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::Faults::Interfaces::IFaultTriggerKey)
