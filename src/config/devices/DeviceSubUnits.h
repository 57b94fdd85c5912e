#pragma once
// A device's network sub-units in its record: the CobraNet interfaces and Dante modules that sit
// inside one device, each with network information of its own.
//
// A sub-unit is a Dante module when its type is "dante" (exactly) and a CobraNet interface when its
// type is "cobranet" in any letter case. What the list holds depends on the device's type: the
// CobraNet-Dante bridge interleaves its two CobraNet addresses with its two modules and repeats its
// second module as the backup sub-unit; the CobraNet bridge lists its four addresses; a WEMBO line
// lists the further addresses of its run, then its modules; every other device lists its modules,
// or the addresses after its first when it has none.
//
// UI thread only, like the device.

#include "model/records/Device.h"

namespace ConfigurationObjects::Devices {

class Device;

class DeviceSubUnits {
public:
    DeviceSubUnits() = delete;

    using Record = Model::Devices::Device;

    /// The record's Dante sub-units in place of the device's modules, when the record has sub-units.
    static void ParseDanteModules(Device& device, const Record& record);
    /// The device's addresses from the record's network information and its CobraNet sub-units. A
    /// sub-unit without network information contributes no address.
    static void ParseAddresses(Device& device, const Record& record);
    /// `SubUnits` (always written), the backup sub-units of the CobraNet-Dante bridge, and the
    /// removal of `Network` for the bridge types, whose addresses travel in the sub-units.
    static void ApplySubUnits(Device& device, Record& record);
    /// The backup amplifier's Dante modules as the backup sub-units, when it has any.
    static void ApplyBackupSubUnits(Device& device, Record& record);

    /// Whether `type` names a Dante module (the text is compared exactly).
    static bool IsDante(const std::optional<QString>& type);
    /// Whether `type` names a CobraNet interface (in any letter case).
    static bool IsCobranet(const std::optional<QString>& type);
};

} // namespace ConfigurationObjects::Devices
