#pragma once
// The value sets shared by the configuration objects, the records, the documents, the pages and the
// printers. Stored forms use the member names; wherever a number stands for a member it is the value
// given here. A value with no member is legal data and is kept as its number.

#include <QFlags>
#include <QMetaEnum>
#include <QObject>

namespace Types {
Q_NAMESPACE

// ---- Device kinds ----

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

// ---- Actions and events ----

/// What a configured action does.
enum class ActionTypes : qint32 {
    Unused = 0,
    Delayed = 1,
    Event = 2,
    FaultSet = 3,
    FaultClear = 4,
    Intercom = 5,
    Live = 6,
    LiveFromAlternateSource = 7,
    LiveOrDelayedFromAlternateSource = 8,
    DelayedFromAlternateSource = 9,
    LiveOrDelayed = 10,
    Monitor = 11,
    Mute = 12,
    MuteAll = 13,
    Prerecorded = 14,
    PrerecordedCustom = 15,
    RecordTake = 16,
    SMS = 17,
    StopAnnc = 18,
    TTS = 19,
    VisualAlert = 20,
    ActivateEntryCode = 21,
    AcknowledgeEvent = 22,
    ActivateGlobalActionZones = 23,
    DeactivateGlobalActionZones = 24,
};
Q_ENUM_NS(ActionTypes)

/// Where an action plays: a fixed zone or zone group, or one the operator is prompted for.
enum class ActionDestinationTypes : qint32 {
    Zone = 0,
    PromptForZone = 1,
    ZoneGroup = 2,
    PromptForZoneGroup = 3,
    PromptForAccessCode = 4,
};
Q_ENUM_NS(ActionDestinationTypes)

/// Whether an action is heard, seen or both. Not a flag set, although Both equals Audio plus Visual.
enum class AudioVisual : qint32 {
    Audio = 1,
    Visual = 2,
    Both = 3,
};
Q_ENUM_NS(AudioVisual)

/// State of a logic input that triggers an action or an intercom button action.
enum class LogicStates : qint32 {
    Off = 0,
    On = 1,
};
Q_ENUM_NS(LogicStates)

// ---- Controllers and transport ----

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

// ---- Devices ----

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

// ---- Audio sources, EQ and ambient control ----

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

// ---- Schedules, tones, recorded messages and faults ----

/// Repetition of a scheduled action.
enum class ScheduleMode : qint32 {
    Daily = 0,
    Weekly = 1,
    Monthly = 2,
    Relative = 3,
    Yearly = 4,
};
Q_ENUM_NS(ScheduleMode)

/// State of a scheduled tone, as the controller reports it by number.
enum class BellStatus : qint32 {
    Error = -1,
    Scheduled = 0,
    Played = 1,
    Skipped = 2,
    Waiting = 3,
};
Q_ENUM_NS(BellStatus)

/// Per-day change of a template tone.
enum class ToneChangeActions : qint32 {
    Edit = 0,
    Delete = 1,
};
Q_ENUM_NS(ToneChangeActions)

/// Kind of recorded message. Values 1, 2 and 4, but not a flag set.
enum class TakeTypes : qint32 {
    Take = 1,
    Chime = 2,
    TelephonePrompt = 4,
};
Q_ENUM_NS(TakeTypes)

/// Kind of fault description.
enum class FaultDescriptionType : qint32 {
    Generic = 0,
    Specific = 1,
    DevTypeSpecific = 2,
    DevSpecific = 3,
    Exception = 4,
};
Q_ENUM_NS(FaultDescriptionType)

// ---- Voices and numbering ----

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

// ---- Telephone and SIP ----

/// How the SIP side is set up.
enum class SipConfigurationModes : qint32 {
    InternalOnly = 0,
    ExternalViaExtensions = 1,
    ExternalViaTrunking = 2,
};
Q_ENUM_NS(SipConfigurationModes)

/// SIP transport.
enum class SipTransportTypes : qint32 {
    Udp = 0,
    Tcp = 1,
};
Q_ENUM_NS(SipTransportTypes)

/// DTMF signalling.
enum class DtmfTypes : qint32 {
    Rfc2833 = 0,
    Info = 1,
};
Q_ENUM_NS(DtmfTypes)

/// Codec negotiation of inbound trunk calls.
enum class TrunkCodecNegotiationStrategies : qint32 {
    Generous = 0,
    Greedy = 1,
    Scrooge = 2,
};
Q_ENUM_NS(TrunkCodecNegotiationStrategies)

/// Authentication scheme of the outbound trunk registration.
enum class TrunkAuthenticationSchema : qint32 {
    Digest = 0,
    Basic = 1,
};
Q_ENUM_NS(TrunkAuthenticationSchema)

/// Transport of the outbound trunk registration. Tcp is 0 here, unlike SipTransportTypes.
enum class TrunkAuthenticationRegisterTransports : qint32 {
    Tcp = 0,
    Udp = 1,
};
Q_ENUM_NS(TrunkAuthenticationRegisterTransports)

/// Realm of the inbound trunk authentication challenge.
enum class TrunkAuthenticationChallengeRealmTypes : qint32 {
    AutoTo = 0,
    AutoFrom = 1,
    Custom = 2,
};
Q_ENUM_NS(TrunkAuthenticationChallengeRealmTypes)

/// Handling of multiple registrations on the inbound trunk. True is 0 and False is 1:
/// never store a boolean in its place.
enum class TrunkMultipleRegistrationTypes : qint32 {
    True = 0,
    False = 1,
    Contact = 2,
};
Q_ENUM_NS(TrunkMultipleRegistrationTypes)

/// Caller-identity header of outbound trunk calls.
enum class CallerIdTypes : qint32 {
    Pid = 0,
    Rpid = 1,
    None = 2,
};
Q_ENUM_NS(CallerIdTypes)

/// 3pcc call-control mode of a trunk. True is 0 and False is 1.
enum class Trunk3pccModes : qint32 {
    True = 0,
    False = 1,
    Proxy = 2,
};
Q_ENUM_NS(Trunk3pccModes)

// ---- Recorded-message text and controller services ----

/// Text colour of a recorded message's visual text.
enum class TakeTextColor : qint32 {
    Black = 1,
    White = 2,
    Red = 3,
    Orange = 4,
    Yellow = 5,
    Green = 6,
    Blue = 7,
    Indigo = 8,
    Violet = 9,
};
Q_ENUM_NS(TakeTextColor)

/// Text styles of a recorded message's visual text; members combine bit by bit.
enum class TakeTextStyle : qint32 {
    None = 0,
    Bold = 1,
    Italics = 2,
    Underlined = 4,
    Superscript = 8,
    Subscript = 16,
    RightJustified = 32,
    Centered = 64,
    LeftJustified = 128,
};
Q_DECLARE_FLAGS(TakeTextStyles, TakeTextStyle)
Q_FLAG_NS(TakeTextStyles)

// Device supervision.
/// How the controller supervises a device of another maker.
enum class ExternalSupervisionMethod : qint32 {
    Ping = 0,
    QIVNet = 1,
    SNMP = 2,
};
Q_ENUM_NS(ExternalSupervisionMethod)

} // namespace Types

Q_DECLARE_OPERATORS_FOR_FLAGS(Types::AudioFeedTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(Types::TakeTextStyles)
