#pragma once
// An e-mail list as actions see it.

#include "config/Forward.h"
#include "config/interfaces/ISlottable.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IEmailList : public ISlottable, public virtual GUI::IQivViewModelBase {
public:
    virtual IMorv* ParentSystem() = 0;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<EmailAddress>>& EmailAddresses() = 0;
    virtual std::shared_ptr<EmailAddress> CurrentlySelectedEmailAddress() = 0;
    virtual void SetCurrentlySelectedEmailAddress(const std::shared_ptr<EmailAddress>& value) = 0;
    virtual QString EmailListString() = 0;
    virtual bool NotifyOnFault() = 0;
    virtual void SetNotifyOnFault(bool value) = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    virtual void AddEmailAddress(const std::shared_ptr<EmailAddress>& address) = 0;
    virtual void RemoveEmailAddress(const std::shared_ptr<EmailAddress>& address) = 0;
};

} // namespace ConfigurationObjects::Interfaces
