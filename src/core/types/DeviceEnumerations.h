#pragma once
// The kinds of device and the settings of their parts: stations and their accessories, amplifier
// frames and cards, relays, intercom buttons, touch-screen icons, and how another maker's device
// is supervised.
//
// Stored forms use the member names; wherever a number stands for a member it is the value given
// here. A value with no member is legal data and is kept as its number. Each subject is a namespace
// of its own inside Types (inline: the values are Types::DeviceTypes and so on), since moc gives a
// namespace one meta-object; Enumerations.h lists them all.

#include <QMetaEnum>
#include <QObject>

namespace Types {
inline namespace DeviceEnumerations {
Q_NAMESPACE

/// The kind of a device. Values 2, 13 and 53 belong to no member; StationM26 is declared
/// among the stations but has the value 913, so lists ordered by value show it last.
/// BroadcastGroup, MSG and the three Quillo members are obsolete but still read from stored data.
enum class DeviceTypes : qint32 {
    Unknown = 0,
    StationM33 = 1,
    BrantisLogicIo = 3,
    Barionet50 = 4,
    LIR = 5,
    SignGroup = 6,
    BroadcastGroup = 7,
    BrantisAmpFrame = 8,
    BrantisZoneOutput = 9,
    BrantisTransitFrame = 10,
    PCI_1 = 11,
    USB_1 = 12,
    MSG = 14,
    StationM19 = 15,
    BrantisNoiseLogicRelay = 16,
    BrantisRelayB = 17,
    BrantisRelayC = 18,
    BrantisNoiseFrame = 19,
    AudioOutputA = 20,
    AudioInputA = 21,
    Annuncicom100 = 22,
    ExtM920 = 23,
    ExtBrantisZone = 24,
    ExtBrantisSource = 25,
    Display = 26,
    BrantisMonitorFrame = 27,
    PelkoAmpA = 28,
    TelephoneInterface = 29,
    AudioInputB = 30,
    AudioBridgeCobranet = 31,
    LogicRelayA = 32,
    GenericCobraNetAudioSource = 33,
    ExternalSupervisedDevice = 34,
    LogicInputA = 35,
    NetAmpA = 36,
    NetAmpB = 37,
    BackupPelkoAmpA = 38,
    TovekSwitcher = 39,
    BrantisRouterA = 40,
    BrantisRouterB = 41,
    BrantisRouterC = 42,
    BrantisRouterD = 43,
    TEBRO = 44,
    YAVIK = 45,
    QivIPSpeaker = 46,
    TouchStationM61 = 47,
    CobraNetGroup = 48,
    IPEndpointGroup = 49,
    InternalAudioDevice = 50,
    AudioBridgeCobranetDante = 51,
    GenericDanteDevice = 52,
    NomraTouchStation = 54,
    NomraButtonStation = 55,
    NomraPttStation = 56,
    PelkoAmpB = 57,
    BackupPelkoAmpB = 58,
    CardAmpFrame = 59,
    DuskoDante = 60,
    NetAmpADante = 61,
    NetAmpBDante = 62,
    AudioIoDante = 63,
    AudioIoRelay = 64,
    QuilloBaseStation = 65,
    QuilloButton = 66,
    QuilloRepeater = 67,
    AudioBridgeDante = 68,
    BrantisAmpFrameMonPointsA = 69,
    CardAmpFrameB = 70,
    NetSpeaker = 71,
    ZoneMixerA = 72,
    ZoneMixerB = 73,
    DuskoCobranet = 74,
    StationM26 = 913,
    StationM36Cobranet = 75,
    StationM36Dante = 76,
    Glimsy = 77,
    WEMBO = 78,
};
Q_ENUM_NS(DeviceTypes)

/// Size configuration of a line-array speaker of the WEMBO line.
enum class WEMBOType : qint32 {
    WemboA = 0,
    WemboB = 1,
    WemboC = 2,
    WemboD = 3,
    WemboE = 4,
    WemboF = 5,
    WemboG = 6,
};
Q_ENUM_NS(WEMBOType)

/// Kind of accessory station attached to a paging station (three slots per station).
enum class PalloType : qint32 {
    None = 0,
    JENO = 1,
    Pallo = 2,
};
Q_ENUM_NS(PalloType)

/// Mounting variant of a paging station; the station pictures are keyed by it.
enum class MicModels : qint32 {
    HFM = 0,
    VFM = 1,
    HDTG = 2,
};
Q_ENUM_NS(MicModels)

/// Language of a paging station's prompts; stored in device documents as a MicLanguageCodes code.
enum class MicLanguages : qint32 {
    English = 0,
    French = 1,
    Spanish = 2,
    German = 3,
    Chinese = 4,
    Korean = 5,
};
Q_ENUM_NS(MicLanguages)

/// Input or output channel of a device on the QUELM amplifier frame.
enum class QUELMChannelNumber : qint32 {
    GeneralPurposeOut = 0,
    Ch1A = 1,
    Ch1B = 2,
    Ch2A = 3,
    Ch2B = 4,
    Ch3A = 5,
    Ch3B = 6,
    Ch4A = 7,
    Ch4B = 8,
    Ch5A = 9,
    Ch5B = 10,
    Ch6A = 11,
    Ch6B = 12,
    Ch7A = 13,
    Ch7B = 14,
    Ch8A = 15,
    Ch8B = 16,
};
Q_ENUM_NS(QUELMChannelNumber)

/// Codec of an RTP stream.
enum class RtpCodec : qint32 {
    PCMU = 0,
    PCMA = 1,
    G722 = 2,
    QIVPCM = 3,
    QIVPCMSW = 4,
};
Q_ENUM_NS(RtpCodec)

/// External monitor-point expansion fitted to an amplifier frame.
enum class ExternalPointsConfiguration : qint32 {
    None = 0,
    MonPointsA = 1,
    MonPointsB = 2,
};
Q_ENUM_NS(ExternalPointsConfiguration)

/// Kind of amplifier card in an amplifier slot.
enum class AmpTypes : qint32 {
    None = 0,
    SingleChannel = 1,
    DualChannel = 2,
    DualChannelLineDriver = 3,
    AmpCardLow = 4,
    AmpCardMid = 5,
    AmpCardHigh = 6,
    AmpCardLine = 7,
};
Q_ENUM_NS(AmpTypes)

/// Behaviour of a relay output.
enum class RelayTypes : qint32 {
    Solid = 0,
    Momentary = 1,
    Pulsating = 2,
};
Q_ENUM_NS(RelayTypes)

/// What an intercom button does.
enum class IntercomButtonActionType : qint32 {
    None = 0,
    NormalRequest = 1,
    EmergencyRequest = 2,
    DialNumber = 3,
    StartEvent = 4,
    ActivateDeactivateGlobalAction = 5,
};
Q_ENUM_NS(IntercomButtonActionType)

/// Kind of an action icon on a touch-screen template.
enum class IconVisualTypes : qint32 {
    GenericWebPage = 0,
    SecurityCamera = 1,
};
Q_ENUM_NS(IconVisualTypes)

/// How the controller supervises a device of another maker.
enum class ExternalSupervisionMethod : qint32 {
    Ping = 0,
    QIVNet = 1,
    SNMP = 2,
};
Q_ENUM_NS(ExternalSupervisionMethod)

} // namespace DeviceEnumerations
} // namespace Types
