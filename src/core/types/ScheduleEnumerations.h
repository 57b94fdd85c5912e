#pragma once
// Scheduled actions and tones, recorded messages and their visual text, and fault
// descriptions.
//
// Stored forms use the member names; wherever a number stands for a member it is the value given
// here. A value with no member is legal data and is kept as its number. Each subject is a namespace
// of its own inside Types (inline: the values are Types::DeviceTypes and so on), since moc gives a
// namespace one meta-object; Enumerations.h lists them all.

#include <QFlags>
#include <QMetaEnum>
#include <QObject>

namespace Types {
inline namespace ScheduleEnumerations {
Q_NAMESPACE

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

} // namespace ScheduleEnumerations
} // namespace Types

Q_DECLARE_OPERATORS_FOR_FLAGS(Types::TakeTextStyles)
