#pragma once
// The rules by which the discovered devices page tells a found device from a configured one or
// from one it already lists: the key under which devices are filed, the MAC forms, the pairs of
// device types that count as one device, and which records still wait for their Dante subunits.
//
// MACs are compared in one form everywhere, keys included: case ignored and ":", "-" and blanks
// removed, since the controller reports the same MAC with and without separators and in either
// case. A MAC that is blank or the placeholder "virtual" files the device under its address.

#include "core/types/DeviceEnumerations.h"
#include "services/soap/contracts/DiscoveredDevice.h"

#include <QList>
#include <QString>

#include <optional>

namespace Views::ActivityMonitor {

class DeviceMatching {
public:
    DeviceMatching() = delete;

    /// Which test a type pair serves.
    enum class AliasUse { Seen, New };

    /// The MAC without ":", "-" and blanks, in lower case; none stays none.
    static std::optional<QString> FormatMac(const std::optional<QString>& mac);
    /// The MAC is missing, blank (separators alone count as blank) or the placeholder "virtual"
    /// (any case).
    static bool IsPlaceholderMac(const std::optional<QString>& mac);
    /// The key of a device: its MAC in the compared form, upper case; for a placeholder MAC its
    /// address in upper case, or "UNKNOWN" without one.
    static QString GetDeviceKey(const std::optional<QString>& mac, const std::optional<QString>& ip);
    /// The key of a found device: of its first MAC and its first address.
    static QString RecordKey(const DomainServices::DiscoveredDevice& record);
    /// The two MACs are one, whatever their case and separators; two missing MACs are not.
    static bool SameMac(const std::optional<QString>& a, const std::optional<QString>& b);

    /// The type with its partner for `use`.
    static QList<Types::DeviceTypes> TypeList(Types::DeviceTypes type, AliasUse use);
    /// The type has Dante subunits that the controller names after it finds the device.
    static bool HasDanteSubunits(Types::DeviceTypes type);
    /// A record of such a type whose first Dante module has no name yet, or that reports no
    /// module at all.
    static bool DeviceHasUnresolvedSubunits(const DomainServices::DiscoveredDevice& record);
};

} // namespace Views::ActivityMonitor
