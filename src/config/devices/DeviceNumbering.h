#pragma once
// A device's numbers in the controller's numbering plan: the node IDs of group members, the frame
// numbers of amplifier and bridge frames, the mic numbers of its inputs and the 16-bit device
// handle. Numbers are allocated the first time they are read (from the root or the owning group)
// and then kept.
//
// The device holds one DeviceNumbering: it keeps the node ID and the frame number, and reads the
// device through its interface and IDeviceNumberingHost (the values the device stores itself: the
// group's node-ID offset and the mic numbers), so it never needs the device's class.
//
// UI thread only: the lazy allocations rely on two devices never allocating at once.

#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QtGlobal>

#include <optional>
#include <span>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class IDevice;
class IDeviceNumberingHost;
} // namespace Interfaces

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
    /// The numbers of `host`, the device that holds the component and outlives it.
    template <class Host>
    explicit DeviceNumbering(Host& host) : DeviceNumbering(static_cast<Interfaces::IDevice&>(host), static_cast<Interfaces::IDeviceNumberingHost&>(host))
    {
    }
    DeviceNumbering(Interfaces::IDevice& device, Interfaces::IDeviceNumberingHost& host);
    DeviceNumbering(const DeviceNumbering&) = delete;
    DeviceNumbering& operator=(const DeviceNumbering&) = delete;

    /// The table, first matching row wins; inputs no row names have no number.
    static std::span<const MicNumberRule> MicNumberRules();
    /// The row for input `index` of a device of `type`; none when the input has no number.
    static const MicNumberRule* FindMicNumberRule(std::optional<Types::DeviceTypes> type, qint32 index);
    /// How many inputs HasMicNumber looks at.
    static qint32 MicInputCount(std::optional<Types::DeviceTypes> type);

    static HandleClass HandleClassOf(Interfaces::IDevice& device);
    /// The handle from system number `s`, frame number `f` and mic number `m` (those the class
    /// needs), worked out in 64 bits and cut to the low 16.
    static std::optional<quint16> Handle(HandleClass kind, Types::CalderixNumberingScheme scheme, qint64 system,
                                         std::optional<qint64> frame, std::optional<qint64> mic);

    // The device's numbers.
    std::optional<qint32> NodeIDOffset();
    std::optional<qint32> NextNodeIDOffset();
    std::optional<qint32> NextNodeID();
    std::optional<qint32> NodeID();
    void SetNodeID(const std::optional<qint32>& value);
    std::optional<qint32> FrameNumber();
    void SetFrameNumber(const std::optional<qint32>& value);
    std::optional<quint16> DeviceHandle();
    std::optional<qint32> GetMicNumber(qint32 index);
    bool HasMicNumber(qint32 number);
    /// As stored, without numbering an unnumbered device.
    std::optional<qint32> StoredNodeID() const { return m_nodeID; }
    std::optional<qint32> StoredFrameNumber() const { return m_frameNumber; }

private:
    std::optional<qint32> allocate(qint32 index);

    Interfaces::IDevice& m_device;
    Interfaces::IDeviceNumberingHost& m_host;
    std::optional<qint32> m_nodeID;
    std::optional<qint32> m_frameNumber;
};

} // namespace ConfigurationObjects::Devices
