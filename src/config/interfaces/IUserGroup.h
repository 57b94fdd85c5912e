#pragma once
// A user group as logins and devices see it.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IUserGroup : public virtual GUI::IQivViewModelBase {
public:
    virtual IMorv* ParentSystem() = 0;
    virtual qint32 ID() = 0;
    virtual void SetID(qint32 value) = 0;
    virtual std::optional<QString> Name() = 0;
    virtual void SetName(const std::optional<QString>& value) = 0;
    virtual std::optional<QString> Abbreviation() = 0;
    virtual void SetAbbreviation(const std::optional<QString>& value) = 0;
};

} // namespace ConfigurationObjects::Interfaces
