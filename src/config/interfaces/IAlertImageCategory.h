#pragma once
// An alert-image category as actions and devices see it.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IAlertImageCategory : public virtual GUI::IQivViewModelBase {
public:
    virtual IMorv* ParentSystem() = 0;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Name)
    virtual bool CanHaveAlertImages() = 0;
};

} // namespace ConfigurationObjects::Interfaces
