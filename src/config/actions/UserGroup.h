#pragma once
// A named group, with a short abbreviation, to which logins and devices are assigned by its ID.

#include "config/interfaces/IUserGroup.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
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
    Q_PROPERTY(ConfigurationObjects::IMorv* ParentSystem READ ParentSystem)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Name READ Name WRITE SetName)
    Q_PROPERTY(std::optional<QString> Abbreviation READ Abbreviation WRITE SetAbbreviation)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `system` is a non-owning back-link: the root owns its groups.
    explicit UserGroup(IMorv* system);
    UserGroup(qint32 id, IMorv* system);

    IMorv* ParentSystem() override { return m_parentSystem; }
    qint32 ID() override { return m_id; }
    void SetID(qint32 value) override;
    std::optional<QString> Name() override { return m_name; }
    void SetName(const std::optional<QString>& value) override;
    std::optional<QString> Abbreviation() override { return m_abbreviation; }
    void SetAbbreviation(const std::optional<QString>& value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override;

    void ParseModel(const Model::UserGroup& m) override;
    void ApplyToModel(Model::UserGroup& m) override;
    std::shared_ptr<UserGroup> Clone();

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateGroup(UserGroup& group);

private:
    IMorv* m_parentSystem;
    qint32 m_id = 0;
    std::optional<QString> m_name = QString();
    std::optional<QString> m_abbreviation = QString();
    std::shared_ptr<UserGroup> m_snapshot;
};

} // namespace ConfigurationObjects
