#pragma once
// A zone group of another controller of the system, referred to inside a local zone group by the
// controller's ID and the remote group's ID.

#include "core/Forward.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/RemoteZoneGroup.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class ZoneGroup;

class RemoteZoneGroup : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(std::optional<QString>, Description, DisplayStringProperty)
    QIV_PROPERTY(std::optional<qint32>, RemoteSystemID, RemoteSystemProperty, DisplayStringProperty)
    QIV_PROPERTY(std::optional<qint32>, RemoteZoneGroupID, DisplayStringProperty)
    QIV_WRITABLE(GUI::ViewModelPtr, RemoteSystem)
    QIV_COMPUTED(OWN, QString, RemoteSystemName)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `parent` is a non-owning back-link: the local group owns its remote entries.
    explicit RemoteZoneGroup(ZoneGroup* parent = nullptr);

    ZoneGroup* ParentZoneGroup() const { return m_parentZoneGroup; }
    /// The controller of the system whose ID is RemoteSystemID; none when nothing matches.
    GUI::ViewModelPtr RemoteSystem() const;
    void SetRemoteSystem(const GUI::ViewModelPtr& controller);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::RemoteZoneGroup& m);
    void ApplyToModel(Model::RemoteZoneGroup& m);
    std::shared_ptr<RemoteZoneGroup> Clone();

private:
    static const GUI::RecordBinding<RemoteZoneGroup, Model::RemoteZoneGroup> recordBinding;

    ZoneGroup* m_parentZoneGroup;
};

} // namespace ConfigurationObjects
