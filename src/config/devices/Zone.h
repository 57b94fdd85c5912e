#pragma once
// What every zone of a device has: its ID within the device, its system-wide number, its name,
// whether it is in use, and its display texts. The zone kinds derive from it.

#include "core/CachedCast.h"
#include "config/devices/interfaces/IZone.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/DeviceEnumerations.h"
#include "model/records/Zone.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IAmpSlotOwner;
class IDevice;
}

class Zone : public GUI::QivViewModelBase,
             public virtual Interfaces::IZone,
             public ConfigurationObjects::Interfaces::IModelParser<Model::Zone> {
    Q_OBJECT
    /// While 0, asks the owner for its next free ID on every read (the zone reads -1 meanwhile, so
    /// the owner does not count it); stays 0 while the owner has none left.
    QIV_SHOWN(GET_OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty)
    QIV_WRITABLE(bool, IsEnabled)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty, NumberedDisplayStringProperty)
    /// The zone's ID counted on from the first zone number of its group device, else of its own
    /// device; the ID itself when neither has one.
    QIV_COMPUTED(OVERRIDE, qint32, ZoneNumber)
    QIV_COMPUTED(OVERRIDE, QString, NumberedDisplayString)
    /// The owner's display text, ", " and the zone's.
    QIV_COMPUTED(NONCONST, QString, ZoneDisplayString)

public:
    ~Zone() override;

    /// In a frame with amplifier card slots, the card behind the zone decides, on every read: the
    /// two zones behind a slot are in use with a two-channel card, the first alone with a
    /// single-channel card, neither with an empty slot. Elsewhere the stored flag.
    bool IsEnabled() override;
    /// Also tells the owner its representative zones may have changed.
    void SetIsEnabled(bool value) override;
    QString DisplayString() override;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    Interfaces::IZoneOwner* Owner() override { return m_owner; }
    void SetOwner(Interfaces::IZoneOwner* owner) override { m_owner = owner; }

    void ParseModel(const Model::Zone& record) override;
    void ApplyToModel(Model::Zone& record) override;

    /// A copy of the zone kind on the same owner.
    virtual std::shared_ptr<Zone> Clone() = 0;

    /// A device of one zone is named after it, so an edit of the zone's description renames the
    /// device too: a cancel gives the device its name back.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

protected:
    /// `owner` is non-owning: the device holds its zones. The description is stored without a
    /// notification; a new zone is in use.
    Zone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description);

    /// The owner as a device; null without one.
    Interfaces::IDevice* ownerDevice() const;
    std::optional<Types::DeviceTypes> ownerType() const;
    /// The stored in-use flag, whatever the slots say.
    bool storedIsEnabled() const { return m_isEnabled; }
    /// Raises a change on the owner by name, without making it dirty.
    void raiseOnOwner(const QString& name) const;

private:
    static const GUI::RecordBinding<Zone, Model::Zone> recordBinding;
    void applyNumber(Model::Zone& record);
    std::optional<bool> inUseBySlots();

    Interfaces::IZoneOwner* m_owner;
    mutable GUI::CachedCast<Interfaces::IDevice> m_ownerDevice;
    mutable GUI::CachedCast<GUI::IQivViewModelBase> m_ownerObject;
    mutable GUI::CachedCast<Interfaces::IAmpSlotOwner> m_ownerSlots;
    bool m_isEnabled = true;
    /// The owning device's description when the edit began; none outside an edit or without a device.
    std::optional<std::optional<QString>> m_deviceDescriptionAtBeginEdit;

public:
    QIV_PROPERTY_NAME(BGMEnable)
    QIV_PROPERTY_NAME(DisplayString)
    QIV_PROPERTY_NAME(Number)
};

} // namespace ConfigurationObjects::Devices
