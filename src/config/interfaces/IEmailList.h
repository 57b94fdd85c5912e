#pragma once
// An e-mail list as actions see it.

#include "config/Forward.h"
#include "config/interfaces/ISlottable.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Interfaces {

class IEmailList : public ISlottable, public virtual GUI::IQivViewModelBase {
public:
    virtual IMorv* ParentSystem() = 0;
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<EmailAddress>>& EmailAddresses() = 0;
    QIV_INTERFACE_PROPERTY(std::shared_ptr<EmailAddress>, CurrentlySelectedEmailAddress)
    virtual QString EmailListString() = 0;
    QIV_INTERFACE_PROPERTY(bool, NotifyOnFault)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    virtual void AddEmailAddress(const std::shared_ptr<EmailAddress>& address) = 0;
    virtual void RemoveEmailAddress(const std::shared_ptr<EmailAddress>& address) = 0;
};

} // namespace ConfigurationObjects::Interfaces
