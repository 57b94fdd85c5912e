#pragma once
// What follows from a device type alone: the heading the type picker shows it under, the sound
// cards whose systems offer it, its capabilities, its logic inputs and the type-gated settings it
// carries. One row per member of Types::DeviceTypes, in value order. A value with no member has no
// row and so behaves as a type in no set: no category, no capability, no setting.
//
// The display names of the types are the enumeration's display annotations (EnumDisplayNames).

#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

namespace ConfigurationObjects::Devices {

/// The heading of a type in the type picker.
enum class DeviceCategoryKind : quint8 {
    None,
    ControllersSubsystems,
    CobraNetMicStations,
    DanteMicStations,
    CobraNetAmplifiersOptions,
    DanteAmplifiersOptions,
    SpeakerAndDisplayEndpoints,
    CobraNetLineLevelAudioDevices,
    LogicRelayDevices,
    ThirdPartyDevices,
    AudioVisualDevices,
    /// The Dante amplifiers with a Dante sound card, the CobraNet ones with any other.
    AmplifiersOptionsBySoundcard,
};

/// The type sets the rest of the console tests membership in.
namespace DeviceTypeSet {
/// Reached over IP alone: belongs to a system whatever its sound card.
inline constexpr quint8 IPOnly = 1;
/// Offered by a system with a CobraNet sound card.
inline constexpr quint8 Cobranet = 2;
/// Offered by a system with a Dante sound card.
inline constexpr quint8 Dante = 4;
/// Carries exactly one Dante module, whose address is the device's.
inline constexpr quint8 SingleDanteModule = 8;
} // namespace DeviceTypeSet

namespace Capability {
inline constexpr quint32 DigitalMicStation = 1u << 0;
inline constexpr quint32 LogicDevice = 1u << 1;
inline constexpr quint32 BrantisBridgeDevice = 1u << 2;
inline constexpr quint32 BrantisPowerAmpUnit = 1u << 3;
inline constexpr quint32 BrantisDsp = 1u << 4;
inline constexpr quint32 PelkoAmp = 1u << 5;
inline constexpr quint32 CrovelDerivative = 1u << 6;
inline constexpr quint32 IpSpeaker = 1u << 7;
inline constexpr quint32 WEMBOSpeaker = 1u << 8;
inline constexpr quint32 Display = 1u << 9;
inline constexpr quint32 BackupDevice = 1u << 10;
inline constexpr quint32 AmpSlots = 1u << 11;
inline constexpr quint32 InputLevels = 1u << 12;
inline constexpr quint32 PhantomPower = 1u << 13;
/// The group types: a group is never disabled on its own.
inline constexpr quint32 CannotBeDisabled = 1u << 14;
} // namespace Capability

/// The settings a type carries; the getters of the others answer none.
namespace GatedSetting {
inline constexpr quint8 Model = 1u << 0;
inline constexpr quint8 PalloTypes = 1u << 1;
inline constexpr quint8 IsOutputDevice = 1u << 2;
inline constexpr quint8 HasExpansion = 1u << 3;
inline constexpr quint8 IsHorizontal = 1u << 4;
inline constexpr quint8 WEMBOType = 1u << 5;
} // namespace GatedSetting

/// Which types carry a type-gated setting or reference: each such property's declaration names its
/// carrier (`QIV_CARRIED(..., carries(Carrier::Glimsy))`), and its getter answers none for the other
/// types. The first six are the catalogue's GatedSetting column, the others sets of types.
enum class Carrier : quint8 {
    Model,
    PalloTypes,
    IsOutputDevice,
    HasExpansion,
    IsHorizontal,
    WEMBOType,
    /// PelkoAmpA and PelkoAmpB.
    PelkoAmps,
    TovekSwitcher,
    /// The external Brantis zone and source.
    ExtBrantis,
    /// The types with the DigitalMicStation capability.
    DigitalMicStations,
    /// CobraNetGroup and IPEndpointGroup.
    IntercomGroups,
    TelephoneInterface,
    Glimsy,
    Annuncicom,
    SignGroup,
    /// StationM33, TouchStationM61, NomraTouchStation and the two StationM36.
    PanelStations,
    ExternalSupervised,
};

/// How many logic inputs a type has.
enum class LogicInputRule : quint8 {
    None,
    /// `LogicInputCount` inputs.
    Fixed,
    /// The unit's `LogicInputCount` channels are shared with its relay zones, in blocks of eight.
    SharedWithRelayZones,
    /// `LogicInputCount` inputs, twice as many with the expansion board.
    DoubledByExpansion,
};

struct DeviceTypeInfo {
    Types::DeviceTypes Type;
    DeviceCategoryKind Category;
    quint8 Sets;
    quint32 Capabilities;
    LogicInputRule LogicInputs;
    qint8 LogicInputCount;
    quint8 GatedSettings;
};

class DeviceTypeCatalogue {
public:
    DeviceTypeCatalogue() = delete;

    /// Every row, in value order.
    static std::span<const DeviceTypeInfo> Rows();
    /// The row of `type`; null for no type and for a value with no member.
    static const DeviceTypeInfo* Find(std::optional<Types::DeviceTypes> type);

    static bool Has(std::optional<Types::DeviceTypes> type, quint32 capability);
    static bool InSet(std::optional<Types::DeviceTypes> type, quint8 set);
    static bool Carries(std::optional<Types::DeviceTypes> type, quint8 setting);
    /// Whether `type` carries the settings of `carrier`; no type carries any.
    static bool Carries(std::optional<Types::DeviceTypes> type, Carrier carrier);
    /// The members of a set, in value order.
    static QList<Types::DeviceTypes> TypesIn(quint8 set);

    /// Whether a system with `soundcard` offers `type`: IP-only types always; the CobraNet types
    /// with a CobraNet card, the Dante types with a Dante card; with no card only the IP-only
    /// types; a sound-card value with no member lets every type pass.
    static bool OfferedWith(Types::DeviceTypes type, Types::SoundcardTypes soundcard);
    /// The heading of `type` for a system with `soundcard`, in the catalogue's current language;
    /// none when the card does not offer the type or the type has no heading.
    static std::optional<QString> CategoryText(Types::DeviceTypes type, Types::SoundcardTypes soundcard);

    static bool IsDanteSoundcard(Types::SoundcardTypes soundcard);
    static bool IsCobranetSoundcard(Types::SoundcardTypes soundcard);
};

} // namespace ConfigurationObjects::Devices
