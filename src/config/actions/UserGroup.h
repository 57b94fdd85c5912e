#pragma once
// A named group, with a short abbreviation, to which logins and devices are assigned by its ID.

#include "config/interfaces/IUserGroup.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/UserGroup.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class UserGroup : public GUI::QivViewModelBase,
                  public Interfaces::IUserGroup,
                  public Interfaces::IModelParser<Model::UserGroup> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_STORED(OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Abbreviation, DisplayStringProperty)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `system` is a non-owning back-link: the root owns its groups.
    explicit UserGroup(IMorv* system);
    UserGroup(qint32 id, IMorv* system);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::UserGroup& m) override;
    void ApplyToModel(Model::UserGroup& m) override;
    std::shared_ptr<UserGroup> Clone();

    static GUI::DataAnnotations::ValidationResultPtr ValidateGroup(UserGroup& group);

private:
    static const GUI::RecordBinding<UserGroup, Model::UserGroup> recordBinding;

    IMorv* m_parentSystem;
};

} // namespace ConfigurationObjects
