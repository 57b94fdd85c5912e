#pragma once
// A zone group of another controller of the system, referred to inside a local zone group by the
// controller's ID and the remote group's ID.

#include "core/QivViewModelBase.h"
#include "model/records/RemoteZoneGroup.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class ZoneGroup;

class RemoteZoneGroup : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> Description READ Description WRITE SetDescription)
    Q_PROPERTY(std::optional<qint32> RemoteSystemID READ RemoteSystemID WRITE SetRemoteSystemID)
    Q_PROPERTY(std::optional<qint32> RemoteZoneGroupID READ RemoteZoneGroupID WRITE SetRemoteZoneGroupID)
    Q_PROPERTY(GUI::ViewModelPtr RemoteSystem READ RemoteSystem WRITE SetRemoteSystem)
    Q_PROPERTY(QString RemoteSystemName READ RemoteSystemName)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `parent` is a non-owning back-link: the local group owns its remote entries.
    explicit RemoteZoneGroup(ZoneGroup* parent);

    ZoneGroup* ParentZoneGroup() const { return m_parentZoneGroup; }
    std::optional<QString> Description() const { return m_description; }
    void SetDescription(const std::optional<QString>& value);
    std::optional<qint32> RemoteSystemID() const { return m_remoteSystemID; }
    void SetRemoteSystemID(const std::optional<qint32>& value);
    std::optional<qint32> RemoteZoneGroupID() const { return m_remoteZoneGroupID; }
    void SetRemoteZoneGroupID(const std::optional<qint32>& value);
    /// The controller of the system whose ID is RemoteSystemID; none when nothing matches.
    GUI::ViewModelPtr RemoteSystem() const;
    void SetRemoteSystem(const GUI::ViewModelPtr& controller);
    QString RemoteSystemName() const;

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override;

    void ParseModel(const Model::RemoteZoneGroup& m);
    void ApplyToModel(Model::RemoteZoneGroup& m) const;
    std::shared_ptr<RemoteZoneGroup> Clone();

private:
    ZoneGroup* m_parentZoneGroup;
    std::optional<QString> m_description;
    std::optional<qint32> m_remoteSystemID;
    std::optional<qint32> m_remoteZoneGroupID;
};

} // namespace ConfigurationObjects
