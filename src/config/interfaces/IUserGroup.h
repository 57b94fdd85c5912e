#pragma once
// A user group as logins and devices see it.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IUserGroup : public virtual GUI::IQivViewModelBase {
public:
    virtual IMorv* ParentSystem() = 0;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Abbreviation)
};

} // namespace ConfigurationObjects::Interfaces
