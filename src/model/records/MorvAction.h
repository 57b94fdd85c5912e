/*
 * Stores an action of any type in one flat record instead of a class per type. Type says which
 * kind it is, and most parameters are optional so that those without a meaning for that kind can
 * stay unset. Fields passes all of them to the visitor, set or not, so skipping empty ones is the
 * visitor's decision. The record does not check that the parameters fit the type.
 */
#pragma once

#include "core/types/ActionEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"
#include "model/records/OutOfLineMembers.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Model {

// One configured action.
struct MorvAction {
    // The definitions are in MorvAction.cpp. With this many optional strings and lists, copying
    // and destroying an action is sizeable code, and this keeps it in one place.
    MORV_RECORD_MEMBERS_OUT_OF_LINE(MorvAction);

    qint32 ID = 0;
    // Unset and empty differ: no value means that zones were not given, while an empty list was
    // given with nothing in it. Code that treats them alike should test both.
    std::optional<QList<qint32>> ZoneNumbers;
    std::optional<QList<qint32>> EmailListIDs;
    std::optional<qint32> Login;
    std::optional<qint32> LoginPromptID;
    std::optional<qint32> EventID;
    // One of three members that are not optional, with ID and Type, so it reads as false when
    // nothing was supplied.
    bool PromptForEvent = false;
    // Separate from ZoneNumbers; both lists can be set at once, and nothing here merges them.
    std::optional<QList<qint32>> ZoneGroupIDs;
    std::optional<Types::ActionDestinationTypes> DestinationType;
    std::optional<QString> IP;
    std::optional<qint32> StopActionID;
    std::optional<qint32> LogicID;
    std::optional<qint32> StopMicNumber;
    std::optional<qint32> DefaultZoneGroupID;
    std::optional<qint32> ToneInterval;
    std::optional<qint32> BlankingZoneGroupID;
    std::optional<qint32> DialoutToneID;
    std::optional<qint32> ToneID;
    std::optional<qint32> ChimeID;
    std::optional<qint32> RepeatInterval;
    // An 8-bit count: 255 is the largest value, and assigning 256 stores 0. Check the range before
    // converting from a wider integer.
    std::optional<quint8> PlayCount;
    std::optional<qint32> StartDelay;
    std::optional<QString> TTSLanguageCode;
    std::optional<Types::Genders> TTSGender;
    std::optional<qint32> AlternateMicNumber;
    std::optional<QString> EmailBody;
    std::optional<QString> TTSText;
    std::optional<QString> SignText;
    std::optional<qint32> VisualDurationOverrideSeconds;
    // A double, so fractions such as 0.5 are kept, unlike the whole-number
    // VisualDurationOverrideSeconds above.
    std::optional<double> AudioDelaySeconds;
    // Starts as the enum's zero value, so an action whose type was never filled in looks the same
    // as one given that value.
    Types::ActionTypes Type = {};
    std::optional<QList<qint32>> TakeIDs;
    std::optional<Types::AudioVisual> AVFlag;
    std::optional<qint32> AnncClassID;
    std::optional<qint32> ActionGroupID;
    std::optional<qint32> AlertCategoryID;
    std::optional<qint32> FaultNumber;
    std::optional<qint32> FaultType;
    std::optional<qint32> ActivatedEntryCode;
    std::optional<QString> Description;
    std::optional<qint32> QueryCode;
    std::optional<qint32> EntryCode;
    std::optional<qint32> EndEntryCode;
    std::optional<Types::DeviceTypes> InputType;
    std::optional<qint32> DeviceID;
    std::optional<qint32> StopEntryCode;
    std::optional<qint32> GlobalActionID;
    // Compare with true or use value_or(false); a plain test of the optional also passes when it
    // holds false.
    std::optional<bool> UseTakeText;

    // The visitor must be callable with plain integers, bools and enums as well as optionals of
    // numbers, strings, enums and lists; a type it cannot take fails to compile when Fields is
    // instantiated. Fields are visited in the order written, with Type well after ID, so a visitor
    // cannot rely on knowing the type while it handles the earlier parameters.
    template <class V> void Fields(V& v)
    {
        v("ID", ID);
        v("ZoneNumbers", ZoneNumbers);
        v("EmailListIDs", EmailListIDs);
        v("Login", Login);
        v("LoginPromptID", LoginPromptID);
        v("EventID", EventID);
        v("PromptForEvent", PromptForEvent);
        v("ZoneGroupIDs", ZoneGroupIDs);
        v("DestinationType", DestinationType);
        v("IP", IP);
        v("StopActionID", StopActionID);
        v("LogicID", LogicID);
        v("StopMicNumber", StopMicNumber);
        v("DefaultZoneGroupID", DefaultZoneGroupID);
        v("ToneInterval", ToneInterval);
        v("BlankingZoneGroupID", BlankingZoneGroupID);
        v("DialoutToneID", DialoutToneID);
        v("ToneID", ToneID);
        v("ChimeID", ChimeID);
        v("RepeatInterval", RepeatInterval);
        v("PlayCount", PlayCount);
        v("StartDelay", StartDelay);
        v("TTSLanguageCode", TTSLanguageCode);
        v("TTSGender", TTSGender);
        v("AlternateMicNumber", AlternateMicNumber);
        v("EmailBody", EmailBody);
        v("TTSText", TTSText);
        v("SignText", SignText);
        v("VisualDurationOverrideSeconds", VisualDurationOverrideSeconds);
        v("AudioDelaySeconds", AudioDelaySeconds);
        v("Type", Type);
        v("TakeIDs", TakeIDs);
        v("AVFlag", AVFlag);
        v("AnncClassID", AnncClassID);
        v("ActionGroupID", ActionGroupID);
        v("AlertCategoryID", AlertCategoryID);
        v("FaultNumber", FaultNumber);
        v("FaultType", FaultType);
        v("ActivatedEntryCode", ActivatedEntryCode);
        v("Description", Description);
        v("QueryCode", QueryCode);
        v("EntryCode", EntryCode);
        v("EndEntryCode", EndEntryCode);
        v("InputType", InputType);
        v("DeviceID", DeviceID);
        v("StopEntryCode", StopEntryCode);
        v("GlobalActionID", GlobalActionID);
        v("UseTakeText", UseTakeText);
    }
};

} // namespace Model
