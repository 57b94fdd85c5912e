#pragma once
// One recipient of an e-mail list, as entered: any text is accepted.

#include "core/QivViewModelBase.h"
#include "model/records/EmailAddress.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class EmailAddress : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(std::optional<QString> Address READ Address WRITE SetAddress)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    EmailAddress() = default;

    std::optional<QString> Address() const { return m_address; }
    void SetAddress(const std::optional<QString>& value);

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return m_address.value_or(QString()); }

    void ParseModel(const Model::EmailAddress& m) { SetAddress(m.Address); }
    void ApplyToModel(Model::EmailAddress& m) const { m.Address = m_address; }

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;

private:
    std::optional<QString> m_address;
    std::shared_ptr<EmailAddress> m_snapshot;
};

} // namespace ConfigurationObjects
