#pragma once
// A named set of output zones, referred to by its ID from actions, pickers, bells and the paging
// console. It may also hold zone groups of other controllers. Five IDs belong to built-in groups:
// the all-call group, whose zones are always every output zone of the system, and the four
// local-microphone groups.

#include "config/actions/RemoteZoneGroup.h"
#include "config/interfaces/IZoneGroup.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/ChildListOfValues.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/ZoneGroup.h"

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects {

class ZoneGroup : public GUI::QivViewModelBase,
                  public Interfaces::IZoneGroup,
                  public Interfaces::IModelParser<Model::ZoneGroup> {
    Q_OBJECT
    QIV_VALUE_LIST_EDITS_QUALIFIED(qint32, Zone, Zones, m_zoneNumbers, override, override, override)
    QIV_CHILD_LIST_NAMED_CLEAR(ConfigurationObjects::RemoteZoneGroup, m_remoteZoneGroups, RemoteZoneGroups, override,
                               AddRemoteZoneGroup, override, RemoveRemoteZoneGroup, override, ClearRemoteZoneGroups, override)
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    /// Built-in groups answer their fixed names (the stored description while the base reads
    /// stored values).
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    Q_PROPERTY(QList<qint32> ZoneNumbers READ ZoneNumberItems)
    QIV_COMPUTED(NONCONST, qint32, ZoneCount)
    QIV_COMPUTED(NONCONST, QString, ZoneString)
    QIV_COMPUTED(NONCONST, QString, RemoteZoneGroupString)
    QIV_COMPUTED(NONCONST, QString, RemoteZoneGroupEditString)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using RemotePtr = std::shared_ptr<RemoteZoneGroup>;

    static constexpr qint32 AllCall = 12345;
    static constexpr qint32 MicLocal1 = 65535;
    static constexpr qint32 MicLocal2 = 65534;
    static constexpr qint32 MicLocal3 = 65533;
    static constexpr qint32 MicLocal4 = 65532;
    static constexpr std::array<qint32, 5> SpecialIDs{AllCall, MicLocal1, MicLocal2, MicLocal3, MicLocal4};
    static bool IsSpecialID(qint32 id);

    /// `system` is a non-owning back-link: the root owns its zone groups.
    explicit ZoneGroup(IMorv* system);
    ZoneGroup(IMorv* system, qint32 id, const std::optional<QString>& description);

    /// Allocates the next free ID on the first read while unset.
    qint32 ID() override;
    /// Throws std::logic_error "Cannot use Special IDs" when a group that has an ID is given a
    /// built-in one; a group without an ID takes any.
    void SetID(qint32 value);

    /// The group's zone numbers. The all-call group's list follows the output zones the system
    /// has now: a read brings it in line with them (when they differ) and marks nothing changed.
    const GUI::ReadOnlyObservableList<qint32>& ZoneNumbers() override;
    QList<qint32> ZoneNumberItems() { return ZoneNumbers().items(); }
    /// The devices whose zones the zone picker offers.
    bool OutputDevicesFilter(const std::shared_ptr<Devices::Interfaces::IDevice>& device) override;

    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_remoteZoneGroups); }

    void ParseModel(const Model::ZoneGroup& m) override;
    void ApplyToModel(Model::ZoneGroup& m) override;

    /// All but the ID, which an edit gives back as a part: a cancel may return to a built-in ID,
    /// which the setter refuses.
    QList<QMetaProperty> EditedProperties() const override;
    /// The ID, the remote groups (as copies, so that an edit inside one is undone too) and the zones.
    const QList<GUI::EditedPart>& EditedParts() const override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateZoneGroup(ZoneGroup& zoneGroup);

private:
    static const GUI::RecordBinding<ZoneGroup, Model::ZoneGroup> recordBinding;
    void parseZones(const Model::ZoneGroup& m);
    void applyZones(Model::ZoneGroup& m);
    QList<Model::RemoteZoneGroup> remoteRecords() const;
    void replaceRemotes(const QList<Model::RemoteZoneGroup>& records);
    void storeID(qint32 value);
    QList<qint32> currentOutputZones();
    void watchRemote(const RemotePtr& remote);
    void remoteListChanged();

    IMorv* m_parentSystem;
    qint32 m_id = 0;

public:
    QIV_PROPERTY_NAME(ID)
    QIV_PROPERTY_NAME(RemoteZoneGroups)
    QIV_PROPERTY_NAME(ZoneNumbers)
};

} // namespace ConfigurationObjects

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::RemoteZoneGroup)
