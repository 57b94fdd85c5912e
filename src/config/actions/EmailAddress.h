#pragma once
// One recipient of an e-mail list, as entered: any text is accepted.

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/EmailAddress.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class EmailAddress : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(std::optional<QString>, Address, "DisplayString")
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    EmailAddress() = default;

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return m_Address.value_or(QString()); }

    void ParseModel(const Model::EmailAddress& m) { SetAddress(m.Address); }
    void ApplyToModel(Model::EmailAddress& m) const { m.Address = m_Address; }

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

private:
    std::shared_ptr<EmailAddress> m_snapshot;
};

} // namespace ConfigurationObjects
