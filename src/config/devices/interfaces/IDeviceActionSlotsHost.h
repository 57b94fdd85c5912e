#pragma once
// What the action slots of a device (DeviceActionSlots) read of the device beyond its interface:
// the slots of another device (a station inherits from its default device's) and the number of
// logic inputs that take slots.

#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices {

class DeviceActionSlots;

namespace Interfaces {

class IDeviceActionSlotsHost {
public:
    virtual DeviceActionSlots& ActionSlots() = 0;
    virtual std::optional<qint32> LogicInputSlotCount() = 0;

protected:
    ~IDeviceActionSlotsHost() = default;
};

} // namespace Interfaces

} // namespace ConfigurationObjects::Devices
