#pragma once
// A named group, with a short abbreviation, to which logins and devices are assigned by its ID.

#include "core/IMorv.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/UserGroup.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class UserGroup : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    Q_PROPERTY(std::optional<QString> Name READ Name WRITE SetName)
    Q_PROPERTY(std::optional<QString> Abbreviation READ Abbreviation WRITE SetAbbreviation)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// `system` is a non-owning back-link: the root owns its groups.
    explicit UserGroup(IMorv* system);
    UserGroup(qint32 id, IMorv* system);

    IMorv* ParentSystem() const { return m_parentSystem; }
    qint32 ID() const { return m_id; }
    void SetID(qint32 value);
    std::optional<QString> Name() const { return m_name; }
    void SetName(const std::optional<QString>& value);
    std::optional<QString> Abbreviation() const { return m_abbreviation; }
    void SetAbbreviation(const std::optional<QString>& value);

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override;

    void ParseModel(const Model::UserGroup& m);
    void ApplyToModel(Model::UserGroup& m) const;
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
