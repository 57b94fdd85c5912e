#pragma once
// A zone of an external older-series paging system that a gateway device may address: its ID and
// name there, the external system's node ID and the entry code that selects the zone. Not a zone
// of the device's own kind; the device keeps these in a list of their own.

#include "config/devices/zones/IExtM920Zone.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/ExternalM920Zone.h"

#include <QList>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class ExtM920Zone : public GUI::QivViewModelBase,
                    public Interfaces::IExtM920Zone,
                    public ConfigurationObjects::Interfaces::IModelParser<Model::ExternalM920Zone> {
    Q_OBJECT
    /// While 0, asks the device for its next external zone ID (reading -1 meanwhile).
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty, NumberProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty, ZoneDisplayStringProperty)
    /// 0 while unset; the unset value is kept, so validation can tell it from a 0 that was set.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, NodeID)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, EntryCode)
    QIV_COMPUTED(OVERRIDE, qint32, Number)
    /// The name whenever one is set (also an empty one), else "Zone " and the ID.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `device` is non-owning: the gateway device holds its external zones.
    explicit ExtM920Zone(Interfaces::IDevice* device = nullptr);
    ExtM920Zone(Interfaces::IDevice* device, qint32 id, const std::optional<QString>& description);

    Interfaces::IDevice* ParentDevice() override { return m_device; }
    QString ZoneDisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// A node ID and an entry code must have been given (0 counts once set or read from a record).
    static GUI::DataAnnotations::ValidationResultPtr ValidateExtM920Zone(ExtM920Zone& zone);
    /// A copy for `device` (none: this zone's device).
    std::shared_ptr<ExtM920Zone> Clone(Interfaces::IDevice* device = nullptr);
    /// The largest ID among `zones` (at least 0) plus 1, for the device's allocator.
    static qint32 NextIdAmong(const QList<std::shared_ptr<Interfaces::IExtM920Zone>>& zones);

    void ParseModel(const Model::ExternalM920Zone& m) override;
    /// Unset codes travel as 0.
    void ApplyToModel(Model::ExternalM920Zone& m) override;

private:
    static const GUI::RecordBinding<ExtM920Zone, Model::ExternalM920Zone> recordBinding;

    Interfaces::IDevice* m_device;

public:
    QIV_PROPERTY_NAME(ZoneDisplayString)
};

} // namespace ConfigurationObjects::Devices
