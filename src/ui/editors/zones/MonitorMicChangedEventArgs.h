#pragma once
// What a zone control tells its page when a paging station is chosen to listen with.

#include "config/Forward.h"

#include <memory>

namespace Controls::Devices {

class MonitorMicChangedEventArgs {
public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    explicit MonitorMicChangedEventArgs(DevicePtr mic) : m_mic(std::move(mic)) {}

    const DevicePtr& MonitorMic() const { return m_mic; }

private:
    DevicePtr m_mic;
};

} // namespace Controls::Devices
