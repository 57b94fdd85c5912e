#pragma once
// A device that holds SIP extensions.

#include "config/devices/interfaces/ISipExtension.h"

#include <QList>

#include <memory>

namespace ConfigurationObjects::Devices::Interfaces {

class ISipExtensionOwner {
public:
    virtual ~ISipExtensionOwner() = default;
    virtual QList<std::shared_ptr<ISipExtension>> SIPExtensions() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
