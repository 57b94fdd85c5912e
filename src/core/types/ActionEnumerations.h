#pragma once
// What a configured action does, where it plays, whether it is heard or seen, and the logic
// states that trigger it.
//
// Stored forms use the member names; wherever a number stands for a member it is the value given
// here. A value with no member is legal data and is kept as its number. Each subject is a namespace
// of its own inside Types (inline: the values are Types::DeviceTypes and so on), since moc gives a
// namespace one meta-object; Enumerations.h lists them all.

#include <QMetaEnum>
#include <QObject>

namespace Types {
inline namespace ActionEnumerations {
Q_NAMESPACE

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

} // namespace ActionEnumerations
} // namespace Types
