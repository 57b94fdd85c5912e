/*
 * Answers from a constant table which default a device type stores for a stream or control
 * setting, and whether a stored 0 gives way to it. A type carries a setting only when a row pairs
 * the two; without one the lookup returns none. Nothing is kept between calls: the stream getters
 * of Device ask here and write the default into their own field.
 */
#include "config/devices/DeviceRtpSettings.h"

#include <array>

namespace ConfigurationObjects::Devices {

using Types::DeviceTypes;

namespace {

struct Row {
    DeviceRtpSettings::Setting Setting;
    DeviceTypes Type;
    qint32 Value;
    bool ZeroIsUnset;
};

// An Annuncicom100's sample rate follows its codec (24 kHz for QIVPCMSW): its row holds the other
// codecs' rate and the lookup picks the other.
constexpr qint32 AnnuncicomWideRate = 24000;

// The size is written out and goes up with each added row: too many rows do not compile, too few
// leave zero-filled rows at the end that read as Codec rows.
constexpr std::array<Row, 12> rows{{
    {DeviceRtpSettings::Codec, DeviceTypes::Annuncicom100, qint32(Types::RtpCodec::QIVPCMSW), false},
    {DeviceRtpSettings::Codec, DeviceTypes::Glimsy, qint32(Types::RtpCodec::PCMU), false},
    {DeviceRtpSettings::SampleRate, DeviceTypes::Annuncicom100, 8000, true},
    {DeviceRtpSettings::SampleRate, DeviceTypes::InternalAudioDevice, 44100, true},
    // A Glimsy keeps a stored 0.
    {DeviceRtpSettings::SampleRate, DeviceTypes::Glimsy, 16000, false},
    {DeviceRtpSettings::BitDepth, DeviceTypes::InternalAudioDevice, 16, true},
    {DeviceRtpSettings::RtpMode, DeviceTypes::Annuncicom100, 0, false},
    {DeviceRtpSettings::LocalReceivePort, DeviceTypes::Annuncicom100, 3030, false},
    {DeviceRtpSettings::RemoteReceivePort, DeviceTypes::Annuncicom100, 12301, false},
    {DeviceRtpSettings::ReportPort, DeviceTypes::Barionet50, 12302, false},
    {DeviceRtpSettings::CommandPort, DeviceTypes::Barionet50, 1234, false},
    {DeviceRtpSettings::CommandPort, DeviceTypes::Glimsy, 1234, false},
}};

} // namespace

std::optional<DeviceRtpSettings::Default> DeviceRtpSettings::DefaultFor(Setting setting, std::optional<DeviceTypes> type,
                                                                        std::optional<Types::RtpCodec> codec)
{
    if (!type)
        return std::nullopt;
    for (const Row& row : rows) {
        if (row.Setting != setting || row.Type != *type)
            continue;
        // An absent codec compares unequal, so an Annuncicom100 gets 24000 with QIVPCMSW, and 8000
        // with PCMU or no codec.
        if (setting == SampleRate && row.Type == DeviceTypes::Annuncicom100 && codec == Types::RtpCodec::QIVPCMSW)
            return Default{AnnuncicomWideRate, row.ZeroIsUnset};
        return Default{row.Value, row.ZeroIsUnset};
    }
    return std::nullopt;
}

} // namespace ConfigurationObjects::Devices
