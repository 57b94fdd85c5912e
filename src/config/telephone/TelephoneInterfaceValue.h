#pragma once
// Reading and writing one telephone setting of the local telephone interface on behalf of a form
// that shows it (dial-out and advanced telephone settings). The device is looked up on every
// access, never held.

#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"

#include <optional>

namespace ConfigurationObjects::Telephone {

template <class T>
using TelephoneValueGetter = std::optional<T> (Devices::Interfaces::IDevice::*)();
template <class T>
using TelephoneValueSetter = void (Devices::Interfaces::IDevice::*)(const std::optional<T>&);

/// What the telephone interface answers; `fallback` when there is none (or it answers none).
template <class T>
T ReadTelephoneInterfaceValue(IMorv* system, TelephoneValueGetter<T> get, T fallback)
{
    const auto device = system ? system->LocalTelephoneInterface() : nullptr;
    return device ? ((*device).*get)().value_or(fallback) : fallback;
}

/// Stores `value` through the device's setter unless the device answers it already; without a
/// telephone interface nothing happens. The device keeps its telephone values without marking
/// itself, so a change marks it dirty here (raising `deviceProperty` on it), or the save would
/// leave the new value behind. True when the value changed.
template <class T>
bool WriteTelephoneInterfaceValue(IMorv* system, TelephoneValueGetter<T> get, TelephoneValueSetter<T> set,
                                  const QString& deviceProperty, T value)
{
    const auto device = system ? system->LocalTelephoneInterface() : nullptr;
    if (!device || ((*device).*get)() == value)
        return false;
    ((*device).*set)(value);
    device->TrackPropertyChanged(true, deviceProperty);
    return true;
}

} // namespace ConfigurationObjects::Telephone
