#pragma once
// One language of the system: the controller's number for it, its code and the text shown for it.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class ILanguageEntry : public virtual GUI::IQivViewModelBase {
public:
    virtual qint32 QIVCode() = 0;
    virtual std::optional<QString> LangCode() = 0;
    virtual std::optional<QString> LangDescription() = 0;
    virtual bool VOSKELEnabled() = 0;
    virtual void SetVOSKELEnabled(bool value) = 0;
};

} // namespace ConfigurationObjects::Interfaces
