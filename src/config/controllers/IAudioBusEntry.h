#pragma once
// One input or output of the audio-bus router and the bus it is patched to.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Controllers {

class IAudioBusEntryOwner;

class IAudioBusEntry : public virtual GUI::IQivViewModelBase {
public:
    /// Non-owning: the owning controller outlives its entries.
    virtual IAudioBusEntryOwner* Owner() = 0;
    virtual std::optional<QString> Description() = 0;
    virtual void SetDescription(const std::optional<QString>& value) = 0;
    /// The router's input/output number, from 1.
    virtual quint32 InputOutputNumber() = 0;
    virtual std::optional<quint32> BusNumber() = 0;
    virtual void SetBusNumber(const std::optional<quint32>& value) = 0;
};

} // namespace ConfigurationObjects::Controllers
