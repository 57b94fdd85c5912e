#pragma once
// How a device's zones follow from its type: how long a free run of zone numbers it needs, how
// many zones it has, how its first zone number is chosen and which zone kind it makes. One row per
// type that has any of these; a type without a row (and a value with no member) needs no run, has
// no zones of its own and makes none.

#include "core/types/DeviceEnumerations.h"

#include <QtGlobal>

#include <optional>
#include <span>

namespace ConfigurationObjects::Devices {

/// The class of zone a type makes.
enum class ZoneKind : quint8 {
    None,
    Audio,
    Relay,
    Display,
    /// Audio zones for IDs 1 and 2, relay zones above.
    AudioThenRelay,
};

/// What `Total` answers.
enum class ZoneTotalRule : quint8 {
    /// None: the device has no zones of its own.
    None,
    /// `TotalValue`, whatever is stored.
    Constant,
    /// 1 for an output station, 0 otherwise.
    OutputStation,
    /// The stored count; `TotalValue` is stored on the first read while unset.
    StoredWithDefault,
    /// 1 while a first zone number is stored, none otherwise.
    WhileStartStored,
    /// The largest zone of the member displays' screens, growing only.
    SignGroup,
    /// As many as the receivers of the device's Dante modules.
    DanteReceivers,
};

/// How an unset `Start` is chosen.
enum class ZoneStartRule : quint8 {
    None,
    /// The first free run of MaxZones numbers above `StartBase`.
    FreeBlock,
    /// A free block for an output station; none otherwise.
    OutputStation,
    /// A free block while the unit has relay zones; the stored value otherwise.
    WhileTotal,
    /// The stored value, never chosen.
    Stored,
    /// 1000 x the position among the sign groups + 500.
    SignGroupPosition,
    /// 1000 x (the position among the intercom groups + 1).
    IntercomGroupPosition,
};

/// How the zone list is fitted.
enum class ZoneFill : quint8 {
    /// By count: zones 1 .. Total.
    Count,
    /// One zone per member device with a node ID.
    Group,
    /// The owner's zone whose ID is the sub-unit's node ID.
    Borrowed,
};

struct DeviceZoneInfo {
    Types::DeviceTypes Type;
    qint16 MaxZones;
    ZoneTotalRule Total;
    /// The constant, or the default stored on first read.
    qint16 TotalValue;
    ZoneStartRule Start;
    qint16 StartBase;
    ZoneKind Kind;
    ZoneFill Fill;
};

class DeviceZoneRules {
public:
    DeviceZoneRules() = delete;

    static std::span<const DeviceZoneInfo> Rows();
    /// The row of `type`; null for no type and for types without zones.
    static const DeviceZoneInfo* Find(std::optional<Types::DeviceTypes> type);
    static qint32 MaxZones(std::optional<Types::DeviceTypes> type);
    /// The kind of zone `id` of a device of `type`.
    static ZoneKind KindOf(std::optional<Types::DeviceTypes> type, qint32 id);
    static ZoneFill FillOf(std::optional<Types::DeviceTypes> type);
};

} // namespace ConfigurationObjects::Devices
