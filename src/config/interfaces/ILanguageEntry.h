#pragma once
// One language of the system: the controller's number for it, its code and the text shown for it.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class ILanguageEntry : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 QIVCode() = 0;
    virtual std::optional<QString> LangCode() = 0;
    virtual std::optional<QString> LangDescription() = 0;
    QIV_INTERFACE_PROPERTY(bool, VOSKELEnabled)
};

} // namespace ConfigurationObjects::Interfaces
