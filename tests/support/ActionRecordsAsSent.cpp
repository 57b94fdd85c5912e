/*
 * Clears from action records the fields their type does not carry, and takes first-read defaults
 * out of written ones. Two tables drive this: a gate row pairs action types with fields, and a
 * default row pairs a field with its stored value. The templates turn member pointers into plain
 * functions, so a row names its fields once and the loops at the end need no knowledge of them.
 * Both tables are built on first use and then shared read-only.
 */
#include "support/ActionRecordsAsSent.h"

#include "support/RecordLookup.h"


namespace TestSupport {

namespace {

using A = Types::ActionTypes;
using Model::MorvAction;

// The types that play a recorded or spoken message, and so have a play count, a repeat interval
// and an audio delay.
const QList<A> playTypes{A::Delayed, A::DelayedFromAlternateSource, A::Prerecorded, A::PrerecordedCustom, A::TTS};
// The types that show a text on signs while they play.
const QList<A> signTypes{A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                         A::DelayedFromAlternateSource, A::Mute, A::MuteAll, A::Prerecorded, A::PrerecordedCustom, A::TTS};
// The types that may be sent to zones: the only ones with a destination type to offer.
const QList<A> zoneTypes{A::Delayed, A::Intercom, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                         A::DelayedFromAlternateSource, A::LiveOrDelayed, A::Monitor, A::Mute, A::Prerecorded, A::PrerecordedCustom,
                         A::TTS, A::VisualAlert, A::AcknowledgeEvent, A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones};

// One overload per field type, each setting a fixed value so that a filled field differs from a
// cleared one. A gated field of another type needs its own overload, or the row does not compile.
void give(std::optional<qint32>& field) { field = 7; }
void give(std::optional<quint8>& field) { field = 3; }
void give(std::optional<double>& field) { field = 0.5; }
void give(std::optional<QString>& field) { field = QStringLiteral("x"); }
void give(std::optional<Types::Genders>& field) { field = Types::Genders::Female; }
void give(std::optional<Types::ActionDestinationTypes>& field) { field = Types::ActionDestinationTypes::Zone; }
void give(std::optional<QList<qint32>>& field) { field = QList<qint32>{3}; }

// The functions are static and capture nothing, so their addresses fit the plain function pointers
// of a row. Each one folds over the whole field list.
template <auto... Fields>
struct RecordFields {
    static void clear(MorvAction& action) { ((action.*Fields).reset(), ...); }
    static void fill(MorvAction& action) { (give(action.*Fields), ...); }
    // Two fields that are both none count as equal; one that is none and one that holds a value do
    // not.
    static bool same(const MorvAction& a, const MorvAction& b) { return ((a.*Fields == b.*Fields) && ...); }
};

// Clear, fill and same come from one field list, so they cannot cover different fields. The row
// keeps only the pointer to the reason, so pass a string literal.
template <auto... Fields>
ActionFieldGate gate(QList<A> carriers, const char* reason)
{
    using F = RecordFields<Fields...>;
    return {std::move(carriers), &F::clear, &F::fill, &F::same, reason};
}

/// Whether the field holds `value`. Two empty lists are equal here without Qt's comparison, which
/// hands a null pointer to memcmp when one of them never held an element.
template <class T, class V>
bool holdsValue(const std::optional<T>& field, const V& value)
{
    // Chosen at compile time: texts and lists have isEmpty() and take this branch, numbers and
    // enums go straight to the plain comparison.
    if constexpr (requires { field->isEmpty(); value.isEmpty(); }) {
        if (field && (field->isEmpty() || value.isEmpty()))
            return field->isEmpty() && value.isEmpty();
    }
    // A field that is none equals no value, so the result is false for it.
    return field == value;
}

// The default is passed as a function because a QString or QList cannot be a template argument.
template <auto Field, auto Value>
void stripStored(MorvAction& written, const MorvAction& read)
{
    // With a default of 1, a written 1 is removed if the read field was none. A written 2 stays
    // and shows up as a difference, and so does a written 1 when the read record held a value.
    if (!(read.*Field) && holdsValue(written.*Field, Value()))
        (written.*Field).reset();
}

template <auto Field, auto Value>
ActionStoredDefault stored(QList<A> types, const char* reason)
{
    return {std::move(types), &stripStored<Field, Value>, &RecordFields<Field>::same, reason};
}

Types::AudioVisual audioAndVisual() { return Types::AudioVisual::Both; }
qint32 zero() { return 0; }
quint8 once() { return 1; }
QString emptyText() { return QString(); }
QList<qint32> emptyList() { return {}; }

} // namespace

const std::vector<ActionFieldGate>& ActionFieldGates()
{
    using M = MorvAction;
    // No field appears in two rows, so their order does not matter. One action may fail several
    // gates: an Event loses its takes, voice, play settings and announcement class, among others,
    // but keeps its EventID.
    static const std::vector<ActionFieldGate> gates{
        gate<&M::TakeIDs>({A::Prerecorded, A::PrerecordedCustom, A::RecordTake},
                          "Only prerecorded messages and recording name takes; any other type writes no take list."),
        gate<&M::TTSText, &M::TTSGender, &M::TTSLanguageCode>({A::TTS}, "Only a text-to-speech action has a text and a voice."),
        gate<&M::PlayCount, &M::RepeatInterval, &M::AudioDelaySeconds>(
            playTypes, "A play count, repeat interval and audio delay belong to the types that play a message."),
        gate<&M::AnncClassID>({A::Delayed, A::Intercom, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                               A::DelayedFromAlternateSource, A::LiveOrDelayed, A::Monitor, A::Mute, A::MuteAll, A::Prerecorded,
                               A::PrerecordedCustom, A::RecordTake, A::TTS},
                              "An announcement class ranks announcements; events, faults, stops, e-mails, visual alerts, "
                              "acknowledgements and the entry-code and global-action switches make none."),
        gate<&M::DestinationType>(zoneTypes, "A type that is never sent to zones offers no destination type, so none is written."),
        gate<&M::SignText>(signTypes, "Only the types that play to zones while signs show a text carry a sign text."),
        gate<&M::VisualDurationOverrideSeconds>(
            [] {
                // Works on a copy, so signTypes itself stays without VisualAlert, while a type
                // added to signTypes reaches this row too.
                auto types = signTypes;
                types.append(A::VisualAlert);
                return types;
            }(),
            "A display time belongs to the types that show a sign text, and to visual alerts."),
        gate<&M::EmailBody>({A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                             A::DelayedFromAlternateSource, A::LiveOrDelayed, A::Mute, A::MuteAll, A::Prerecorded,
                             A::PrerecordedCustom, A::SMS, A::TTS},
                            "An e-mail text goes with the announcing types and with an SMS."),
        gate<&M::BlankingZoneGroupID>({A::Delayed, A::Live, A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource,
                                       A::DelayedFromAlternateSource, A::LiveOrDelayed, A::Prerecorded, A::PrerecordedCustom,
                                       A::TTS},
                                      "Only an announcement blanks a zone group while it plays."),
        gate<&M::ToneID, &M::DialoutToneID, &M::ToneInterval>({A::Intercom, A::Monitor},
                                                              "Tones and their interval are those of an intercom or monitor call."),
        gate<&M::AlternateMicNumber>({A::LiveFromAlternateSource, A::LiveOrDelayedFromAlternateSource, A::DelayedFromAlternateSource},
                                     "Only the alternate-source types name an alternate source."),
        gate<&M::FaultType, &M::FaultNumber>({A::FaultSet, A::FaultClear}, "Only a fault action names a fault."),
        gate<&M::EventID>({A::Event}, "Only an event action names an event."),
        gate<&M::StopActionID, &M::StopMicNumber>({A::StopAnnc}, "Only a stop action names what it stops."),
        gate<&M::ActivatedEntryCode>({A::ActivateEntryCode}, "Only an entry-code switch names the entry code it activates."),
        gate<&M::GlobalActionID>({A::ActivateGlobalActionZones, A::DeactivateGlobalActionZones},
                                 "Only the global-action switches name a global action."),
    };
    return gates;
}

const std::vector<ActionStoredDefault>& ActionStoredDefaults()
{
    using M = MorvAction;
    // An empty type list means every type. The last two rows use the same lists as the gates for
    // SignText and PlayCount, so a default is expected just where the gate lets the field through.
    static const std::vector<ActionStoredDefault> defaults{
        stored<&M::AVFlag, &audioAndVisual>({}, "An action without an audio/visual choice stores both."),
        stored<&M::StartDelay, &zero>({}, "The start delay is always written, 0 when none is set."),
        stored<&M::IP, &emptyText>({}, "The address is written as the empty text when none is set."),
        stored<&M::EmailListIDs, &emptyList>({}, "The e-mail list IDs are written as a list, empty when the record had none."),
        stored<&M::ZoneGroupIDs, &emptyList>({}, "The zone-group IDs are written as a list, empty when the record had none."),
        stored<&M::ZoneNumbers, &emptyList>({}, "The zone numbers are written as a list, empty when the record had none."),
        stored<&M::SignText, &emptyText>(signTypes, "A type that shows a sign text stores the empty text when it has none."),
        stored<&M::PlayCount, &once>(playTypes, "A type that plays a message stores a play count of 1 when it has none."),
    };
    return defaults;
}

void ClearActionFieldsNotSent(Model::Morv& site)
{
    // A site without an action list keeps none; it does not gain an empty list.
    if (!site.Actions)
        return;
    // Changes the records in place. An action stays in the list even when most of its fields are
    // cleared.
    for (auto& action : *site.Actions)
        for (const auto& gate : ActionFieldGates())
            if (!gate.carriers.contains(action.Type))
                gate.clear(action);
}

void StripActionAdditions(Model::Morv& written, const Model::Morv& read)
{
    // The type of the read record picks the rows, so a type changed on the way cannot alter which
    // defaults are forgiven. Only the written record is changed.
    eachWithStored(written.Actions, read.Actions, byID, [](MorvAction& action, const MorvAction& before) {
        for (const auto& added : ActionStoredDefaults())
            if (added.AppliesTo(before.Type))
                added.strip(action, before);
    });
}

} // namespace TestSupport
