#pragma once
// What a device type asks of its network-audio channels, as data: the Dante modules it carries
// and their channel names, and the CobraNet bundle numbers built on a system's number.
//
// Bundle numbers are computed in 64 bits and brought back into the 32-bit range, so a system or
// frame number read from a bad record cannot wrap round into another system's bundles.

#include "config/devices/Device.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QList>

#include <optional>

namespace ConfigurationObjects::Devices {

/// How the modules a device holds are brought into line with the definitions.
enum class DanteModuleFit : quint8 {
    /// Not a Dante type: the device holds no modules.
    None,
    /// As many modules and channels as defined, renamed to the defined names.
    Exact,
    /// At least the defined modules and channels; existing names and extra channels stay.
    Minimum,
    /// Exactly one module whose channels the operator sets.
    SingleFreeModule,
    /// The type has modules elsewhere (a switcher): always none.
    Emptied,
};

struct DanteModulePlan {
    DanteModuleFit Fit = DanteModuleFit::None;
    QList<Device::DanteModuleDefinition> Modules;
};

class NetworkAudioRules {
public:
    NetworkAudioRules() = delete;

    /// The Dante modules of `type` in a system whose sound card is `soundcard`.
    static DanteModulePlan DanteModules(std::optional<Types::DeviceTypes> type, Types::SoundcardTypes soundcard);

    /// SystemNumber x 1000: every bundle of a system is counted on from it.
    static qint32 BundleBase(qint32 systemNumber);
    /// The bundle a microphone sends on.
    static qint32 MicBundle(qint32 systemNumber, qint32 micNumber);
    /// The bundle of transmitter `transmitterID` of a sound card of the controller.
    static qint32 SoundcardBundle(qint32 systemNumber, qint32 transmitterID);
    /// The first and second bundle of an audio bridge, after the `soundcardTransmitters` of the
    /// system's sound cards and the `bridgesBefore` bridges of its type with a smaller ID.
    static qint32 FirstBridgeBundle(qint32 systemNumber, qint32 soundcardTransmitters, qint32 bridgesBefore);
    static qint32 SecondBridgeBundle(qint32 systemNumber, qint32 soundcardTransmitters, qint32 bridgesBefore);
    /// The bundle of transmitter `transmitterID` of amplifier frame `frameNumber`.
    static qint32 FrameBundle(qint32 systemNumber, qint32 frameNumber, qint32 transmitterID);
};

} // namespace ConfigurationObjects::Devices
