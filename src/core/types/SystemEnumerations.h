#pragma once
// The controllers: their kind, audio transport and sound card, the group numbering scheme,
// and the gender of text-to-speech voices.
//
// Stored forms use the member names; wherever a number stands for a member it is the value given
// here. A value with no member is legal data and is kept as its number. Each subject is a namespace
// of its own inside Types (inline: the values are Types::DeviceTypes and so on), since moc gives a
// namespace one meta-object; Enumerations.h lists them all.

#include <QMetaEnum>
#include <QObject>

namespace Types {
inline namespace SystemEnumerations {
Q_NAMESPACE

/// Kind of controller.
enum class AnnouncementControllerType : qint32 {
    Drisk = 0,
    Morv = 1,
    OZD = 2,
    OZDSkerrit = 3,
    MorvSkerrit = 4,
    RemoteM920 = 5,
    SeriesM710 = 6,
};
Q_ENUM_NS(AnnouncementControllerType)

/// Audio transport between a controller and its devices.
enum class AudioTransportType : qint32 {
    CNet = 0,
    RTP = 1,
    DigitalAudioBus = 2,
    UnicastRtp = 3,
    Dante = 4,
    AudioBridgeCobranetDante = 5,
};
Q_ENUM_NS(AudioTransportType)

/// The local sound card of the controller.
enum class SoundcardTypes : qint32 {
    None = 0,
    CobranetSoundcard8Channel = 1,
    CobranetSoundcard16Channel = 2,
    DanteSoundcard8Channel = 3,
    DanteSoundcard16Channel = 4,
    DanteSoundcard32Channel = 5,
};
Q_ENUM_NS(SoundcardTypes)

/// Voice gender of text-to-speech voices and actions.
enum class Genders : qint32 {
    Male = 0,
    Female = 1,
};
Q_ENUM_NS(Genders)

/// Group numbering scheme of the root.
enum class CalderixNumberingScheme : qint32 {
    sm32Group = 0,
    sm16Group = 1,
};
Q_ENUM_NS(CalderixNumberingScheme)

} // namespace SystemEnumerations
} // namespace Types
