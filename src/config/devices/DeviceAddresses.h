#pragma once
// The address rules of devices that need no device: the run of addresses a WEMBO speaker line
// takes, the step to a sound card's address, the normal form and the validity of MAC addresses.
//
// Address texts are dotted IPv4 texts; "0.0.0.0" stands for no address. Texts that do not parse
// are never an error: the rules skip them.

#include "config/tools/ipv4/IPv4Address.h"
#include "core/types/DeviceEnumerations.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ConfigurationObjects::Devices {

class DeviceAddresses {
public:
    DeviceAddresses() = delete;

    static constexpr const char* EmptyIP = "0.0.0.0";
    /// The address of the LIR device, which lives inside the controller.
    static constexpr const char* LoopbackIP = "127.0.0.1";

    /// `count` addresses after `start`, stepping the last byte only: 255 wraps to 0 and nothing
    /// carries into the third byte. Empty when `start` is not an IPv4 address or `count` < 1.
    static QStringList GetIpAddressRange(const std::optional<QString>& start, qint32 count);
    /// How many addresses a WEMBO line of this size uses besides its first.
    static qint32 WemboExtraAddressCount(std::optional<Types::WEMBOType> type);
    /// The address a sound card takes after its controller's: the last byte below 240 steps by one,
    /// else the third, the second, the first; an address with every byte at 240 or more stays.
    static Tools::IPv4Address NextSoundcardAddress(const Tools::IPv4Address& controller);

    /// Without ":" and "-", lower-cased, trimmed; none stays none.
    static std::optional<QString> NormalizeMacAddress(const std::optional<QString>& mac);
    /// Twelve hexadecimal digits. When the address is not `required`, "virtual" (any case) and the
    /// empty text pass too.
    static bool IsValidMacAddress(const std::optional<QString>& mac, bool required);
};

} // namespace ConfigurationObjects::Devices
