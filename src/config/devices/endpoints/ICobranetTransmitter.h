#pragma once
// A CobraNet transmit bundle of a device.

#include "core/IQivViewModelBase.h"

#include <QtGlobal>

namespace ConfigurationObjects::Devices::Interfaces {

class ICobranetTransmitter : public virtual GUI::IQivViewModelBase {
public:
    /// The bundle number; 0 while none is given.
    virtual qint32 Bundle() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
