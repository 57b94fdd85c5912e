#pragma once
// The display text both kinds of Dante channel share: the module's text, ": " and the name.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Devices {

template <class Owner>
QString DanteChannelText(Owner* owner, const std::optional<QString>& name)
{
    auto* module = dynamic_cast<GUI::IQivViewModelBase*>(owner);
    return (module ? module->DisplayString() : QString()) + QStringLiteral(": ") + name.value_or(QString());
}

} // namespace ConfigurationObjects::Devices
