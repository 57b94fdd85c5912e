#pragma once
// What the numbering of a device (DeviceNumbering) reads and writes of the device beyond its
// interface: the numbering of another device (a group's members' node IDs), the values the device
// stores itself and the numbering hands out on first read, and what its audio inputs say.

#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices {

class DeviceNumbering;

namespace Interfaces {

class IDeviceNumberingHost {
public:
    virtual DeviceNumbering& Numbering() = 0;
    /// A group's node-ID offset as stored: written without a notification when it is handed out.
    virtual std::optional<qint32>& NodeIDOffsetStore() = 0;
    /// The mic number of input `index` (1 to 32) as stored.
    virtual std::optional<qint32>& MicNumberStore(qint32 index) = 0;
    /// The ID as stored, without allocating one.
    virtual qint32 StoredID() = 0;
    /// Whether the device has a first zone number of its own (reading Start would choose one).
    virtual bool HasStoredStart() = 0;
    virtual bool NumberingSeesBgmSource() = 0;
    virtual std::optional<qint32> NumberingAnalogInputs() = 0;
    /// Whether input `index` is an analogue input that feeds background music.
    virtual bool NumberingInputIsBgm(qint32 index) = 0;

protected:
    ~IDeviceNumberingHost() = default;
};

} // namespace Interfaces

} // namespace ConfigurationObjects::Devices
