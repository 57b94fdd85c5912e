#pragma once
// Audio sources and their roles, EQ bands, sound masking, ambient-noise control and the
// CobraNet bundles.
//
// Stored forms use the member names; wherever a number stands for a member it is the value given
// here. A value with no member is legal data and is kept as its number. Each subject is a namespace
// of its own inside Types (inline: the values are Types::DeviceTypes and so on), since moc gives a
// namespace one meta-object; Enumerations.h lists them all.

#include <QFlags>
#include <QMetaEnum>
#include <QObject>

namespace Types {
inline namespace AudioEnumerations {
Q_NAMESPACE

/// Roles of an audio source; members combine bit by bit. SoundMasking is obsolete.
enum class AudioFeedType : qint32 {
    None = 0,
    BGM = 1,
    SoundMasking = 2,
    AnalogIn = 4,
    CobranetIn = 8,
    VoipOut = 16,
    CobranetOut = 32,
    VoipIn = 64,
    AnalogOut = 128,
    DanteIn = 256,
    DanteOut = 512,
};
Q_DECLARE_FLAGS(AudioFeedTypes, AudioFeedType)
Q_FLAG_NS(AudioFeedTypes)

/// Filter type of an EQ band.
enum class EQType : qint32 {
    Peaking = 0,
    Notch = 1,
    HiPass = 2,
    LoPass = 3,
    AllPass = 4,
    Disabled = 5,
};
Q_ENUM_NS(EQType)

/// Filter family of a high-pass or low-pass band.
enum class EQClass : qint32 {
    ButterWorth = 0,
    Bessel = 1,
    LinkwitzRiley = 2,
    None = 3,
};
Q_ENUM_NS(EQClass)

/// Colour of sound-masking noise.
enum class NoiseTypes : qint32 {
    Pink = 0,
    White = 1,
};
Q_ENUM_NS(NoiseTypes)

/// Gain mode of an ambient-noise control.
enum class AmbientMode : qint32 {
    Fixed = 0,
    Automatic = 1,
    Slaved = 2,
};
Q_ENUM_NS(AmbientMode)

/// Role of a CobraNet receive bundle.
enum class CobranetReceiverTypes : qint32 {
    LocalOnly = 0,
    BGM = 1,
    RemoteOrLocal = 2,
    RemoteOnly = 3,
    Unused = 4,
};
Q_ENUM_NS(CobranetReceiverTypes)

/// Role of a CobraNet transmit bundle (same members as the receive side).
enum class CobranetTransmitterTypes : qint32 {
    LocalOnly = 0,
    BGM = 1,
    RemoteOrLocal = 2,
    RemoteOnly = 3,
    Unused = 4,
};
Q_ENUM_NS(CobranetTransmitterTypes)

} // namespace AudioEnumerations
} // namespace Types

Q_DECLARE_OPERATORS_FOR_FLAGS(Types::AudioFeedTypes)
