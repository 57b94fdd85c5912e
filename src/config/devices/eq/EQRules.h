#pragma once
// What the device decides for equalisers, as tables: the device group of the band rules, the
// slopes, filter families and gain limits a band may have, the band colours, what an audio zone
// answers as the owner of its EQs, and the centre frequencies of the sound-masking bands. A
// missing device, a device without a type and a type number without a member match no row.

#include "config/Forward.h"
#include "core/types/AudioEnumerations.h"

#include <QColor>
#include <QList>

#include <array>
#include <optional>

namespace ConfigurationObjects::Devices::EQ {

class EQRules {
public:
    EQRules() = delete;

    using Device = Devices::Interfaces::IDevice;

    /// The groups of devices the band rules tell apart.
    enum class Group {
        None,
        CardFrame,
        ZoneProcessor,
        NetworkAmplifier,
        CrovelDerivative,
        PowerAmpUnit,
        PCI_1,
        USB_1,
        TEBRO,
        YAVIK,
    };

    static Group GroupOf(Device* device);

    /// The slopes a high-pass, low-pass or all-pass band may take, in the order offered.
    static QList<qint32> Slopes(Group group);
    /// The filter families such a band may take, in the order offered.
    static QList<Types::EQClass> Classes(Group group);
    /// Whether a high-pass or low-pass band of the group is held to ButterWorth.
    static bool ButterWorthOnly(Group group);
    struct GainLimits {
        std::optional<qint32> Minimum;
        std::optional<qint32> Maximum;
        bool operator==(const GainLimits&) const = default;
    };
    static GainLimits BandGainLimits(Group group);

    /// Band colours as alpha, red, green, blue, by band number mod 12.
    static constexpr std::array<QRgb, 12> IdColors{0xFF0986DB, 0xFF860600, 0xFF055B96, 0xFFD82401, 0xFF0BADB5, 0xFFC6590E,
                                                   0xFF047E84, 0xFFEF9E0F, 0xFF6900C4, 0xFF098423, 0xFFC103E2, 0xFF5ED311};
    /// The colour of band `id`; any number picks an entry.
    static QColor IdColor(qint32 id);

    // What an audio zone answers as the owner of its EQs.
    static bool HasEQ(Device* device);
    static bool HasSoundMasking(Device* device);
    static bool HasLineOutEQ(Device* device);
    static qint32 EQBandCount(Device* device);
    static std::optional<Types::EQType> FirstEQBandType(Device* device);
    static QList<Types::EQType> PotentialEqTypes(Device* device, qint32 bandId);
    static qint32 SoundMaskingBandsPerChannel(Device* device);
    static QList<Types::EQType> PotentialSoundMaskEqTypes(qint32 bandId);

    // Centre frequencies of the sound-masking bands, in Hz; 0 for a band number without one.
    /// The nominal third-octave frequencies from 160 Hz to 8 kHz, then 98 (10 kHz) and 99 (20 Hz).
    static qint32 CardAmpFrameCenterFrequency(qint32 band);
    static qint32 PelkoCenterFrequency(qint32 band);
    /// Entry `band` − 1 of a table of `bandsPerChannel` entries counted in third octaves from
    /// 1000 Hz at entry 17 (0 everywhere for 17 entries or fewer).
    static qint32 CalderixCenterFrequency(qint32 band, qint32 bandsPerChannel);

    static constexpr std::array<qint32, 18> ThirdOctaves{160,  200,  250,  315,  400,  500,  630,  800,  1000,
                                                         1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000};
};

} // namespace ConfigurationObjects::Devices::EQ
