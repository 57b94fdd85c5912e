#pragma once
// A named set of output zones, referred to by its ID from actions, pickers, bells and the paging
// console. It may also hold zone groups of other controllers. Five IDs belong to built-in groups:
// the all-call group, whose zones are always every output zone of the system, and the four
// local-microphone groups.

#include "config/actions/RemoteZoneGroup.h"
#include "core/IMorv.h"
#include "core/ObservableList.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/ZoneGroup.h"

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects {

class ZoneGroup : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(QList<qint32> ZoneNumbers READ ZoneNumbers)
    Q_PROPERTY(qint32 ZoneCount READ ZoneCount)
    Q_PROPERTY(QString ZoneString READ ZoneString)
    Q_PROPERTY(QString RemoteZoneGroupString READ RemoteZoneGroupString)
    Q_PROPERTY(QString RemoteZoneGroupEditString READ RemoteZoneGroupEditString)
    Q_PROPERTY(QString DisplayString READ DisplayString)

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

    IMorv* ParentSystem() const { return m_parentSystem; }

    /// Allocates the next free ID on the first read while unset.
    qint32 ID();
    /// Throws std::logic_error "Cannot use Special IDs" when a group that has an ID is given a
    /// built-in one; a group without an ID takes any.
    void SetID(qint32 value);
    /// Built-in groups answer their fixed names.
    std::optional<QString> Description();
    void SetDescription(const std::optional<QString>& value);

    /// The group's zone numbers; for the all-call group every output zone the system has now.
    QList<qint32> ZoneNumbers();
    /// The zones as entered, for editors that watch the list.
    const GUI::ReadOnlyObservableList<qint32>& ZoneNumberList() const { return m_zoneNumbersView; }
    const GUI::ReadOnlyObservableList<RemotePtr>& RemoteZoneGroups() const { return m_remoteZoneGroupsView; }
    qint32 ZoneCount();
    QString ZoneString();
    QString RemoteZoneGroupString();
    QString RemoteZoneGroupEditString();

    void AddZone(qint32 zoneNumber);
    void RemoveZone(qint32 zoneNumber);
    void ClearZones();
    void AddRemoteZoneGroup(const RemotePtr& remote);
    void RemoveRemoteZoneGroup(const RemotePtr& remote);
    void ClearRemoteZoneGroups();

    GUI::ViewModelList OwnedObjects() override;
    QString DisplayString() override;

    void ParseModel(const Model::ZoneGroup& m);
    void ApplyToModel(Model::ZoneGroup& m);

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateZoneGroup(ZoneGroup& zoneGroup);

private:
    void storeID(qint32 value);
    void watchRemote(const RemotePtr& remote);
    void remoteListChanged();

    IMorv* m_parentSystem;
    qint32 m_id = 0;
    std::optional<QString> m_description;
    GUI::ObservableList<qint32> m_zoneNumbers;
    GUI::ReadOnlyObservableList<qint32> m_zoneNumbersView{m_zoneNumbers};
    GUI::ObservableList<RemotePtr> m_remoteZoneGroups;
    GUI::ReadOnlyObservableList<RemotePtr> m_remoteZoneGroupsView{m_remoteZoneGroups};
    std::shared_ptr<ZoneGroup> m_snapshot;
};

} // namespace ConfigurationObjects
