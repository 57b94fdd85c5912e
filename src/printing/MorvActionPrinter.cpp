#include "printing/MorvActionPrinter.h"

#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEmailList.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/tools/slots/SlotCollectionOf.h"
#include "config/tools/slots/TakeSlotWrapper.h"
#include "printing/PrinterRows.h"

#include <QList>

#include <algorithm>
#include <initializer_list>

namespace Printing {

namespace {

using ConfigurationObjects::MorvAction;
using A = MorvAction;
using Types::ActionTypes;

bool typeIn(A& a, std::initializer_list<ActionTypes> types) { return std::find(types.begin(), types.end(), a.Type()) != types.end(); }

/// The numbers ascending, repeats kept, each pair separated by ", ".
void appendNumberList(QString& sb, const GUI::ReadOnlyObservableList<qint32>& numbers)
{
    QList<qint32> sorted(numbers.begin(), numbers.end());
    std::sort(sorted.begin(), sorted.end());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        if (i > 0)
            sb.append(u", ");
        Values::appendWhole(sb, sorted[i]);
    }
}

/// The display texts of `items` joined by `separator`.
template <class Items>
void appendJoined(QString& sb, const Items& items, QStringView separator)
{
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            sb.append(separator);
        first = false;
        Values::appendText(sb, Html::Text(item->DisplayString()));
    }
}

template <class Ptr>
void appendDisplay(QString& sb, const Ptr& object)
{
    Values::appendText(sb, Html::Text(object->DisplayString()));
}

void appendWholeOf(QString& sb, const std::optional<qint32>& value) { Values::appendWhole(sb, *value); }

bool isFault(A& a) { return a.Type() == ActionTypes::FaultSet || a.Type() == ActionTypes::FaultClear; }
bool isPlay(A& a)
{
    return typeIn(a, {ActionTypes::Delayed, ActionTypes::DelayedFromAlternateSource, ActionTypes::Prerecorded,
                      ActionTypes::PrerecordedCustom, ActionTypes::TTS});
}
bool isTone(A& a) { return typeIn(a, {ActionTypes::Intercom, ActionTypes::Monitor}); }

constexpr PairRow<A> rows[] = {
    {u"Description", [](QString& sb, A& a) { Values::appendText(sb, a.Description()); }},
    {u"Type", [](QString& sb, A& a) { Values::appendDisplayText(sb, a.Type()); }},
    {u"Input Type", [](QString& sb, A& a) { Values::appendMemberName(sb, *a.InputType()); },
     [](A& a) { return Values::isSet(a.InputType()); }},
    {u"Device ID", [](QString& sb, A& a) { appendWholeOf(sb, a.DeviceID()); }, [](A& a) { return Values::isSet(a.DeviceID()); }},
    {u"Entry Code", [](QString& sb, A& a) { appendWholeOf(sb, a.EntryCode()); }, [](A& a) { return Values::isSet(a.EntryCode()); }},
    {u"End Entry Code", [](QString& sb, A& a) { appendWholeOf(sb, a.EndEntryCode()); },
     [](A& a) { return Values::isSet(a.EndEntryCode()); }},
    {u"Logic ID", [](QString& sb, A& a) { appendWholeOf(sb, a.LogicID()); }, [](A& a) { return Values::isSet(a.LogicID()); }},
    {u"Logic State", [](QString& sb, A& a) { Values::appendMemberName(sb, *a.LogicState()); },
     [](A& a) { return Values::isSet(a.LogicState()); }},
    {u"Zone Groups", [](QString& sb, A& a) { appendNumberList(sb, a.ZoneGroupIDs()); },
     [](A& a) { return !a.ZoneGroupIDs().isEmpty(); }},
    {u"Prompt for Zone Group", [](QString& sb, A&) { Values::appendBool(sb, true); },
     [](A& a) { return a.DestinationType() == Types::ActionDestinationTypes::PromptForZoneGroup; }},
    {u"Zones", [](QString& sb, A& a) { appendNumberList(sb, a.ZoneNumbers()); }, [](A& a) { return !a.ZoneNumbers().isEmpty(); }},
    {u"Prompt for Zone", [](QString& sb, A&) { Values::appendBool(sb, true); },
     [](A& a) { return a.DestinationType() == Types::ActionDestinationTypes::PromptForZone; }},
    {u"Announcement Class", [](QString& sb, A& a) { appendDisplay(sb, a.AnncClass()); }, [](A& a) { return a.AnncClass() != nullptr; }},
    {u"Audio and/or Visual", [](QString& sb, A& a) { Values::appendMemberName(sb, *a.AvFlag()); },
     [](A& a) { return Values::isSet(a.AvFlag()); }},
    {u"Recorded Message", [](QString& sb, A& a) { appendJoined(sb, a.Takes().Items(), u","); },
     [](A& a) { return !a.Takes().Items().isEmpty(); }},
    {u"Sign Text", [](QString& sb, A& a) { Values::appendText(sb, a.SignText()); }, [](A& a) { return !Values::isBlank(a.SignText()); }},
    {u"Alert Category", [](QString& sb, A& a) { Values::appendText(sb, a.AlertCategory()->Name()); },
     [](A& a) { return a.AlertCategory() != nullptr; }},
    {u"Alternate Source", [](QString& sb, A& a) { appendDisplay(sb, a.AlternateSource()); },
     [](A& a) { return a.AlternateSource() != nullptr; }},
    {u"Mute Zone Group", [](QString& sb, A& a) { appendDisplay(sb, a.BlankingZG()); }, [](A& a) { return a.BlankingZG() != nullptr; }},
    {u"Chime", [](QString& sb, A& a) { appendDisplay(sb, a.ChimeSlot()->TypedSelectedItem()); },
     [](A& a) { return a.ChimeSlot() && a.ChimeSlot()->TypedSelectedItem(); }},
    {u"Default Zone Group", [](QString& sb, A& a) { appendDisplay(sb, a.DefaultZoneGroup()); },
     [](A& a) { return a.DefaultZoneGroup() != nullptr; }},
    {u"Event", [](QString& sb, A& a) { appendDisplay(sb, a.Event()); }, [](A& a) { return a.Event() != nullptr; }},
    {u"Prompt for Event", [](QString& sb, A&) { Values::appendBool(sb, true); },
     [](A& a) { return a.CanPromptForEvent() && a.PromptForEvent(); }},
    {u"Fault Number", [](QString& sb, A& a) { appendWholeOf(sb, a.FaultNumber()); },
     [](A& a) { return isFault(a) && Values::isSet(a.FaultNumber()); }},
    {u"Fault Type", [](QString& sb, A& a) { appendWholeOf(sb, a.FaultType()); },
     [](A& a) { return isFault(a) && Values::isSet(a.FaultType()); }},
    {u"IP", [](QString& sb, A& a) { Values::appendText(sb, Html::Text(a.Ip())); }, [](A& a) { return !Values::isBlank(a.Ip()); }},
    {u"Login", [](QString& sb, A& a) { appendWholeOf(sb, a.Login()); }, [](A& a) { return Values::isSet(a.Login()); }},
    {u"Login Prompt ID", [](QString& sb, A& a) { appendWholeOf(sb, a.LoginPromptID()); },
     [](A& a) { return Values::isSet(a.LoginPromptID()); }},
    {u"Play Count", [](QString& sb, A& a) { Values::appendWhole(sb, *a.PlayCount()); }, [](A& a) { return Values::isSet(a.PlayCount()); }},
    {u"Record Take", [](QString& sb, A& a) { appendWholeOf(sb, a.RecordTakeID()); },
     [](A& a) { return a.Type() == ActionTypes::RecordTake && Values::isSet(a.RecordTakeID()); }},
    {u"Repeat Interval", [](QString& sb, A& a) { appendWholeOf(sb, a.RepeatInterval()); },
     [](A& a) { return isPlay(a) && Values::isSet(a.RepeatInterval()); }},
    {u"E-Mail Lists", [](QString& sb, A& a) { appendJoined(sb, a.EmailLists().Items(), u", "); },
     [](A& a) { return !a.EmailLists().Items().isEmpty(); }},
    {u"E-Mail Body", [](QString& sb, A& a) { Values::appendText(sb, a.EmailBody()); }, [](A& a) { return !Values::isBlank(a.EmailBody()); }},
    {u"Start Delay", [](QString& sb, A& a) { Values::appendWhole(sb, a.StartDelay().value_or(0)); }},
    {u"Stop Action", [](QString& sb, A& a) { appendDisplay(sb, a.StopAction()); }, [](A& a) { return a.StopAction() != nullptr; }},
    {u"Stop Mic", [](QString& sb, A& a) { appendDisplay(sb, a.StopMic()); }, [](A& a) { return a.StopMic() != nullptr; }},
    {u"Tone", [](QString& sb, A& a) { appendWholeOf(sb, a.ToneID()); }, [](A& a) { return isTone(a) && Values::isSet(a.ToneID()); }},
    {u"Dialout Tone", [](QString& sb, A& a) { appendWholeOf(sb, a.DialoutToneID()); },
     [](A& a) { return isTone(a) && Values::isSet(a.DialoutToneID()); }},
    {u"Tone Interval", [](QString& sb, A& a) { appendWholeOf(sb, a.ToneInterval()); },
     [](A& a) { return isTone(a) && Values::isSet(a.ToneInterval()); }},
    {u"TTS Text", [](QString& sb, A& a) { Values::appendText(sb, a.TTSText()); },
     [](A& a) { return a.Type() == ActionTypes::TTS && !Values::isBlank(a.TTSText()); }},
};

} // namespace

void MorvActionPrinter::PrintHtmlString(QString& sb)
{
    if (Model().Type() == ActionTypes::Unused)
        return;
    ObjectHeading(sb, Model());
    BuildPropertyPairsTable<A>(sb, Model(), rows);
}

} // namespace Printing
