#pragma once
// One system a stand-by controller watches: its controller's address, the sound card the stand-by
// plays through for it, its system number, whether it is monitored and whether the stand-by is
// active for it.

#include "core/IQivViewModelBase.h"

#include <QString>

#include <optional>

namespace ConfigurationObjects::Interfaces {

class IRemoteMorvSystem : public virtual GUI::IQivViewModelBase {
public:
    virtual std::optional<QString> IP() = 0;
    virtual void SetIP(const std::optional<QString>& value) = 0;
    /// The address as a key that sorts numerically byte by byte; empty for no address.
    virtual QString SortableIPAddress() = 0;
    virtual std::optional<QString> SoundCardIP() = 0;
    virtual void SetSoundCardIP(const std::optional<QString>& value) = 0;
    virtual qint32 SystemNumber() = 0;
    virtual void SetSystemNumber(qint32 value) = 0;
    virtual bool Monitor() = 0;
    virtual void SetMonitor(bool value) = 0;
    /// Live state reported by the stand-by controller, not a setting: never marks a change.
    virtual bool MorvActive() = 0;
    virtual void SetMorvActive(bool value) = 0;
};

} // namespace ConfigurationObjects::Interfaces
