#pragma once
// The stream and control settings a few network devices carry (codec, sample rate, ports), which
// types carry each and the default a type stores on the first read. One table, looked up by one
// function.

#include "core/types/DeviceEnumerations.h"

#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices {

class DeviceRtpSettings {
public:
    DeviceRtpSettings() = delete;

    enum Setting : int { Codec, SampleRate, BitDepth, RtpMode, LocalReceivePort, RemoteReceivePort, ReportPort, CommandPort };

    struct Default {
        /// The value stored when the setting is read unset (a bool or codec as its number).
        qint32 Value;
        /// Whether a stored 0 counts as unset.
        bool ZeroIsUnset;
    };

    /// The default `type` stores for `setting`; none when the type does not carry the setting.
    /// `codec` is the device's codec, which decides an Annuncicom100's sample rate.
    static std::optional<Default> DefaultFor(Setting setting, std::optional<Types::DeviceTypes> type,
                                             std::optional<Types::RtpCodec> codec = std::nullopt);
};

} // namespace ConfigurationObjects::Devices
