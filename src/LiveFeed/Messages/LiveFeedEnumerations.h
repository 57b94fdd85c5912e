#pragma once
// The value sets of the live-feed records. They travel as their numbers; a number with no member
// is legal data and is kept as it is.

#include <QMetaEnum>
#include <QObject>

namespace LiveFeed::Messages {
Q_NAMESPACE

enum class AnnouncementStatus : quint8 {
    Active = 0,
    Busy = 1,
    Ready = 2,
    Dying = 3,
    Inactive = 4,
    Finished = 5,
    Killed = 6,
    ActiveChime = 7,
    Readychime = 8,
    TTSWaiting = 9,
    RequestRemote = 10,
    RequestRtpStop = 11,
    RequestRemoteEnd = 12,
    RoutingDante = 13,
    UnroutingDante = 14,
    RoutingDanteChime = 15,
    Gone = 255,
};
Q_ENUM_NS(AnnouncementStatus)

/// No member has the value 19.
enum class AnnouncementType : quint8 {
    None = 0,
    Live = 1,
    LiveOrDelayed = 2,
    Delayed = 3,
    Prerecorded = 4,
    Record = 5,
    TimeTalker = 6,
    AASMan = 7,
    KVEMPrerecorded = 8,
    KVEMLive = 9,
    Intercom = 10,
    Monitor = 11,
    Mute = 12,
    TTS = 13,
    SMS = 14,
    Event = 15,
    Security = 16,
    CombinedLive = 17,
    CombinedPrerecorded = 18,
    CombinedDelayed = 20,
    StopAnnc = 21,
};
Q_ENUM_NS(AnnouncementType)

enum class AvIndicator : qint32 {
    None = 0,
    Audio = 1,
    Visual = 2,
    AudioVisual = 3,
};
Q_ENUM_NS(AvIndicator)

enum class CalibrationStatus : qint32 {
    Valid = 0,
    Start = 1,
    LowPgm = 2,
    NoRem = 3,
    Stopped = 8,
    InvChan = 9,
    InvMode = 10,
    IntError = 15,
    Coast = 255,
};
Q_ENUM_NS(CalibrationStatus)

} // namespace LiveFeed::Messages
