#pragma once
// One input or output of the audio-bus router and the bus it is patched to.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Controllers {

class IAudioBusEntryOwner;

class IAudioBusEntry : public virtual GUI::IQivViewModelBase {
public:
    /// Non-owning: the owning controller outlives its entries.
    virtual IAudioBusEntryOwner* Owner() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    /// The router's input/output number, from 1.
    virtual quint32 InputOutputNumber() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<quint32>, BusNumber)
};

} // namespace ConfigurationObjects::Controllers
