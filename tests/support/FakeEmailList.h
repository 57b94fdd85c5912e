/*
 * Holds an ID and a description for tests that need an e-mail list to exist but not to deliver
 * anything. The address side of the interface is inert: the view stays empty, nothing can be
 * selected, and the setters for it ignore their argument.
 */
#pragma once
// An e-mail list for tests: an ID and a description, no addresses.

#include "config/interfaces/IEmailList.h"
#include "core/QivViewModelBase.h"

namespace TestSupport {

class FakeEmailList : public GUI::QivViewModelBase, public ConfigurationObjects::Interfaces::IEmailList {
    Q_OBJECT

public:
    explicit FakeEmailList(qint32 id, QString description = {}) : m_id(id), m_description(std::move(description)) {}

    qint32 ID() override { return m_id; }
    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::EmailAddress>>& EmailAddresses() override { return m_view; }
    std::shared_ptr<ConfigurationObjects::EmailAddress> CurrentlySelectedEmailAddress() override { return nullptr; }
    void SetCurrentlySelectedEmailAddress(const std::shared_ptr<ConfigurationObjects::EmailAddress>&) override {}
    QString EmailListString() override { return {}; }
    bool NotifyOnFault() override { return false; }
    void SetNotifyOnFault(bool) override {}
    std::optional<QString> Description() override { return m_description; }
    // An absent description is stored as an empty string, so after SetDescription(std::nullopt)
    // Description() returns a present but empty value, not std::nullopt.
    void SetDescription(const std::optional<QString>& value) override { m_description = value.value_or(QString()); }
    void AddEmailAddress(const std::shared_ptr<ConfigurationObjects::EmailAddress>&) override {}
    void RemoveEmailAddress(const std::shared_ptr<ConfigurationObjects::EmailAddress>&) override {}

    QString DisplayString() override { return m_description; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    qint32 m_id;
    QString m_description;
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::EmailAddress>> m_addresses;
    // Built over m_addresses, so it must stay declared after it: members are initialised in
    // declaration order. EmailAddresses() hands out a reference to this view, which is valid only
    // while the list lives.
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::EmailAddress>> m_view{m_addresses};
};

} // namespace TestSupport
