#pragma once
// A SIP extension of a device as actions and the root see it.

#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class ISipExtension {
public:
    virtual ~ISipExtension() = default;
    /// The configured action the extension runs.
    virtual std::optional<qint32> DefinedActionID() = 0;
    /// Whether the extension may dial out.
    virtual bool AllowOutgoingCalls() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
