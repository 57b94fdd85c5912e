#pragma once
// A zone with a second, line-out equaliser (tagged "LineOut"); loaders and the EQ page reach it here.

#include <QtGlobal>

#include <memory>

namespace ConfigurationObjects::Devices::EQ::Interfaces {

class IEQObject;

class ILineoutEQOwner {
public:
    virtual ~ILineoutEQOwner() = default;
    virtual qint32 ID() = 0;
    /// None for a zone whose device has no line output.
    virtual std::shared_ptr<IEQObject> LineOutEQ() = 0;
};

} // namespace ConfigurationObjects::Devices::EQ::Interfaces
