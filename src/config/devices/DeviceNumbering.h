#pragma once
// A device's numbers in the controller's numbering plan: the node IDs of group members, the frame
// numbers of amplifier and bridge frames, the mic numbers of its inputs and the 16-bit device
// handle. Numbers are allocated the first time they are read (from the root or the owning group)
// and then kept.
//
// UI thread only: the lazy allocations rely on two devices never allocating at once.

#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QtGlobal>

#include <optional>
#include <span>

namespace ConfigurationObjects::Devices {

class Device;

/// Where an input's mic number comes from.
enum class MicAllocator : quint8 {
    /// The root's real numbers (1 to 240, or 400 with 16-group bundles).
    Real,
    /// The root's virtual numbers (255 to 2096).
    Virtual,
    /// Virtual; 0 is stored when none is left.
    VirtualOrZero,
    /// A background-music source gets 0, any other input a real number.
    ZeroForBgmElseReal,
    /// Virtual while the device has no zone numbers of its own, else no number (none stored).
    VirtualWithoutZones,
};

/// One row of the mic-number table: inputs `FirstIndex` to `LastIndex` of the devices the row
/// names (by type, or by capability when `Type` is none) have a number from `Allocator`.
struct MicNumberRule {
    qint32 FirstIndex;
    qint32 LastIndex;
    std::optional<Types::DeviceTypes> Type;
    quint32 Capability;
    MicAllocator Allocator;
    /// The input keeps its number while the device is a background-music source.
    bool EvenWhenBgm;
};

/// The device handle's three blocks.
enum class HandleClass : quint8 { None, MicStation, AmpFrame, BridgeFrame };

class DeviceNumbering {
public:
    DeviceNumbering() = delete;

    /// The table, first matching row wins; inputs no row names have no number.
    static std::span<const MicNumberRule> MicNumberRules();
    /// The row for input `index` of a device of `type`; none when the input has no number.
    static const MicNumberRule* FindMicNumberRule(std::optional<Types::DeviceTypes> type, qint32 index);
    /// How many inputs HasMicNumber looks at.
    static qint32 MicInputCount(std::optional<Types::DeviceTypes> type);

    static HandleClass HandleClassOf(Device& device);
    /// The handle from system number `s`, frame number `f` and mic number `m` (those the class
    /// needs), worked out in 64 bits and cut to the low 16.
    static std::optional<quint16> Handle(HandleClass kind, Types::CalderixNumberingScheme scheme, qint64 system,
                                         std::optional<qint64> frame, std::optional<qint64> mic);

    // The device members.
    static std::optional<qint32> NodeIDOffset(Device& device);
    static std::optional<qint32> NextNodeIDOffset(Device& device);
    static std::optional<qint32> NextNodeID(Device& device);
    static std::optional<qint32> NodeID(Device& device);
    static void SetNodeID(Device& device, const std::optional<qint32>& value);
    static std::optional<qint32> FrameNumber(Device& device);
    static void SetFrameNumber(Device& device, const std::optional<qint32>& value);
    static std::optional<quint16> DeviceHandle(Device& device);
    static std::optional<qint32> GetMicNumber(Device& device, qint32 index);
    static bool HasMicNumber(Device& device, qint32 number);

private:
    static std::optional<qint32> allocate(Device& device, qint32 index);
};

} // namespace ConfigurationObjects::Devices
